#pragma once

#include "data/CoverItem.h"

// An account-book cover; `icon` is its picture among the account-book backgrounds.
struct DataAccountCover : CoverItem<DataAccountCover> {
    static constexpr const char* kTableName = "DataAccountCover";
};
