#pragma once

#include <string>

namespace platform {

// Where the catalogue looks: the shipped assets, the art made at build time, and the catalogue
// file (relative to `assets`).
struct AssetRoots {
    std::string assets{APP_ASSET_DIR};
    std::string generated{APP_GENERATED_DIR};
    std::string catalogueFile{"catalogue.json"};
};

}  // namespace platform
