/*
 * Picks the sign-in rewards of one board by filtering rows on their type number; a row of another
 * type lands in neither.
 */
#include "data/DataLogins.h"

std::vector<DataLogins::RowPtr> DataLogins::GetDailyBonus7Days() const {
    return Where([](const DataLogin& row) { return row.type == kDailyBoard; });
}

std::vector<DataLogins::RowPtr> DataLogins::GetDailyLogin30Days() const {
    return Where([](const DataLogin& row) { return row.type == kMonthlyBoard; });
}
