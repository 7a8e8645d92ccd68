#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/assets/FontAsset.h"
#include "platform/assets/TextAsset.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"

namespace platform {

class SpriteAtlas;
class NodeTemplate;
class SkeletonData;

// What a catalogue entry holds; the order matches AssetData's alternatives.
enum class AssetKind { Font, Atlas, Sprite, Texture, Text, Template, Material, Skeleton };

using AssetData =
    std::variant<FontAssetPtr, std::shared_ptr<SpriteAtlas>, SpritePtr, TexturePtr, TextAssetPtr,
                 std::shared_ptr<NodeTemplate>, MaterialPtr, std::shared_ptr<SkeletonData>>;

// A loaded asset under its address.
struct Asset {
    std::string name;
    AssetData data;

    AssetKind kind() const { return static_cast<AssetKind>(data.index()); }
    // The payload when it is a T, else null.
    template <class T>
    std::shared_ptr<T> Get() const {
        if (auto* p = std::get_if<std::shared_ptr<T>>(&data)) return *p;
        return nullptr;
    }
};

// "font", "atlas", "sprite", "texture", "text" (or "bytes"), "template", "material", "skeleton".
std::optional<AssetKind> AssetKindFromName(std::string_view name);
std::string_view AssetKindName(AssetKind kind);

}  // namespace platform
