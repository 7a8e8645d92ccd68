#include "AtlasBuilder.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "ShelfPacker.h"
#include "SpriteDrawer.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/core/Log.h"

namespace art {
namespace fs = std::filesystem;

namespace {

bool Replace(const fs::path& temporary, const fs::path& final) {
    std::error_code ec;
    fs::rename(temporary, final, ec);
    if (ec) platform::Log::Error("art: cannot write " + final.string() + ": " + ec.message());
    return !ec;
}

}  // namespace

bool AtlasBuilder::Build(const AtlasRecipe& recipe, const std::string& dir) {
    std::vector<SurfacePtr> pictures;
    std::vector<ShelfPacker::Size> sizes;
    for (const SpriteRecipe& s : recipe.sprites) {
        pictures.push_back(SpriteDrawer::Draw(s));
        sizes.push_back({s.width, s.height});
    }
    auto sheet = ShelfPacker::Pack(sizes, recipe.padding);
    if (!sheet) {
        platform::Log::Error("art " + recipe.name + ": the sprites do not fit in one 4096 × 4096 sheet");
        return false;
    }

    SurfacePtr atlas(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, sheet->width),
                                                std::max(1, sheet->height)));
    cairo_t* cr = cairo_create(atlas.get());
    std::vector<platform::Sprite> described;
    for (size_t i = 0; i < recipe.sprites.size(); ++i) {
        const SpriteRecipe& s = recipe.sprites[i];
        const ShelfPacker::Placement& at = sheet->placements[i];
        cairo_set_source_surface(cr, pictures[i].get(), at.x, at.y);
        cairo_paint(cr);
        platform::Sprite sprite;
        sprite.name = s.name;
        // Sheet rows run downwards; sprite rectangles count from the bottom.
        sprite.rect = {static_cast<float>(at.x), static_cast<float>(sheet->height - at.y - s.height),
                       static_cast<float>(s.width), static_cast<float>(s.height)};
        sprite.pivot = s.pivot;
        sprite.border = s.border;
        described.push_back(std::move(sprite));
    }
    cairo_destroy(cr);

    std::error_code ec;
    fs::create_directories(dir, ec);
    fs::path png = fs::path(dir) / (recipe.name + ".png");
    fs::path json = fs::path(dir) / (recipe.name + ".json");
    fs::path pngTemp = png.string() + ".tmp", jsonTemp = json.string() + ".tmp";
    if (cairo_surface_write_to_png(atlas.get(), pngTemp.c_str()) != CAIRO_STATUS_SUCCESS) {
        platform::Log::Error("art: cannot write " + png.string());
        return false;
    }
    {
        std::ofstream out(jsonTemp, std::ios::binary | std::ios::trunc);
        out << platform::SpriteAtlas::Describe(recipe.name, png.filename().string(), sheet->width,
                                               sheet->height, described);
        if (!out) {
            platform::Log::Error("art: cannot write " + json.string());
            return false;
        }
    }
    return Replace(pngTemp, png) && Replace(jsonTemp, json);
}

}  // namespace art
