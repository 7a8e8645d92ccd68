#pragma once

#include "journal/NotepadLineDataBase.h"

// A tape; `style` is a DataTapeItem row.
class NotepadTapeData : public NotepadLineDataBase {
public:
    NotepadTapeData() : NotepadLineDataBase(NotepadDataLineEnum::Tape) {}
    explicit NotepadTapeData(StoreBlank blank) : NotepadLineDataBase(blank, NotepadDataLineEnum::Tape) {}
};
