#pragma once

#include "journal/NotepadDataBase.h"

// A photo; its picture is the file named by the record's id in the pictures folder.
class NotepadImageData : public NotepadDataBase {
public:
    using NotepadDataBase::NotepadDataBase;

    int filterID{0};
    bool mirror{false};

    STORE_FIELDS_WITH_BASE(NotepadDataBase, filterID, mirror)
};
