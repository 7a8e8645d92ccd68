#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/Texture2D.h"

namespace platform {

// What drawing keeps of a texture lasts only while the screen shows it. A drawn texture's
// renderer copy goes when neither the last few screen paints nor the last seconds of frames drew
// it (it is made again from the texels when next drawn); a picture made from a file also lets
// its texels go when drawing made nothing new from them for as long (they are decoded from the
// file again when next read). A window repaints at most once a frame, a headless run only for
// its screenshots; either way what every paint draws stays. The texels of pictures from files
// are also kept within a budget, the ones read least lately going first: a screen's first paint
// reads all its pictures, and once their copies are made only the pictures drawn in new ways (an
// animation's next frame) need their texels again. A picture larger than half that budget (an atlas
// of which a screen shows a sprite or two) is never decoded whole for drawing: each part drawn
// is read from its file alone. Used on the main thread.
class TextureResidency {
public:
    static constexpr uint64_t kIdlePaints = 3;
    static constexpr long kIdleFrames = 120;
    // Room for the largest atlas and the pictures a screen reads beside it.
    static constexpr int64_t kTexelBudget = int64_t{48} << 20;

    explicit TextureResidency(int64_t texelBudget = kTexelBudget) : m_texelBudget(texelBudget) {}

    // The one the renderer and the asset catalogue use; tests may make their own.
    static TextureResidency& Shared();

    // Watches a texture from now on (drawing watches what it draws).
    void Track(const Texture2D& texture);
    // Drawing used the texture's backend copy in the current paint.
    void Drawn(const Texture2D& texture);
    // Drawing is about to make something from the texture's texels in the current paint: other
    // pictures' texels go, least lately read first, while with these the budget is passed.
    void Read(const Texture2D& texture);
    // Whether drawing should read a part of the texture from its whole texels, rather than the
    // part alone (Texture2D::LoadRegion): a picture larger than half the budget is never kept
    // whole, as a screen draws a sprite or two of such an atlas at a time.
    bool KeepsWhole(const Texture2D& texture) const;
    // A screen paint begins at frame `frame`; lets go what went unused. Returns how many
    // textures let go of something.
    int StartPaint(long frame);

    // Bytes of texels that watched textures hold now.
    int64_t residentBytes();

    // The current paint and frame, to stamp a use with.
    Texture2D::UseStamp Now() const { return {m_paint, m_frame}; }
    // Whether a use stamped at `stamp` is older than the idle limits.
    bool Expired(Texture2D::UseStamp stamp) const {
        return m_paint - stamp.paint > kIdlePaints && m_frame - stamp.frame > kIdleFrames;
    }

private:
    // Whether `stamp` is older than the idle limits; a first look (never stamped) starts it.
    bool Idle(Texture2D::UseStamp& stamp) const;

    std::vector<std::weak_ptr<const Texture2D>> m_tracked;
    int64_t m_texelBudget{kTexelBudget};
    uint64_t m_reads{0};
    uint64_t m_paint{0};
    long m_frame{0};
};

}  // namespace platform
