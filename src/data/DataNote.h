/*
 * Holds one page template row, with the texts for both language cases side by side, and hands its
 * columns to a visitor by name.
 */
#pragma once

#include <string>

#include "data/ConfigRow.h"

// A built-in page template; `template_` opens under "zh", `template_en` under every other language.
struct DataNote : ConfigRow<DataNote> {
    static constexpr const char* kTableName = "DataNote";

    int id{0};
    std::string name;
    std::string kind;
    int recommend{0};
    std::string icon;
    std::string folder;
    std::string template_;
    std::string template_en;
    int unlock{0};

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("id", id);
        v("name", name);
        v("kind", kind);
        v("recommend", recommend);
        v("icon", icon);
        v("folder", folder);
        // The column is named "template", a C++ keyword, so the member has a trailing underscore.
        v("template", template_);
        v("template_en", template_en);
        v("unlock", unlock);
    }
};
