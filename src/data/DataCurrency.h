#pragma once

#include <string>

#include "data/ConfigRow.h"

// A currency; `type` is the localization key of its name, `abbr` its code.
struct DataCurrency : ConfigRow<DataCurrency> {
    static constexpr const char* kTableName = "DataCurrency";

    int id{0};
    std::string type;
    std::string abbr;
    std::string symbol;
    std::string icon;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("id", id);
        v("type", type);
        v("abbr", abbr);
        v("symbol", symbol);
        v("icon", icon);
    }
};
