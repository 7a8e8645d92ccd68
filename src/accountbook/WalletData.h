#pragma once

#include <string>

#include "data/StoreFields.h"

// A wallet of one account book; its id is its creation time stamp as decimal text.
struct WalletData {
    std::string id;
    int accountbookId{0};
    int icon{0};  // wallet type 0-7
    std::string name;
    float num{0};

    STORE_FIELDS(id, accountbookId, icon, name, num)
};
