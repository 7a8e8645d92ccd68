#pragma once

#include <string>

#include "data/ConfigRow.h"

// A colour swatch of the text and line tools; `rgb` is "r_g_b" in 0-255.
struct DataTextColor : ConfigRow<DataTextColor> {
    static constexpr const char* kTableName = "DataTextColor";

    int id{0};
    std::string name;
    std::string rgb;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("id", id);
        v("name", name);
        v("rgb", rgb);
    }
};
