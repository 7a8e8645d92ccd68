#pragma once

#include "data/BrushItem.h"

// A colour pen.
struct DataPenItem : BrushItem<DataPenItem> {
    static constexpr const char* kTableName = "DataPenItem";
};
