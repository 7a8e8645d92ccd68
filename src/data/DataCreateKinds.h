#pragma once

#include <vector>

#include "data/ConfigTable.h"
#include "data/CreateKindType.h"
#include "data/DataCreateKind.h"
#include "data/KindType.h"

class DataCreateKinds : public ConfigTable<DataCreateKind, DataCreateKinds> {
public:
    // The rows of one direction whose `kind` is the group's name exactly, in table order.
    std::vector<RowPtr> GetExpenseKinds(CreateKindType kindType) const {
        return Kinds(KindType::Expense, kindType);
    }
    std::vector<RowPtr> GetIncomeKinds(CreateKindType kindType) const {
        return Kinds(KindType::Income, kindType);
    }

private:
    std::vector<RowPtr> Kinds(KindType direction, CreateKindType kindType) const;
};
