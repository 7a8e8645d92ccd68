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
    // Pictures already decoded, by file path.
    using Pictures = std::map<std::string, TexturePtr, std::less<>>;

    explicit AssetReader(const AssetResolvers& resolvers, const Pictures* decoded = nullptr)
        : m_resolvers(resolvers), m_decoded(decoded) {}

    // Logs and yields nothing when the file is missing or malformed.
    std::optional<Asset> Read(const CatalogueEntry& entry) const;

    static std::optional<std::vector<uint8_t>> ReadFile(const std::string& path);
    // The picture file an entry is made from (a texture's, a sprite's, an atlas's image); empty
    // for other kinds.
    static std::string PicturePath(const CatalogueEntry& entry);

private:
    TexturePtr Picture(const std::string& path) const;

    const AssetResolvers& m_resolvers;
    const Pictures* m_decoded{nullptr};
};

}  // namespace platform
