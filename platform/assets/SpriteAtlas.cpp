/*
 * Turns a JSON description and a loaded texture into named sprites, and writes sprites back out as
 * such a description. TextureFileOf reads only the image name, so a loader can fetch the texture
 * that Parse needs up front. Parse hands its sprites to the constructor, which builds the name
 * index that Find uses.
 */
#include "platform/assets/SpriteAtlas.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonValues.h"
#include "platform/core/Log.h"

namespace platform {

// The index stores positions in m_sprites, so that vector must keep its order afterwards. Each
// pointer is dereferenced here and must not be null.
SpriteAtlas::SpriteAtlas(std::string name, TexturePtr texture, std::vector<SpritePtr> sprites)
    : m_name(std::move(name)), m_texture(std::move(texture)), m_sprites(std::move(sprites)) {
    // The first of two equal names wins, as a linear search would.
    for (size_t i = 0; i < m_sprites.size(); ++i) m_index.emplace(m_sprites[i]->name, i);
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Parse(std::string name, std::string_view description,
                                                TexturePtr texture) {
    if (!texture) {
        Log::Error("atlas " + name + ": its texture could not be loaded");
        return nullptr;
    }
    auto doc = JsonValues::Parse(description, "atlas " + name);
    if (!doc) return nullptr;
    const nlohmann::json* list = JsonValues::RequireList(*doc, "sprites", "atlas " + name);
    if (!list) return nullptr;
    std::vector<SpritePtr> sprites;
    for (const auto& entry : *list) {
        std::string spriteName = JsonValues::StringOr(entry, "name");
        // contains() is false for a value that is not an object, so such an entry ends in the
        // error below.
        auto rect = entry.contains("rect") ? JsonValues::ReadRect(entry["rect"]) : std::nullopt;
        if (spriteName.empty() || !rect) {
            Log::Error("atlas " + name + ": a sprite needs a name and a rect [x, y, w, h]");
            // Only this sprite is dropped, so the atlas may hold fewer sprites than the
            // description lists.
            continue;
        }
        auto sprite = Sprite::Create(texture, *rect, {0.5f, 0.5f}, spriteName);
        // A pivot or border of the wrong shape is passed over without a message: the pivot stays
        // at the centre given above and the border as Create left it.
        if (entry.contains("pivot"))
            if (auto pivot = JsonValues::ReadVec2(entry["pivot"])) sprite->pivot = *pivot;
        if (entry.contains("border"))
            if (auto border = JsonValues::ReadBorders(entry["border"])) sprite->border = *border;
        sprites.push_back(std::move(sprite));
    }
    // Has to come before the return, which moves both the name and the texture away.
    texture->name = name;
    return std::make_shared<SpriteAtlas>(std::move(name), std::move(texture), std::move(sprites));
}

std::string SpriteAtlas::TextureFileOf(std::string_view description, std::string_view atlasName) {
    std::string fallback = std::string(atlasName) + ".png";
    // The final false makes a syntax error yield a discarded value instead of an exception.
    nlohmann::json doc = nlohmann::json::parse(description.begin(), description.end(), nullptr, false);
    if (doc.is_discarded()) return fallback;
    return JsonValues::StringOr(doc, "texture", fallback);
}

std::string SpriteAtlas::Describe(std::string_view name, std::string_view textureFile, int width, int height,
                                  const std::vector<Sprite>& sprites) {
    nlohmann::json doc;
    doc["name"] = name;
    doc["texture"] = textureFile;
    doc["size"] = {width, height};
    doc["sprites"] = nlohmann::json::array();
    for (const Sprite& s : sprites) {
        nlohmann::json entry;
        entry["name"] = s.name;
        entry["rect"] = {s.rect.x, s.rect.y, s.rect.width, s.rect.height};
        entry["pivot"] = {s.pivot.x, s.pivot.y};
        // The order is left, bottom, right, top; the key is left out when the border is unset.
        if (s.border.any()) entry["border"] = {s.border.left, s.border.bottom, s.border.right, s.border.top};
        doc["sprites"].push_back(std::move(entry));
    }
    return doc.dump(1);
}

SpritePtr SpriteAtlas::Find(std::string_view spriteName) const {
    auto it = m_index.find(spriteName);
    return it == m_index.end() ? nullptr : m_sprites[it->second];
}

}  // namespace platform
