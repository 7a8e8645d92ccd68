/*
 * Turns a JSON recipe into checked sprite descriptions for the builders. AtlasRecipe::Parse walks
 * the sprite list with one Reader, which descends from sprites to layers to paints and halos, or
 * copies an earlier sprite under "like". A problem seldom stops the reading: it is logged, a
 * shared flag is cleared, and a placeholder value stands in, so one run can report several
 * mistakes. Results are therefore usable only if the flag still holds at the end, and Parse
 * withholds the whole recipe otherwise.
 */
#include "ArtRecipe.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/JsonValues.h"
#include "platform/core/Log.h"

namespace art {
namespace {

using platform::JsonValues;
using platform::Log;

// The count must match the rows: a larger one would add entries with an empty name and
// Shape::Rect, which the lookup in ReadLayer could match.
constexpr std::array<std::pair<std::string_view, Shape>, 10> kShapes = {{
    {"rect", Shape::Rect},
    {"roundrect", Shape::RoundRect},
    {"circle", Shape::Circle},
    {"ellipse", Shape::Ellipse},
    {"star", Shape::Star},
    {"heart", Shape::Heart},
    {"polygon", Shape::Polygon},
    {"line", Shape::Line},
    {"text", Shape::Text},
    {"emoji", Shape::Emoji},
}};

constexpr std::array<std::pair<std::string_view, Blend>, 4> kBlends = {{
    {"over", Blend::Over},
    {"atop", Blend::Atop},
    {"under", Blend::Under},
    {"erase", Blend::Erase},
}};

class Reader {
public:
    explicit Reader(std::string_view atlas) : m_atlas(atlas) {}

    bool ok() const { return m_ok; }

    // Does not stop the reading; the caller decides whether to go on. Nothing sets `m_ok` back to
    // true, so one failure rejects the recipe.
    void Fail(std::string_view where, std::string_view problem) {
        Log::Error("art " + std::string(m_atlas) + ": " + std::string(where) + " " + std::string(problem));
        m_ok = false;
    }

    // Tries the forms in order: null gives Kind::None, a colour gives a solid paint, and an object
    // with "stops" gives a gradient, linear unless its type is "radial". Points that cannot be
    // read keep Paint's defaults and do not fail the recipe.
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
        // On a const nlohmann object, operator[] with a missing key is undefined, hence the
        // contains test before each lookup.
        if (value.contains("from"))
            if (auto v = JsonValues::ReadVec2(value["from"])) paint.from = *v;
        if (value.contains("to"))
            if (auto v = JsonValues::ReadVec2(value["to"])) paint.to = *v;
        if (value.contains("center"))
            if (auto v = JsonValues::ReadVec2(value["center"])) paint.center = *v;
        paint.radius = JsonValues::FloatOr(value, "radius", paint.radius);
        // A bad stop is reported and left out while the rest are still read. The size test must
        // come before stop[0] and stop[1], which are unchecked on a const array.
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
            // The rest of this layer goes unread, so its other mistakes show up only once the
            // shape is known.
            Fail(where, "has an unknown shape \"" + shape + "\"");
            return layer;
        }
        layer.shape = found->second;
        if (json.contains("rect")) {
            layer.area = JsonValues::ReadRect(json["rect"]);
            // An empty area means the whole sprite, so an unreadable rect must fail rather than
            // fall through.
            if (!layer.area) Fail(where, "rect should be [x, y, width, height]");
        }
        layer.inset = JsonValues::FloatOr(json, "inset", 0);
        layer.rotation = JsonValues::FloatOr(json, "rotation", 0);
        layer.opacity = JsonValues::FloatOr(json, "opacity", 1);
        if (json.contains("fill")) layer.fill = ReadPaint(json["fill"], where + " fill");
        // Read after "fill", so "color" wins when a layer has both.
        if (json.contains("color")) layer.fill = ReadPaint(json["color"], where + " color");
        if (json.contains("outline")) {
            layer.outline = ReadPaint(json["outline"], where + " outline");
            // An outline without a width gets 2; "outlineWidth" below overrides that, and a layer
            // with neither keeps 0.
            layer.outlineWidth = 2;
        }
        layer.outlineWidth = JsonValues::FloatOr(json, "outlineWidth", layer.outlineWidth);
        if (json.contains("blend")) {
            std::string blend = JsonValues::StringOr(json, "blend");
            auto it = std::find_if(kBlends.begin(), kBlends.end(), [&](auto& b) { return b.first == blend; });
            if (it == kBlends.end())
                Fail(where, "has an unknown blend \"" + blend + "\" (over, atop, under, erase)");
            else
                layer.blend = it->second;
        }
        if (json.contains("repeat")) {
            auto step = JsonValues::ReadVec2(json["repeat"]);
            // One axis may be 0: [20, 0] repeats along x only. DrawCopies takes a step of 0 or
            // less on both axes as no repeat, so [0, 0] would do nothing and is refused.
            if (!step || step->x < 0 || step->y < 0 || (step->x == 0 && step->y == 0))
                Fail(where, "repeat should be [x step, y step], not both 0");
            else
                layer.repeat = *step;
        }
        layer.stagger = JsonValues::BoolOr(json, "stagger", false);
        if (auto dash = json.find("dash"); dash != json.end()) {
            for (const auto& d : *dash)
                if (auto length = JsonValues::ReadFloat(d); length && *length >= 0)
                    layer.dash.push_back(*length);
            // Bad entries were skipped above, so the sizes differ: [4, -1] keeps 1 of 2. The array
            // test is needed too, because nlohmann iterates a bare number as one element, and 4
            // would otherwise pass.
            if (!dash->is_array() || layer.dash.size() != dash->size() || layer.dash.empty())
                Fail(where, "dash should be a list of lengths [on, off, ...]");
        }
        if (auto halo = json.find("halo"); halo != json.end()) {
            if (halo->is_object()) {
                layer.halos.push_back(ReadHalo(*halo, where + " halo"));
            } else if (halo->is_array()) {
                for (const auto& h : *halo) layer.halos.push_back(ReadHalo(h, where + " halo"));
            } else {
                Fail(where, "halo should be { \"color\", \"width\", \"offset\" } or a list of them");
            }
        }
        layer.radius = JsonValues::FloatOr(json, "radius", 0);
        layer.points = static_cast<int>(JsonValues::FloatOr(json, "points", 5));
        // "sides" falls back to the value of "points" and wins when both are given; fractions are
        // cut, so 5.9 becomes 5.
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
        layer.lineWidth = JsonValues::FloatOr(json, "lineWidth", layer.lineWidth);
        layer.smooth = JsonValues::BoolOr(json, "smooth", false);
        layer.text = JsonValues::StringOr(json, "text");
        layer.family = JsonValues::StringOr(json, "family");
        layer.fontSize = JsonValues::FloatOr(json, "fontSize", 0);
        layer.bold = JsonValues::BoolOr(json, "bold", false);
        bool isText = layer.shape == Shape::Text || layer.shape == Shape::Emoji;
        if (isText && layer.text.empty()) Fail(where, "needs a text");
        // Text without a fill is given black, even if it has an outline. Emoji need no such
        // default: DrawCopy shows them in their own colours.
        if (layer.shape == Shape::Text && layer.fill.kind == Paint::Kind::None) {
            layer.fill.kind = Paint::Kind::Solid;
            layer.fill.color = platform::Color::Black();
        }
        // `points` defaults to 5, so a polygon with neither vertices nor sides is a pentagon; only
        // an explicit count below 3 fails.
        if (layer.shape == Shape::Polygon && layer.vertices.empty() && layer.points < 3)
            Fail(where, "needs vertices or at least 3 sides");
        if (layer.shape == Shape::Line && layer.vertices.size() < 2) Fail(where, "needs at least 2 vertices");
        return layer;
    }

    Halo ReadHalo(const nlohmann::json& json, const std::string& where) {
        Halo halo;
        auto color =
            json.is_object() && json.contains("color") ? JsonValues::ReadColor(json["color"]) : std::nullopt;
        if (!color) {
            Fail(where, "needs a colour");
            return halo;
        }
        halo.color = *color;
        halo.width = JsonValues::FloatOr(json, "width", halo.width);
        if (json.contains("offset")) {
            if (auto offset = JsonValues::ReadVec2(json["offset"]))
                halo.offset = *offset;
            else
                Fail(where, "offset should be [x, y]");
        }
        // PaintHalo paints the layer once per offset in a disc, so the cost grows with the square
        // of the width; at 64 the outer ring alone tries 403 directions.
        if (halo.width < 0 || halo.width > 64) Fail(where, "width should be between 0 and 64");
        return halo;
    }

    // `earlier`: the sprites read so far, which "like" may name.
    SpriteRecipe ReadSprite(const nlohmann::json& json, size_t index,
                            const std::vector<SpriteRecipe>& earlier) {
        SpriteRecipe sprite;
        sprite.name = JsonValues::StringOr(json, "name");
        std::string where = "sprite " + (sprite.name.empty() ? "#" + std::to_string(index) : sprite.name);
        if (sprite.name.empty()) Fail(where, "needs a name");
        if (json.contains("like")) return ReadScaledCopy(json, std::move(sprite), where, earlier);
        auto size = json.contains("size") ? JsonValues::ReadVec2(json["size"]) : std::nullopt;
        // The range is checked before the casts, which cut fractions: 12.7 becomes 12. In an atlas
        // the padding counts too, so with the default 2 on each side a sprite can be at most 4092
        // wide or high.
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
        sprite.canvas = {static_cast<float>(sprite.width), static_cast<float>(sprite.height)};
        return sprite;
    }

    // { "name", "like": "<an earlier sprite>", "scale": s }: the same picture at another size, so
    // the small and medium variants of a design are drawn from one set of layers.
    SpriteRecipe ReadScaledCopy(const nlohmann::json& json, SpriteRecipe sprite, const std::string& where,
                                const std::vector<SpriteRecipe>& earlier) {
        std::string like = JsonValues::StringOr(json, "like");
        auto source = std::find_if(earlier.begin(), earlier.end(), [&](auto& s) { return s.name == like; });
        float scale = JsonValues::FloatOr(json, "scale", 1);
        if (source == earlier.end()) {
            Fail(where, "is like \"" + like + "\", which no earlier sprite is");
            return sprite;
        }
        if (scale <= 0 || scale > 4) {
            Fail(where, "scale should be above 0 and at most 4");
            return sprite;
        }
        for (const char* key : {"size", "layers", "border"})
            if (json.contains(key))
                Fail(where, std::string("takes its ") + key + " from the sprite it is like");
        // Rounds to the nearest pixel and keeps at least 1: 25 at scale 0.5 is 12.5 and becomes
        // 13, while 1 at 0.25 rounds to 0 and is raised to 1.
        sprite.width = std::max(1, static_cast<int>(std::lround(source->width * scale)));
        sprite.height = std::max(1, static_cast<int>(std::lround(source->height * scale)));
        sprite.pivot = source->pivot;
        if (json.contains("pivot")) {
            if (auto p = JsonValues::ReadVec2(json["pivot"]))
                sprite.pivot = *p;
            else
                Fail(where, "pivot should be [x, y]");
        }
        const platform::Borders& b = source->border;
        sprite.border = {b.left * scale, b.bottom * scale, b.right * scale, b.top * scale};
        // Takes the source's canvas, not its size, so copies of copies work: a sprite 100 wide, a
        // copy at 0.5 and a copy of that at 0.5 are 100, 50 and 25 wide, all drawn from a canvas
        // of 100.
        sprite.canvas = source->canvas;
        sprite.layers = source->layers;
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
    // Each sprite is read before it is appended, so the list passed as `earlier` holds just the
    // ones before it, and a copy cannot refer to itself or form a loop.
    for (size_t i = 0; i < sprites->size(); ++i)
        recipe.sprites.push_back(reader.ReadSprite((*sprites)[i], i, recipe.sprites));
    // Names must be unique, since ImageSetBuilder uses them as file names. Each earlier match is
    // reported, so a name listed three times logs three problems.
    for (size_t i = 0; i < recipe.sprites.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (recipe.sprites[i].name == recipe.sprites[j].name)
                reader.Fail("sprite " + recipe.sprites[i].name, "is listed twice");
    if (!reader.ok()) return std::nullopt;
    return recipe;
}

}  // namespace art
