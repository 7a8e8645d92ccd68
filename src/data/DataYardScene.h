#pragma once

#include <string>

#include "data/ConfigRow.h"

// A yard scene: comma lists of the things (`item`) and animals (`animal`) it shows.
struct DataYardScene : ConfigRow<DataYardScene> {
    static constexpr const char* kTableName = "DataYardScene";

    int id{0};
    std::string name;
    std::string item;
    std::string animal;
    int unlock{0};
    std::string image;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("id", id);
        v("name", name);
        v("item", item);
        v("animal", animal);
        v("unlock", unlock);
        v("image", image);
    }
};
