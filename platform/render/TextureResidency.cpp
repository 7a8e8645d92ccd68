/*
 * Decides how long textures keep their backend copies and texels. Drawn and Read stamp a use with
 * the current paint and frame; StartPaint advances both and drops what has gone idle, while Read
 * also enforces the texel budget. The list holds weak pointers, so watching a texture does not
 * keep it alive.
 */
#include "platform/render/TextureResidency.h"

#include <algorithm>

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

void TextureResidency::Read(const Texture2D& texture) {
    texture.lastRead = Now();
    texture.readOrder = ++m_reads;
    Track(texture);
    if (!texture.releasable()) return;
    auto bytesOf = [](const Texture2D& t) { return int64_t{t.width()} * t.height() * 4; };
    // Counted even if not yet in memory, because the caller is about to read it.
    int64_t held = bytesOf(texture);
    std::vector<TexturePtr> others;
    for (const auto& weak : m_tracked) {
        auto other = std::const_pointer_cast<Texture2D>(weak.lock());
        if (!other || other.get() == &texture || !other->releasable() || !other->resident()) continue;
        held += bytesOf(*other);
        others.push_back(std::move(other));
    }
    if (held <= m_texelBudget) return;
    // With a budget of 48 MiB, reading 16 beside two pictures of 20 holds 56; releasing the least
    // lately read leaves 36 and the loop stops.
    std::sort(others.begin(), others.end(),
              [](const TexturePtr& a, const TexturePtr& b) { return a->readOrder < b->readOrder; });
    for (const TexturePtr& other : others) {
        if (held <= m_texelBudget) break;
        // Keeps the backend copy, so what was already made from these texels can still be drawn.
        other->Release(false);
        other->lastRead = {};
        held -= bytesOf(*other);
    }
}

bool TextureResidency::KeepsWhole(const Texture2D& texture) const {
    // With the default budget the limit is 24 MiB, which a 2048×3072 picture just meets.
    return !texture.releasable() || texture.resident() ||
           int64_t{texture.width()} * texture.height() * 4 <= m_texelBudget / 2;
}

bool TextureResidency::Idle(Texture2D::UseStamp& stamp) const {
    // Paint 0 means never stamped: the idle time starts now instead of counting from zero.
    if (stamp.paint == 0) {
        stamp = Now();
        return false;
    }
    // Both limits must pass: a use at paint 10, frame 100 expires no earlier than paint 14 and
    // frame 221.
    return Expired(stamp);
}

int TextureResidency::StartPaint(long frame) {
    ++m_paint;
    m_frame = frame;
    int released = 0;
    std::erase_if(m_tracked, [&](const std::weak_ptr<const Texture2D>& weak) {
        auto texture = std::const_pointer_cast<Texture2D>(weak.lock());
        // Only destroyed textures leave the list; released ones stay watched, as they may be
        // loaded again.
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
        // Counts a texture once even when both its copy and its texels went.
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
