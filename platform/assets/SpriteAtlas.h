#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

namespace platform {

// One texture cut into named sprites. On disk: a PNG and a JSON description
// { "name", "texture": "<file>.png", "size": [w, h],
//   "sprites": [ { "name", "rect": [x, y, w, h], "pivot": [px, py], "border": [l, b, r, t] } ] }
// with rectangles in texels from the lower-left corner.
class SpriteAtlas {
public:
    SpriteAtlas(std::string name, TexturePtr texture, std::vector<SpritePtr> sprites);

    // Reads a description over an already loaded texture; logs and yields null when it is malformed.
    static std::shared_ptr<SpriteAtlas> Parse(std::string name, std::string_view description,
                                              TexturePtr texture);
    // The image file a description names ("<name>.png" when it names none).
    static std::string TextureFileOf(std::string_view description, std::string_view atlasName);
    // The description of sprites over a texture file of the given size (what Parse reads back).
    static std::string Describe(std::string_view name, std::string_view textureFile, int width, int height,
                                const std::vector<Sprite>& sprites);

    const std::string& name() const { return m_name; }
    const TexturePtr& texture() const { return m_texture; }
    // In the description's order.
    const std::vector<SpritePtr>& sprites() const { return m_sprites; }
    SpritePtr Find(std::string_view spriteName) const;

private:
    std::string m_name;
    TexturePtr m_texture;
    std::vector<SpritePtr> m_sprites;
    std::map<std::string, size_t, std::less<>> m_index;
};

using SpriteAtlasPtr = std::shared_ptr<SpriteAtlas>;

}  // namespace platform
