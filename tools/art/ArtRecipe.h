#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace art {

enum class Shape { Rect, RoundRect, Circle, Ellipse, Star, Heart, Polygon, Line, Text, Emoji };

// How a layer meets what the layers before it painted.
enum class Blend {
    Over,   // on top
    Atop,   // only where something is painted already (patterns on a shape)
    Under,  // beneath what is painted already (a backdrop for a picture with holes)
    Erase,  // takes away what is below, by the layer's coverage (holes, cut edges)
};

// A solid colour or a gradient over the layer's area (points as fractions of it, y up).
struct Paint {
    enum class Kind { None, Solid, Linear, Radial };
    Kind kind{Kind::None};
    platform::Color color{};
    platform::Vec2 from{0.5f, 1};  // linear: top
    platform::Vec2 to{0.5f, 0};    // linear: bottom
    platform::Vec2 center{0.5f, 0.5f};
    float radius{0.5f};  // radial: a fraction of the area's smaller side
    std::vector<std::pair<float, platform::Color>> stops;
};

// A copy of the layer's coverage, grown by `width` pixels and shifted by `offset` (y up), painted
// under it: the white edge of a sticker, a soft shadow.
struct Halo {
    platform::Color color{platform::Color::White()};
    float width{6};
    platform::Vec2 offset{};
};

struct Layer {
    Shape shape{Shape::Rect};
    // Pixels from the sprite's lower-left corner; empty: the whole sprite.
    std::optional<platform::Rect> area;
    float inset{0};
    float rotation{0};  // degrees, counter-clockwise about the area's centre
    float opacity{1};
    Paint fill{};
    Paint outline{};
    float outlineWidth{0};
    std::vector<float> dash;  // on, off lengths in pixels for strokes (outlines and lines)
    Blend blend{Blend::Over};
    // Repeats the layer every step (pixels, y up) over the whole sprite; 0 keeps that axis single.
    platform::Vec2 repeat{};
    bool stagger{false};  // every other row shifted by half a step
    std::vector<Halo> halos;
    float radius{0};                       // round rect corners
    int points{5};                         // star points, polygon sides
    float innerRatio{0.5f};                // star
    std::vector<platform::Vec2> vertices;  // polygon and line: fractions of the area, y up
    float lineWidth{4};                    // line
    bool smooth{false};                    // line: a curve through the vertices
    std::string text;
    std::string family;
    float fontSize{0};  // 0: fitted to the area
    bool bold{false};
};

struct SpriteRecipe {
    std::string name;
    int width{0};
    int height{0};
    platform::Vec2 pivot{0.5f, 0.5f};
    platform::Borders border{};
    // The size the layers are written for; the picture is scaled from it to `width` × `height`.
    platform::Vec2 canvas{};
    std::vector<Layer> layers;
};

// One atlas: its sprites in the order they are listed.
struct AtlasRecipe {
    std::string name;
    int padding{2};
    std::vector<SpriteRecipe> sprites;

    // Logs each problem with the recipe's name; nothing when the recipe cannot be used.
    static std::optional<AtlasRecipe> Parse(std::string name, std::string_view document);
};

}  // namespace art
