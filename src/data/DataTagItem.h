/*
 * Holds one sticker row, in which the picture is found by two texts together, the atlas and the
 * image inside it, and hands its columns to a visitor by name.
 */
#pragma once

#include <string>

#include "data/ConfigRow.h"

// A sticker; `image` inside `atlas`, listed under its `kind` tab.
struct DataTagItem : ConfigRow<DataTagItem> {
    static constexpr const char* kTableName = "DataTagItem";

    int id{0};
    std::string name;
    std::string kind;
    int recommend{0};
    std::string image;
    std::string atlas;
    std::string ui;
    int unlock{0};

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("id", id);
        v("name", name);
        v("kind", kind);
        v("recommend", recommend);
        v("image", image);
        v("atlas", atlas);
        v("ui", ui);
        v("unlock", unlock);
    }
};
