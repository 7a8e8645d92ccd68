/*
 * Holds one cut-out shape row. VisitFields passes the members themselves, so a visitor taking
 * references can fill them as well as read them.
 */
#pragma once

#include <string>

#include "data/ConfigRow.h"

// A photo cut-out shape; `texture` is its mask.
struct DataPhotoShape : ConfigRow<DataPhotoShape> {
    static constexpr const char* kTableName = "DataPhotoShape";

    int id{0};
    std::string name;
    std::string ui;
    std::string texture;
    int unlock{0};

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("id", id);
        v("name", name);
        v("ui", ui);
        v("texture", texture);
        v("unlock", unlock);
    }
};
