#pragma once

#include <string>

#include "ArtRecipe.h"

namespace art {

// Draws every sprite of a recipe as a picture of its own, <dir>/<sprite>.png (standalone textures
// and backgrounds), and lists them in <dir>/.<recipe>.images. The list is what the build tracks,
// and what lets a later build remove the pictures of sprites the recipe no longer has.
class ImageSetBuilder {
public:
    static bool Build(const AtlasRecipe& recipe, const std::string& dir);
    static std::string ListPath(const std::string& recipeName, const std::string& dir);
};

}  // namespace art
