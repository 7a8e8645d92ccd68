#pragma once

#include <string>

#include "data/ConfigRow.h"

// A tape; `image` inside `atlas` is both the tape texture and its tile.
struct DataTapeItem : ConfigRow<DataTapeItem> {
    static constexpr const char* kTableName = "DataTapeItem";

    int id{0};
    std::string name;
    std::string kind;
    std::string image;
    std::string atlas;
    std::string ui;
    int unlock{0};

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("id", id);
        v("name", name);
        v("kind", kind);
        v("image", image);
        v("atlas", atlas);
        v("ui", ui);
        v("unlock", unlock);
    }
};
