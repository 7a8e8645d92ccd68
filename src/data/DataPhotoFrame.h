/*
 * Holds one photo frame row, keeping the frame's own texture apart from the one that shapes the
 * photo, and hands its columns to a visitor by name.
 */
#pragma once

#include <string>

#include "data/ConfigRow.h"

// A photo frame; `alphaTex` gives the photo the frame's outline.
struct DataPhotoFrame : ConfigRow<DataPhotoFrame> {
    static constexpr const char* kTableName = "DataPhotoFrame";

    int id{0};
    std::string name;
    std::string ui;
    std::string texture;
    std::string alphaTex;
    int unlock{0};

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("id", id);
        v("name", name);
        v("ui", ui);
        v("texture", texture);
        v("alphaTex", alphaTex);
        v("unlock", unlock);
    }
};
