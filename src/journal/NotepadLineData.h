#pragma once

#include "journal/NotepadLineDataBase.h"

// A brush line; `style` is a DataLineItem row.
class NotepadLineData : public NotepadLineDataBase {
public:
    NotepadLineData() : NotepadLineDataBase(NotepadDataLineEnum::Line) {}
    explicit NotepadLineData(StoreBlank blank) : NotepadLineDataBase(blank, NotepadDataLineEnum::Line) {}
};
