#pragma once

#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Texture2D.h"

namespace platform {

// A rectangle of a texture (texels, bottom-left origin) with a pivot (fractions of the rectangle).
struct Sprite {
    std::string name;
    TexturePtr texture;
    Rect rect{};
    Vec2 pivot{0.5f, 0.5f};
    Borders border{};

    static std::shared_ptr<Sprite> Create(TexturePtr texture, Rect rect, Vec2 pivot = {0.5f, 0.5f},
                                          std::string name = {}) {
        auto s = std::make_shared<Sprite>();
        s->name = std::move(name);
        s->texture = std::move(texture);
        s->rect = rect;
        s->pivot = pivot;
        return s;
    }
    // A sprite over a whole texture.
    static std::shared_ptr<Sprite> Whole(TexturePtr texture, std::string name = {}) {
        Rect r{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
        return Create(std::move(texture), r, {0.5f, 0.5f}, std::move(name));
    }
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace platform
