#pragma once

#include <string>

#include "ArtRecipe.h"

namespace art {

// Draws every sprite of a recipe, packs them into one sheet and writes <dir>/<name>.png with its
// sprite description <dir>/<name>.json (the format the asset catalogue reads). Each file is
// written beside its final name and renamed over it, so an interrupted build leaves no torn art.
class AtlasBuilder {
public:
    static bool Build(const AtlasRecipe& recipe, const std::string& dir);
};

}  // namespace art
