#pragma once

#include <vector>

#include "data/ConfigTable.h"
#include "data/DataLogin.h"

class DataLogins : public ConfigTable<DataLogin, DataLogins> {
public:
    static constexpr int kDailyBoard = 1;
    static constexpr int kMonthlyBoard = 2;

    // The rows of the seven-day board (type 1) and of the monthly board (type 2), in table order.
    std::vector<RowPtr> GetDailyBonus7Days() const;
    std::vector<RowPtr> GetDailyLogin30Days() const;
};
