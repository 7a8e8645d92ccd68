#pragma once

#include <string_view>
#include <vector>

#include "data/ConfigTable.h"
#include "data/DataGacha.h"

class DataGachas : public ConfigTable<DataGacha, DataGachas> {
public:
    // The pool of one rarity for a machine: rows whose `rare` is the text exactly and whose
    // `eventType` is 0 or the machine's, in table order.
    std::vector<RowPtr> GetGachasByRare(int eventType, std::string_view rare) const;
};
