/*
 * Declares a row type that adds just its table name to BrushItem.
 */
#pragma once

#include "data/BrushItem.h"

// A pattern-line brush.
struct DataLineItem : BrushItem<DataLineItem> {
    static constexpr const char* kTableName = "DataLineItem";
};
