#include "platform/render/TextureResidency.h"

namespace platform {

TextureResidency& TextureResidency::Shared() {
    static TextureResidency residency;
    return residency;
}

void TextureResidency::Track(const Texture2D& texture) {
    if (texture.residencyTracked) return;
    auto owner = texture.weak_from_this();
    if (owner.expired()) return;  // not held by a shared pointer: nobody else could release it
    texture.residencyTracked = true;
    m_tracked.push_back(std::move(owner));
}

void TextureResidency::Drawn(const Texture2D& texture) {
    texture.lastDrawn = Now();
    Track(texture);
}

bool TextureResidency::Idle(Texture2D::UseStamp& stamp) const {
    if (stamp.paint == 0) {
        stamp = Now();
        return false;
    }
    return Expired(stamp);
}

int TextureResidency::StartPaint(long frame) {
    ++m_paint;
    m_frame = frame;
    int released = 0;
    std::erase_if(m_tracked, [&](const std::weak_ptr<const Texture2D>& weak) {
        auto texture = std::const_pointer_cast<Texture2D>(weak.lock());
        if (!texture) return true;
        bool let = false;
        if (texture->backendCache && Idle(texture->lastDrawn)) {
            texture->backendCache.reset();
            texture->lastDrawn = {};
            let = true;
        }
        if (texture->releasable() && texture->resident() && Idle(texture->lastRead)) {
            texture->Release(false);
            texture->lastRead = {};
            let = true;
        }
        if (let) ++released;
        return false;
    });
    return released;
}

int64_t TextureResidency::residentBytes() {
    int64_t bytes = 0;
    for (const auto& weak : m_tracked)
        if (auto texture = weak.lock(); texture && texture->resident())
            bytes += int64_t{texture->width()} * texture->height() * 4;
    return bytes;
}

}  // namespace platform
