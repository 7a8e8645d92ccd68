#pragma once

#include <string>

#include "data/ConfigRow.h"

// A page background; `image` is its picture in the background sprites.
struct DataNoteBg : ConfigRow<DataNoteBg> {
    static constexpr const char* kTableName = "DataNoteBg";

    int id{0};
    std::string name;
    std::string image;
    std::string lable;
    int unlock{0};

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("id", id);
        v("name", name);
        v("image", image);
        v("lable", lable);
        v("unlock", unlock);
    }
};
