#pragma once

// Cairo copies of a texture; only platform/render includes this.

#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include <cairo.h>

#include "platform/render/CairoSurfacePtr.h"
#include "platform/render/DisplayList.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSurface.h"
#include "platform/render/Texture2D.h"

namespace platform {

// What a draw samples from one version of a texture: the plain copy, and variants filtered by a
// material, multiplied by a tint and cut to a sprite's texels. Lives in the texture's backendCache
// and is rebuilt after Apply(); variants are made once and kept while they are drawn.
class TextureSource {
public:
    struct Variant {
        CairoSurfacePtr surface;
        RectInt texels{};  // which texels it holds (bottom-left origin)
    };

    // Only on the drawing thread.
    static TextureSource& For(const Texture2D& texture);

    // `crop` is clamped to the texture; an empty or whole crop gives the whole texture.
    const Variant& Get(const Texture2D& texture, const Material* material, Color32 tint, RectInt crop);
    uint64_t version() const { return m_version; }

    // A picture of `variant` drawn through `fromSource` (its pixels → device) at alpha8, covering
    // `bounds`. The second time running that a draw is asked for, a copy is made (`fresh`: the
    // caller fills it by `painter`'s end); after that it is handed out ready to blit. A draw moved
    // by whole pixels counts as the same draw.
    struct Copy {
        CairoSurfacePtr surface;
        int x{0};
        int y{0};
        bool fresh{false};
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::optional<Copy> CopyOf(const CairoSurfacePtr& variant, const cairo_matrix_t& fromSource,
                               unsigned alpha8, PixelBox bounds, uint64_t painter);

private:
    struct Key {
        std::optional<std::array<float, 20>> matrix;
        TexturePtr lookup;
        uint64_t lookupVersion{0};
        Color32 tint{};
        RectInt crop{};
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        Key key;
        Variant variant;
        uint64_t lastUse{0};
    };

    struct CopyKey {
        CairoSurfacePtr variant;
        double xx{0}, yx{0}, xy{0}, yy{0};
        int64_t phaseX{0}, phaseY{0};  // the translation's fraction of a pixel, in 1/256
        unsigned alpha8{0};
        bool operator==(const CopyKey&) const = default;
    };
    struct CopyEntry {
        CopyKey key;
        Copy copy;          // no surface yet: asked for once
        int64_t wholeX{0};  // the translation's whole pixels when the copy was made
        int64_t wholeY{0};
        uint64_t painter{0};
        uint64_t lastUse{0};
    };

    Variant Make(const Texture2D& texture, const Material* material, Color32 tint, RectInt crop) const;

    uint64_t m_version{0};
    Variant m_plain;
    std::vector<Entry> m_variants;
    std::vector<CopyEntry> m_copies;
    uint64_t m_uses{0};
};

}  // namespace platform
