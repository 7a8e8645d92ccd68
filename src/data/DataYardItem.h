#pragma once

#include <string>

#include "data/ConfigRow.h"

// A yard thing; `asset` is the yard template placed for it.
struct DataYardItem : ConfigRow<DataYardItem> {
    static constexpr const char* kTableName = "DataYardItem";

    int id{0};
    std::string name;
    std::string note;
    std::string asset;
    int unlock{0};

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("id", id);
        v("name", name);
        v("note", note);
        v("asset", asset);
        v("unlock", unlock);
    }
};
