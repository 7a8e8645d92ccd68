#pragma once

#include <string>

#include "data/ConfigRow.h"

// A built-in account-book category; `type` is a KindType number, `name` a localization key.
struct DataSystemKind : ConfigRow<DataSystemKind> {
    static constexpr const char* kTableName = "DataSystemKind";

    int id{0};
    int type{0};
    std::string name;
    std::string icon;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("id", id);
        v("type", type);
        v("name", name);
        v("icon", icon);
    }
};
