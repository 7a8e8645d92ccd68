/*
 * Splits the built-in categories into expense and income by comparing each row's stored number
 * with the numeric value of KindType.
 */
#include "data/DataSystemKinds.h"

#include "data/KindType.h"

std::vector<DataSystemKinds::RowPtr> DataSystemKinds::GetExpenseDatas() const {
    return Where([](const DataSystemKind& row) { return row.type == static_cast<int>(KindType::Expense); });
}

std::vector<DataSystemKinds::RowPtr> DataSystemKinds::GetIncomeDatas() const {
    return Where([](const DataSystemKind& row) { return row.type == static_cast<int>(KindType::Income); });
}
