#pragma once

#include <string>

#include "data/ConfigRow.h"

// A photo filter, drawn with `material`; every row is offered.
struct DataPhotoFilter : ConfigRow<DataPhotoFilter> {
    static constexpr const char* kTableName = "DataPhotoFilter";

    int id{0};
    std::string name;
    std::string material;
    std::string ui;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("id", id);
        v("name", name);
        v("material", material);
        v("ui", ui);
    }
};
