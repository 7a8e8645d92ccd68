#pragma once

#include "journal/NotepadLineDataBase.h"

// A colour pen stroke; `style` is a DataPenItem row.
class NotepadPenData : public NotepadLineDataBase {
public:
    NotepadPenData() : NotepadLineDataBase(NotepadDataLineEnum::Pen) {}
    explicit NotepadPenData(StoreBlank blank) : NotepadLineDataBase(blank, NotepadDataLineEnum::Pen) {}
};
