#pragma once

#include <string>

#include "data/ConfigRow.h"

// The reward of one sign-in day: `type` 1 the seven-day board, 2 the monthly board.
struct DataLogin : ConfigRow<DataLogin> {
    static constexpr const char* kTableName = "DataLogin";

    int id{0};
    int type{0};
    int days{0};
    int awardId{0};
    std::string awardType;
    int itemID{0};
    int itemNum{0};
    std::string icon;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("id", id);
        v("type", type);
        v("days", days);
        v("awardId", awardId);
        v("awardType", awardType);
        v("itemID", itemID);
        v("itemNum", itemNum);
        v("icon", icon);
    }
};
