/*
 * Holds one coin-store offer and hands its columns to a visitor by name. The shelf number is a
 * plain integer here, so a value outside the listed shelves is stored as it stands.
 */
#pragma once

#include <string>

#include "data/ConfigRow.h"

// A coin-store offer on shelf `type` (4 animal, 5 yard thing, 6 consumable, 7 decoration).
struct DataStore : ConfigRow<DataStore> {
    static constexpr const char* kTableName = "DataStore";

    int id{0};
    std::string name;
    std::string desc;
    int type{0};
    int coin{0};
    std::string award;
    int price{0};
    std::string icon;
    std::string note;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("id", id);
        v("name", name);
        v("desc", desc);
        v("type", type);
        v("coin", coin);
        v("award", award);
        v("price", price);
        v("icon", icon);
        v("note", note);
    }
};
