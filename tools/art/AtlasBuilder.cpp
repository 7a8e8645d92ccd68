/*
 * Builds one atlas from a checked recipe: draws the sprites, packs their sizes, paints the
 * pictures onto one sheet, and writes the sheet and its description. Pictures, sizes and
 * placements share the recipe's index, so all three lists must stay in recipe order. Nothing is
 * written until packing has succeeded.
 */
#include "AtlasBuilder.h"

#include <filesystem>
#include <vector>

#include "ArtFiles.h"
#include "ShelfPacker.h"
#include "SpriteDrawer.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/core/Log.h"

namespace art {
namespace fs = std::filesystem;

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

    // An empty recipe packs to 0 × 0; the image is kept at least 1 × 1.
    SurfacePtr atlas(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, sheet->width),
                                                std::max(1, sheet->height)));
    cairo_t* cr = cairo_create(atlas.get());
    std::vector<platform::Sprite> described;
    for (size_t i = 0; i < recipe.sprites.size(); ++i) {
        const SpriteRecipe& s = recipe.sprites[i];
        const ShelfPacker::Placement& at = sheet->placements[i];
        // Outside its own surface the source is transparent, so painting without a clip leaves the
        // sprites already placed untouched.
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

    if (!ArtFiles::MakeFolder(dir)) return false;
    std::string png = (fs::path(dir) / (recipe.name + ".png")).string();
    std::string json = (fs::path(dir) / (recipe.name + ".json")).string();
    std::string description = platform::SpriteAtlas::Describe(recipe.name, recipe.name + ".png", sheet->width,
                                                              sheet->height, described);
    // The picture goes first, and a failure there stops the description from being written.
    return ArtFiles::WritePng(atlas.get(), png) && ArtFiles::WriteText(description, json);
}

}  // namespace art
