#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/Vector2Array.h"
#include "journal/NotepadDataBase.h"
#include "journal/NotepadDataLineEnum.h"

// A stroke: its points in drawing order, in the coordinates of its drawing canvas, which sits at
// `initialPoint` inside the element. `style` is a row of its kind's table; `color` is null until
// set (a colour pen made from an earlier one leaves it so).
class NotepadLineDataBase : public NotepadDataBase {
public:
    std::optional<std::string> color{};
    std::vector<Vector2Array> points{};
    Vector2Array initialPoint{};
    NotepadDataLineEnum kind{NotepadDataLineEnum::Line};
    int style{0};
    float alpha{0};
    float size{0};

    STORE_FIELDS_WITH_BASE(NotepadDataBase, color, points, initialPoint, kind, style, alpha, size)

protected:
    NotepadLineDataBase() = default;
    explicit NotepadLineDataBase(NotepadDataLineEnum k) : kind(k) {}
    NotepadLineDataBase(StoreBlank blank, NotepadDataLineEnum k) : NotepadDataBase(blank), kind(k) {}
};
