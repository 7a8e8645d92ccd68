#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace art {

enum class Shape { Rect, RoundRect, Circle, Ellipse, Star, Heart, Polygon, Text, Emoji };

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
    float radius{0};                       // round rect corners
    int points{5};                         // star points, polygon sides
    float innerRatio{0.5f};                // star
    std::vector<platform::Vec2> vertices;  // polygon: fractions of the area, y up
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
