#include "ArtRecipe.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "platform/assets/JsonValues.h"
#include "platform/core/Log.h"

namespace art {
namespace {

using platform::JsonValues;
using platform::Log;

constexpr std::array<std::pair<std::string_view, Shape>, 9> kShapes = {{
    {"rect", Shape::Rect},
    {"roundrect", Shape::RoundRect},
    {"circle", Shape::Circle},
    {"ellipse", Shape::Ellipse},
    {"star", Shape::Star},
    {"heart", Shape::Heart},
    {"polygon", Shape::Polygon},
    {"text", Shape::Text},
    {"emoji", Shape::Emoji},
}};

class Reader {
public:
    explicit Reader(std::string_view atlas) : m_atlas(atlas) {}

    bool ok() const { return m_ok; }

    void Fail(std::string_view where, std::string_view problem) {
        Log::Error("art " + std::string(m_atlas) + ": " + std::string(where) + " " + std::string(problem));
        m_ok = false;
    }

    Paint ReadPaint(const nlohmann::json& value, std::string_view where) {
        Paint paint;
        if (value.is_null()) return paint;
        if (auto color = JsonValues::ReadColor(value)) {
            paint.kind = Paint::Kind::Solid;
            paint.color = *color;
            return paint;
        }
        if (!value.is_object() || !value.contains("stops")) {
            Fail(where, "is neither a colour nor a gradient { \"stops\": [[t, colour], ...] }");
            return paint;
        }
        paint.kind = JsonValues::StringOr(value, "type", "linear") == "radial" ? Paint::Kind::Radial
                                                                               : Paint::Kind::Linear;
        if (value.contains("from"))
            if (auto v = JsonValues::ReadVec2(value["from"])) paint.from = *v;
        if (value.contains("to"))
            if (auto v = JsonValues::ReadVec2(value["to"])) paint.to = *v;
        if (value.contains("center"))
            if (auto v = JsonValues::ReadVec2(value["center"])) paint.center = *v;
        paint.radius = JsonValues::FloatOr(value, "radius", paint.radius);
        for (const auto& stop : value["stops"]) {
            auto color = stop.is_array() && stop.size() == 2 ? JsonValues::ReadColor(stop[1]) : std::nullopt;
            auto at = stop.is_array() && stop.size() == 2 ? JsonValues::ReadFloat(stop[0]) : std::nullopt;
            if (!color || !at) {
                Fail(where, "has a stop that is not [offset, colour]");
                continue;
            }
            paint.stops.emplace_back(*at, *color);
        }
        if (paint.stops.empty()) Fail(where, "has no stops");
        return paint;
    }

    Layer ReadLayer(const nlohmann::json& json, const std::string& where) {
        Layer layer;
        std::string shape = JsonValues::StringOr(json, "shape", "rect");
        auto found = std::find_if(kShapes.begin(), kShapes.end(), [&](auto& s) { return s.first == shape; });
        if (found == kShapes.end()) {
            Fail(where, "has an unknown shape \"" + shape + "\"");
            return layer;
        }
        layer.shape = found->second;
        if (json.contains("rect")) {
            layer.area = JsonValues::ReadRect(json["rect"]);
            if (!layer.area) Fail(where, "rect should be [x, y, width, height]");
        }
        layer.inset = JsonValues::FloatOr(json, "inset", 0);
        layer.rotation = JsonValues::FloatOr(json, "rotation", 0);
        layer.opacity = JsonValues::FloatOr(json, "opacity", 1);
        if (json.contains("fill")) layer.fill = ReadPaint(json["fill"], where + " fill");
        if (json.contains("color")) layer.fill = ReadPaint(json["color"], where + " color");
        if (json.contains("outline")) {
            layer.outline = ReadPaint(json["outline"], where + " outline");
            layer.outlineWidth = 2;
        }
        layer.outlineWidth = JsonValues::FloatOr(json, "outlineWidth", layer.outlineWidth);
        layer.radius = JsonValues::FloatOr(json, "radius", 0);
        layer.points = static_cast<int>(JsonValues::FloatOr(json, "points", 5));
        layer.points = static_cast<int>(JsonValues::FloatOr(json, "sides", static_cast<float>(layer.points)));
        layer.innerRatio = JsonValues::FloatOr(json, "innerRatio", 0.5f);
        if (auto list = json.find("vertices"); list != json.end() && list->is_array()) {
            for (const auto& v : *list) {
                if (auto p = JsonValues::ReadVec2(v))
                    layer.vertices.push_back(*p);
                else
                    Fail(where, "vertices should be [x, y] fractions of the area");
            }
        }
        layer.text = JsonValues::StringOr(json, "text");
        layer.family = JsonValues::StringOr(json, "family");
        layer.fontSize = JsonValues::FloatOr(json, "fontSize", 0);
        layer.bold = JsonValues::BoolOr(json, "bold", false);
        bool isText = layer.shape == Shape::Text || layer.shape == Shape::Emoji;
        if (isText && layer.text.empty()) Fail(where, "needs a text");
        if (layer.shape == Shape::Text && layer.fill.kind == Paint::Kind::None) {
            layer.fill.kind = Paint::Kind::Solid;
            layer.fill.color = platform::Color::Black();
        }
        if (layer.shape == Shape::Polygon && layer.vertices.empty() && layer.points < 3)
            Fail(where, "needs vertices or at least 3 sides");
        return layer;
    }

    SpriteRecipe ReadSprite(const nlohmann::json& json, size_t index) {
        SpriteRecipe sprite;
        sprite.name = JsonValues::StringOr(json, "name");
        std::string where = "sprite " + (sprite.name.empty() ? "#" + std::to_string(index) : sprite.name);
        if (sprite.name.empty()) Fail(where, "needs a name");
        auto size = json.contains("size") ? JsonValues::ReadVec2(json["size"]) : std::nullopt;
        if (!size || size->x < 1 || size->y < 1 || size->x > 4096 || size->y > 4096) {
            Fail(where, "needs a size [width, height] between 1 and 4096");
        } else {
            sprite.width = static_cast<int>(size->x);
            sprite.height = static_cast<int>(size->y);
        }
        if (json.contains("pivot")) {
            if (auto p = JsonValues::ReadVec2(json["pivot"]))
                sprite.pivot = *p;
            else
                Fail(where, "pivot should be [x, y]");
        }
        if (json.contains("border")) {
            if (auto b = JsonValues::ReadBorders(json["border"]))
                sprite.border = *b;
            else
                Fail(where, "border should be [left, bottom, right, top]");
        }
        if (auto layers = json.find("layers"); layers != json.end() && layers->is_array()) {
            for (size_t i = 0; i < layers->size(); ++i)
                sprite.layers.push_back(ReadLayer((*layers)[i], where + " layer " + std::to_string(i)));
        } else {
            Fail(where, "needs a list of layers");
        }
        return sprite;
    }

private:
    std::string_view m_atlas;
    bool m_ok{true};
};

}  // namespace

std::optional<AtlasRecipe> AtlasRecipe::Parse(std::string name, std::string_view document) {
    auto doc = JsonValues::Parse(document, "art " + name);
    if (!doc) return std::nullopt;
    const nlohmann::json* sprites = JsonValues::RequireList(*doc, "sprites", "art " + name);
    if (!sprites) return std::nullopt;
    Reader reader(name);
    AtlasRecipe recipe;
    recipe.name = std::move(name);
    recipe.padding = static_cast<int>(JsonValues::FloatOr(*doc, "padding", 2));
    for (size_t i = 0; i < sprites->size(); ++i)
        recipe.sprites.push_back(reader.ReadSprite((*sprites)[i], i));
    for (size_t i = 0; i < recipe.sprites.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (recipe.sprites[i].name == recipe.sprites[j].name)
                reader.Fail("sprite " + recipe.sprites[i].name, "is listed twice");
    if (!reader.ok()) return std::nullopt;
    return recipe;
}

}  // namespace art
