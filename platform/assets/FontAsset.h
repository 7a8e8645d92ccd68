#pragma once

#include <memory>
#include <string>

namespace platform {

// A font file made available to every text; texts name it by its family.
struct FontAsset {
    std::string name;
    std::string family;
    std::string path;
};

using FontAssetPtr = std::shared_ptr<FontAsset>;

}  // namespace platform
