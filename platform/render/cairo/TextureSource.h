#pragma once

// Cairo copies of a texture; only platform/render/cairo includes this.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/RenderSurface.h"
#include "platform/render/Texture2D.h"
#include "platform/render/cairo/CairoSurfacePtr.h"

namespace platform {

// What a draw samples from one version of a texture: the plain copy, and variants filtered by a
// material, multiplied by a tint and cut to a sprite's texels, each made when first drawn. Lives in
// the texture's backendCache and is rebuilt after Apply(); each copy is kept while it is drawn, and
// goes when TextureResidency would let an undrawn texture's copy go (the frames of an animation,
// the tints of a fade).
class TextureSource {
public:
    struct Variant {
        CairoSurfacePtr surface;
        RectInt texels{};  // which texels it holds (bottom-left origin)
        // Its one premultiplied pixel value when every pixel has it (a colour block stretched
        // over a backdrop): drawn upright on whole pixels, it needs no picture of its own.
        std::optional<uint32_t> flat;
    };

    // Only on the drawing thread.
    static TextureSource& For(const Texture2D& texture);

    // `crop` is clamped to the texture; an empty or whole crop gives the whole texture.
    const Variant& Get(const Texture2D& texture, const Material* material, Color32 tint, RectInt crop);
    uint64_t version() const { return m_version; }

private:
    struct Key {
        std::optional<std::array<float, 20>> matrix;
        TexturePtr lookup;
        uint64_t lookupVersion{0};
        Color32 tint{};
        RectInt crop{};
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        Variant variant;
        uint64_t lastUse{0};
        Texture2D::UseStamp drawn{};
    };

    Variant Make(const Texture2D& texture, const Material* material, Color32 tint, RectInt crop) const;
    // Once a paint: lets go of the copies that recent paints did not draw.
    void DropIdle();

    uint64_t m_version{0};
    Variant m_plain;
    bool m_plainMade{false};
    Texture2D::UseStamp m_plainDrawn{};
    std::unordered_map<Key, Entry, KeyHash> m_variants;
    uint64_t m_uses{0};
    uint64_t m_sweptPaint{0};
};

}  // namespace platform
