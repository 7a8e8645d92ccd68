#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/assets/AssetResolvers.h"
#include "platform/render/Texture2D.h"

namespace platform {

struct CatalogueEntry;

// Turns one catalogue entry into its asset. Materials find their lookup textures and skeletons
// their frame sprites through the resolvers; fonts are registered with the text engine.
class AssetReader {
public:
    explicit AssetReader(const AssetResolvers& resolvers) : m_resolvers(resolvers) {}

    // Logs and yields nothing when the file is missing or malformed.
    std::optional<Asset> Read(const CatalogueEntry& entry) const;

    static std::optional<std::vector<uint8_t>> ReadFile(const std::string& path);

private:
    // Decoded when first drawn or read, and let go while the screen does not show it.
    static TexturePtr Picture(const std::string& path);

    const AssetResolvers& m_resolvers;
};

}  // namespace platform
