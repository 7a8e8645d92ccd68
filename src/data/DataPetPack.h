#pragma once

#include <string>

#include "data/ConfigRow.h"

// A reward box: its coins, tickets and one not yet given of its `awards`.
struct DataPetPack : ConfigRow<DataPetPack> {
    static constexpr const char* kTableName = "DataPetPack";

    int id{0};
    std::string name;
    std::string type;
    std::string itemID;
    int coin{0};
    int ticket{0};
    std::string awards;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("id", id);
        v("name", name);
        v("type", type);
        v("itemID", itemID);
        v("coin", coin);
        v("ticket", ticket);
        v("awards", awards);
    }
};
