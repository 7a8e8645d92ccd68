#pragma once

#include <string>

#include "data/ConfigRow.h"

// The fields shared by notebook covers and account-book covers: `name` a localization key,
// `icon` the cover picture, `unlock` 1 owned by a new profile.
template <class Row>
struct CoverItem : ConfigRow<Row> {
    int id{0};
    std::string name;
    std::string icon;
    int unlock{0};

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("id", id);
        v("name", name);
        v("icon", icon);
        v("unlock", unlock);
    }
};
