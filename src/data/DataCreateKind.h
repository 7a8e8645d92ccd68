#pragma once

#include <string>

#include "data/ConfigRow.h"

// An icon offered for a category the user creates; `kind` names its CreateKindType group.
struct DataCreateKind : ConfigRow<DataCreateKind> {
    static constexpr const char* kTableName = "DataCreateKind";

    int id{0};
    int type{0};
    std::string kind;
    std::string icon;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("id", id);
        v("type", type);
        v("kind", kind);
        v("icon", icon);
    }
};
