#pragma once

#include <memory>

#include "data/StoreJson.h"
#include "journal/UserNotepadData.h"

// One page wrapped for handing over whole.
class UploadNoteData {
public:
    std::shared_ptr<UserNotepadData> bookData{};

    STORE_FIELDS(bookData)
};
