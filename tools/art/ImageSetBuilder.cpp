/*
 * Writes one picture per sprite, then deletes the pictures that the previous run's list names and
 * this recipe does not.
 */
#include "ImageSetBuilder.h"

#include <filesystem>
#include <fstream>
#include <set>

#include "ArtFiles.h"
#include "SpriteDrawer.h"

namespace art {
namespace fs = std::filesystem;

std::string ImageSetBuilder::ListPath(const std::string& recipeName, const std::string& dir) {
    return (fs::path(dir) / ("." + recipeName + ".images")).string();
}

bool ImageSetBuilder::Build(const AtlasRecipe& recipe, const std::string& dir) {
    if (!ArtFiles::MakeFolder(dir)) return false;
    std::string list;
    std::set<std::string> names;
    for (const SpriteRecipe& s : recipe.sprites) {
        SurfacePtr picture = SpriteDrawer::Draw(s);
        if (!ArtFiles::WritePng(picture.get(), (fs::path(dir) / (s.name + ".png")).string())) return false;
        names.insert(s.name);
        list += s.name + "\n";
    }
    std::string listPath = ListPath(recipe.name, dir);
    std::ifstream previous(listPath);
    for (std::string name; std::getline(previous, name);) {
        std::error_code ec;
        // Only names from the old list are candidates, so other files in the folder stay. A failed
        // removal is ignored.
        if (!name.empty() && !names.count(name)) fs::remove(fs::path(dir) / (name + ".png"), ec);
    }
    // Written last: if a picture fails, the old list survives for the next run.
    return ArtFiles::WriteText(list, listPath);
}

}  // namespace art
