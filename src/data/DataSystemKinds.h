#pragma once

#include <vector>

#include "data/ConfigTable.h"
#include "data/DataSystemKind.h"

class DataSystemKinds : public ConfigTable<DataSystemKind, DataSystemKinds> {
public:
    // The rows of type 0 (expense), 1 (income), in table order; other types are in neither.
    std::vector<RowPtr> GetExpenseDatas() const;
    std::vector<RowPtr> GetIncomeDatas() const;
};
