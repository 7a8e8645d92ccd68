#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/lines/VectorLine.h"
#include "platform/render/Texture2D.h"

class NotepadLineDataBase;

namespace platform {
class Component;
class Node;
}  // namespace platform

// The drawing canvas a stroke element owns and the renderer lines on it, shared by the three
// stroke views. A stroke's points are in the canvas's space, which the element moves so that a
// committed stroke stays where it was drawn.
class StrokeCanvas {
public:
    static constexpr float Width{1000};
    static constexpr float Height{1329};

    // A canvas under `element`, anchored at its centre, drawn under the element's frame; it takes
    // the clicks on its lines (a tap on a stroke selects it).
    static platform::Node* MakeCanvas(platform::Node& element, platform::Component* owner,
                                      std::function<void()> onClick);
    static platform::VectorLine* MakeLine(platform::Node& canvas, const std::string& name,
                                          platform::LineJoin joins);
    // Puts the canvas at `position` and the line back at its place in it (scale 1, position 0).
    static void Place(platform::Node* canvas, platform::Vec2 position);
    static void Reset(platform::VectorLine* line);
    // A stroke colour: the stored colour text (white when unset) at `alpha`.
    static platform::Color Colour(const std::optional<std::string>& color, float alpha);
    // One texture per style, shared by every stroke drawn with it; `load` makes it the first time.
    static platform::TexturePtr Shared(std::string_view key,
                                       const std::function<platform::TexturePtr()>& load);
    // A copied stroke's record: every drawn field of `source`, moved by (+50, −50).
    static void CopyStroke(NotepadLineDataBase& copy, const NotepadLineDataBase& source);
    // Where the screen point is in `rect`'s local space; false when it has none.
    static bool LocalPoint(const platform::Node* rect, platform::Vec2 screen, platform::Vec2& local);
};
