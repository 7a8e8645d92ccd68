/*
 * Builds and keeps the Cairo surfaces that draws sample a texture from. For() finds the source
 * hung on the texture, or replaces it when the texture's version has moved on; Get() then returns
 * the plain copy or a variant keyed by filter, tint and crop, calling Make() on a miss. Each Get()
 * stamps the copy it returns, and the first Get() of a later paint drops copies whose stamp has
 * expired. A returned Variant is therefore good only until a later Get() or For() lets it go.
 */
#include "platform/render/cairo/TextureSource.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/render/TextureResidency.h"
#include "platform/render/cairo/Hasher.h"
#include "platform/render/cairo/PixelConvert.h"

namespace platform {
namespace {

// Enough for the slices of every sprite of a busy atlas; tints that animate would otherwise grow
// the set without end.
constexpr size_t kMaxVariants = 1024;

// Clamps both edges rather than the size, so a crop hanging over a side keeps just its inner part:
// in a 64x64 texture {-8, 10, 20, 60} becomes {0, 10, 12, 54}. A crop with nothing left, even one
// wholly outside, turns into the whole texture.
RectInt ClampCrop(const Texture2D& texture, RectInt crop) {
    int x0 = std::clamp(crop.x, 0, texture.width());
    int y0 = std::clamp(crop.y, 0, texture.height());
    int x1 = std::clamp(crop.x + crop.width, 0, texture.width());
    int y1 = std::clamp(crop.y + crop.height, 0, texture.height());
    if (x1 <= x0 || y1 <= y0) return {0, 0, texture.width(), texture.height()};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

TextureSource& TextureSource::For(const Texture2D& texture) {
    TextureResidency::Shared().Drawn(texture);
    auto source = std::static_pointer_cast<TextureSource>(texture.backendCache);
    // Copies hold the texels of one version, so a version change discards the plain copy and the
    // variants together.
    if (!source || texture.backendVersion != texture.version()) {
        source = std::make_shared<TextureSource>();
        source->m_version = texture.version();
        texture.backendCache = source;
        texture.backendVersion = texture.version();
    }
    // The reference outlives the local pointer because backendCache shares ownership of the
    // source.
    return *source;
}

const TextureSource::Variant& TextureSource::Get(const Texture2D& texture, const Material* material,
                                                 Color32 tint, RectInt crop) {
    // Sweeping comes before the lookup, so the copy about to be returned cannot be dropped after
    // it was found.
    DropIdle();
    const Texture2D::UseStamp now = TextureResidency::Shared().Now();
    // Clamped before the key is built, so crops that mean the same texels share one copy.
    crop = ClampCrop(texture, crop);
    bool whole = crop == RectInt{0, 0, texture.width(), texture.height()};
    // A material with neither matrix nor lookup changes nothing here and shares the copies made
    // without a material.
    bool filtered = material && (material->colorMatrix || material->lookup);
    if (whole && !filtered && tint == Color32{}) {
        // Made when first drawn whole: an atlas drawn a sprite at a time never needs it.
        if (!m_plainMade) m_plain = Make(texture, nullptr, Color32{}, crop);
        // Set even when Make() returned no surface, so a failed copy is not tried again until
        // DropIdle() clears it.
        m_plainMade = true;
        m_plainDrawn = now;
        return m_plain;
    }

    Key key;
    if (filtered) {
        key.matrix = material->colorMatrix;
        key.lookup = material->lookup;
        // The lookup's version is part of the key, so changing that texture in place leads to a
        // new copy instead of a stale hit.
        key.lookupVersion = material->lookup ? material->lookup->version() : 0;
    }
    key.tint = tint;
    key.crop = crop;
    // Orders variants for eviction within a paint; the `drawn` stamp separately decides when they
    // are idle.
    ++m_uses;
    if (auto it = m_variants.find(key); it != m_variants.end()) {
        it->second.lastUse = m_uses;
        it->second.drawn = now;
        return it->second.variant;
    }
    // Evicting before inserting keeps the map at 1024 entries at most. The scan is linear, but
    // runs only on a miss with a full map.
    if (m_variants.size() >= kMaxVariants) {
        auto oldest = std::min_element(
            m_variants.begin(), m_variants.end(),
            [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
        m_variants.erase(oldest);
    }
    // References into an unordered_map survive rehashing, so the result stays good while other
    // variants are added, until this entry is erased.
    Entry& e = m_variants[std::move(key)];
    e.variant = Make(texture, filtered ? material : nullptr, tint, crop);
    e.lastUse = m_uses;
    e.drawn = now;
    return e.variant;
}

void TextureSource::DropIdle() {
    const TextureResidency& residency = TextureResidency::Shared();
    // Only the first call in each paint sweeps; the rest of that paint's draws return here.
    if (residency.Now().paint == m_sweptPaint) return;
    m_sweptPaint = residency.Now().paint;
    std::erase_if(m_variants, [&](const auto& entry) { return residency.Expired(entry.second.drawn); });
    if (m_plainMade && residency.Expired(m_plainDrawn)) {
        m_plain = {};
        m_plainMade = false;
    }
}

size_t TextureSource::KeyHash::operator()(const Key& k) const {
    Hasher h;
    for (int v : {k.crop.x, k.crop.y, k.crop.width, k.crop.height}) h.Add(static_cast<uint64_t>(v));
    // Packs the tint into 32 bits, red lowest: {1, 2, 3, 255} gives 0xFF030201. Alpha is widened
    // to unsigned first because shifting 255 by 24 does not fit a signed int.
    h.Add(static_cast<uint64_t>(k.tint.r | k.tint.g << 8 | k.tint.b << 16 | uint32_t{k.tint.a} << 24));
    h.Add(k.lookup.get());
    h.Add(k.lookupVersion);
    if (k.matrix)
        for (float f : *k.matrix) h.Add(static_cast<double>(f));
    return static_cast<size_t>(h.value);
}

TextureSource::Variant TextureSource::Make(const Texture2D& texture, const Material* material, Color32 tint,
                                           RectInt crop) const {
    Variant v;
    v.texels = crop;
    // After ClampCrop() this happens only for a texture without area; the variant then has no
    // surface, and callers must expect that.
    if (crop.width <= 0 || crop.height <= 0) return v;
    TextureResidency& residency = TextureResidency::Shared();
    // Reads just the crop when the whole texture need not stay in memory; an empty result falls
    // back to the full texels.
    const std::vector<uint8_t> part =
        residency.KeepsWhole(texture) ? std::vector<uint8_t>{} : texture.LoadRegion(crop);
    if (part.empty()) residency.Read(texture);
    // Texels of the crop's rows: from the part read alone, or from the whole texture.
    const uint8_t* texels = part.empty() ? texture.data().data() : part.data();
    // The part starts at the crop's own corner and is as wide as the crop, so its offsets are
    // zero.
    const int texelsWidth = part.empty() ? texture.width() : crop.width;
    const int texelsX = part.empty() ? crop.x : 0, texelsY = part.empty() ? crop.y : 0;
    v.surface = AdoptSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, crop.width, crop.height));
    if (!v.surface) {
        Log::Error("render: cannot make a surface for texture '" + texture.name + "'");
        return v;
    }
    cairo_surface_t* s = v.surface.get();
    // Cairo requires a flush before its pixels are written directly and mark_dirty afterwards.
    cairo_surface_flush(s);
    uint8_t* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    bool tinted = tint != Color32{};
    std::vector<uint8_t> row(static_cast<size_t>(crop.width) * 4);
    for (int y = 0; y < crop.height; ++y) {
        // Texture rows run from the bottom, surface rows from the top.
        int texRow = texelsY + crop.height - 1 - y;
        // With a crop at y 10 of height 4 in the whole texture, surface row 0 reads texel row 13
        // and row 3 reads row 10.
        const uint8_t* in = &texels[(static_cast<size_t>(texRow) * texelsWidth + texelsX) * 4];
        // Changed texels go through `row`, leaving the texture's own data untouched.
        if (material || tinted) {
            for (int x = 0; x < crop.width; ++x) {
                const uint8_t* p = in + x * 4;
                uint8_t* q = &row[static_cast<size_t>(x) * 4];
                if (material) {
                    Color32 c =
                        Color32::FromColor(material->Apply(Color32{p[0], p[1], p[2], p[3]}.ToColor()));
                    q[0] = c.r, q[1] = c.g, q[2] = c.b, q[3] = c.a;
                } else {
                    std::copy(p, p + 4, q);
                }
                // The tint multiplies the material's result, still with straight alpha;
                // premultiplying comes last.
                q[0] = PixelConvert::MulDiv255(q[0], tint.r);
                q[1] = PixelConvert::MulDiv255(q[1], tint.g);
                q[2] = PixelConvert::MulDiv255(q[2], tint.b);
                q[3] = PixelConvert::MulDiv255(q[3], tint.a);
            }
            in = row.data();
        }
        PixelConvert::PremultiplyRow(in, reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride),
                                     crop.width);
    }
    cairo_surface_mark_dirty(s);
    const auto* first = reinterpret_cast<const uint32_t*>(data);
    bool flat = true;
    // Compares only crop.width pixels a row, leaving out stride padding, and stops after the first
    // row that differs.
    for (int y = 0; y < crop.height && flat; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        flat = std::all_of(row, row + crop.width, [&](uint32_t p) { return p == *first; });
    }
    if (flat) v.flat = *first;
    return v;
}

}  // namespace platform
