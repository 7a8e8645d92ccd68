#pragma once

#include <string_view>
#include <vector>

#include "data/AwardType.h"
#include "data/ConfigTable.h"
#include "data/DataAward.h"

class DataAwards : public ConfigTable<DataAward, DataAwards> {
public:
    // The rows of comma-separated award ids, in the order of the text: a repeated id gives its
    // row again, an id no row has is skipped. Empty for an empty text and for a text that does
    // not parse (logged).
    std::vector<RowPtr> GetDataAwards(std::string_view text) const;
    // The first row of each id, in load order, whose Type is the kind.
    std::vector<RowPtr> GetAwardsByType(AwardType type) const;
};
