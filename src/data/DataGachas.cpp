/*
 * Picks the rows of one rarity that a given machine can draw.
 */
#include "data/DataGachas.h"

std::vector<DataGachas::RowPtr> DataGachas::GetGachasByRare(int eventType, std::string_view rare) const {
    return Where([&](const DataGacha& row) {
        // Machine 3 gets the rows of events 0 and 3 but not 2; asking for 0 gives the common rows
        // alone.
        return row.rare == rare && (row.eventType == 0 || row.eventType == eventType);
    });
}
