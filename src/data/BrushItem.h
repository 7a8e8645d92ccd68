#pragma once

#include <string>

#include "data/ConfigRow.h"

// The fields shared by pattern-line brushes and colour pens: `image` is the stroke texture, `ui`
// the picker tile, `mix` 1 draws the texture as four stamps of a 2 x 2 sheet.
template <class Row>
struct BrushItem : ConfigRow<Row> {
    int id{0};
    std::string name;
    std::string kind;
    std::string image;
    std::string ui;
    int unlock{0};
    int mix{0};

    bool IsMix() const { return mix == 1; }

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("id", id);
        v("name", name);
        v("kind", kind);
        v("image", image);
        v("ui", ui);
        v("unlock", unlock);
        v("mix", mix);
    }
};
