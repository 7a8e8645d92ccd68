#pragma once

#include "data/CoverItem.h"

// A notebook cover; `icon` names both the cover's atlas and its sprites (plus "_Small" and
// "_Medium" variants).
struct DataBookCover : CoverItem<DataBookCover> {
    static constexpr const char* kTableName = "DataBookCover";
};
