/*
 * Filters the offered icons by direction and group.
 */
#include "data/DataCreateKinds.h"

std::vector<DataCreateKinds::RowPtr> DataCreateKinds::Kinds(KindType direction,
                                                            CreateKindType kindType) const {
    std::string_view name = CreateKindTypeName(kindType);
    return Where([&](const DataCreateKind& row) {
        // The direction is compared as a number, so the values of KindType must agree with the
        // document's `type` column.
        return row.type == static_cast<int>(direction) && row.kind == name;
    });
}
