/*
 * Selects award rows by a text of ids or by kind, returning pointers to the table's own rows, not
 * copies.
 */
#include "data/DataAwards.h"

#include "data/ConfigText.h"

std::vector<DataAwards::RowPtr> DataAwards::GetDataAwards(std::string_view text) const {
    std::vector<RowPtr> awards;
    // A text that fails to parse becomes an empty list, so one bad id yields no awards at all.
    for (int id : ConfigText::ParseIntList(text).value_or(std::vector<int>{})) {
        if (RowPtr award = Get(id)) awards.push_back(award);
    }
    return awards;
}

std::vector<DataAwards::RowPtr> DataAwards::GetAwardsByType(AwardType type) const {
    std::vector<RowPtr> awards;
    // Walks `map` instead of `datas`, so a repeated id contributes one row.
    for (const auto& [id, award] : map) {
        if (award->Type() == type) awards.push_back(award);
    }
    return awards;
}
