#pragma once

#include <optional>
#include <string>

#include "journal/NotepadLineDataBase.h"

// The style a stroke hands on to the next stroke of its kind. It is a copy, never the stroke
// itself, so restyling the next stroke cannot rewrite one already on the page.
struct NotepadLineStyle {
    std::optional<std::string> color{};
    int style{0};
    float alpha{0};
    float size{0};

    static NotepadLineStyle Of(const NotepadLineDataBase& stroke) {
        return {stroke.color, stroke.style, stroke.alpha, stroke.size};
    }
};
