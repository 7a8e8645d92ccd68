/*
 * Holds one row of the consumables table. VisitFields pairs each column name with its member, so a
 * new column needs both a member and a line there.
 */
#pragma once

#include <string>

#include "data/ConfigRow.h"

// A consumable, such as the item a wash uses.
struct DataInventoryItem : ConfigRow<DataInventoryItem> {
    static constexpr const char* kTableName = "DataInventoryItem";

    int id{0};
    std::string name;
    std::string note;
    std::string atlas;
    std::string icon;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("id", id);
        v("name", name);
        v("note", note);
        v("atlas", atlas);
        v("icon", icon);
    }
};
