#pragma once

#include <string>

#include "journal/NotepadDataBase.h"

// A text. `color` is a ColorUtil text (only its first three numbers are read); an empty `font`
// leaves the view's own font; `format` aligns 0 left, 1 centre, 2 right.
class NotepadTextData : public NotepadDataBase {
public:
    using NotepadDataBase::NotepadDataBase;

    std::string word{};
    float fontSize{0};
    std::string color{};
    float alpha{0};
    std::string font{};
    int format{0};

    STORE_FIELDS_WITH_BASE(NotepadDataBase, word, fontSize, color, alpha, font, format)
};
