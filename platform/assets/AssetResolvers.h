#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>

#include "platform/render/Material.h"
#include "platform/render/Sprite.h"

namespace platform {

// How template fields that name assets find them. Each yields null for a name it does not know.
struct AssetResolvers {
    // "atlas/sprite", or the address of a single-image sprite.
    std::function<SpritePtr(std::string_view)> sprite;
    std::function<TexturePtr(std::string_view)> texture;
    std::function<MaterialPtr(std::string_view)> material;
    // Any other asset held by shared pointer (skeleton data, templates, text assets), by address and type.
    std::function<std::shared_ptr<void>(std::string_view, std::type_index)> asset;
};

}  // namespace platform
