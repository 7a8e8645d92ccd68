#pragma once

#include "journal/NotepadDataBase.h"

// A sticker: `imageID` is its DataTagItem row.
class NotepadTagsData : public NotepadDataBase {
public:
    int imageID{0};

    STORE_FIELDS_WITH_BASE(NotepadDataBase, imageID)
};
