#pragma once

#include "journal/NotepadDataBase.h"

// A sticker: `imageID` is its DataTagItem row.
class NotepadTagsData : public NotepadDataBase {
public:
    using NotepadDataBase::NotepadDataBase;

    int imageID{0};

    STORE_FIELDS_WITH_BASE(NotepadDataBase, imageID)
};
