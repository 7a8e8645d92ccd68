/*
 * Draws node trees through a Painter by a recursive walk. On the way down the walk gathers the
 * world transform, group opacity and mask clips, and on the way back it undoes them, so siblings
 * start from the same state. Both entry points bring canvases and layouts up to date before
 * walking, because the walk reads rectangles as they stand.
 */
#include "platform/ui/CanvasRenderer.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/core/Node.h"
#include "platform/core/Runtime.h"
#include "platform/render/Painter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {

// The bounding box of `local` mapped by `m`.
Rect Bounds(const Affine2D& m, Rect local) {
    // All four corners are mapped, since under rotation any of them can become an extreme.
    Vec2 corners[4] = {m.Apply({local.x, local.y}), m.Apply({local.x, local.yMax()}),
                       m.Apply({local.xMax(), local.yMax()}), m.Apply({local.xMax(), local.y})};
    Vec2 lo = corners[0], hi = corners[0];
    for (Vec2 p : corners) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::MinMax(lo, hi);
}

bool Overlaps(Rect a, Rect b) {
    // The comparisons are strict: rectangles that merely share an edge do not overlap.
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// Images and texts paint inside their rectangle, so one that a mask hides whole is left out: a
// long list in a scroll view costs the rows in sight. Other graphics (strokes, skeletons) may
// paint anywhere and are always drawn.
bool PaintsInsideItsRect(const Graphic& graphic) {
    return dynamic_cast<const Image*>(&graphic) || dynamic_cast<const Text*>(&graphic) ||
           dynamic_cast<const RawImage*>(&graphic);
}

// The state of one drawing pass. Its members describe what the current node inherits, and Draw
// puts them back before it returns, which is why one walk can serve several canvases in turn.
class Walk {
public:
    explicit Walk(Painter& painter) : m_painter(painter) {}

    // Draws the node's own graphics first and its children after them, so children land on top.
    // The node's mask is pushed between the two and therefore clips only the children.
    void Draw(Node& node, const Affine2D& parentWorld) {
        if (!node.activeSelf() || node.IsDestroyed()) return;
        Affine2D world = parentWorld * node.rectTransform().LocalMatrix();

        float savedAlpha = m_alpha, savedPainterAlpha = m_painterAlpha;
        bool pushedOpacity = false;
        for (CanvasGroup* group : node.GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            m_alpha = group->ignoreParentGroups() ? group->alpha() : m_alpha * group->alpha();
        }
        // A fully transparent group draws nothing, but a child that ignores its parents' groups
        // may still show: never push a zero opacity.
        if (m_alpha > 0 && m_alpha != m_painterAlpha) {
            // Opacities pushed on the painter multiply, so only the missing factor is pushed: a
            // 0.5 group inside a 0.5 group has m_alpha 0.25 and pushes 0.25 / 0.5 = 0.5. Under a
            // parent at 0 nothing was pushed, so m_painterAlpha is still 1 and a child ignoring
            // its parents with alpha 0.8 pushes 0.8.
            m_painter.PushOpacity(std::min(1.0f, m_alpha / m_painterAlpha));
            m_painterAlpha = m_alpha;
            pushedOpacity = true;
        }

        Mask* mask = node.GetComponent<Mask>();
        // A disabled mask neither clips nor hides its graphic.
        if (mask && !mask->enabled()) mask = nullptr;
        Rect rect = node.rectTransform().rect();
        if (m_alpha > 0 && (!mask || mask->showMaskGraphic())) {
            // m_visible still holds only the ancestors' masks here; this node's own mask narrows
            // it further down.
            bool inSight = !m_visible || Overlaps(*m_visible, Bounds(world, rect));
            bool transformSet = false;
            for (auto& component : node.components()) {
                auto* graphic = dynamic_cast<Graphic*>(component.get());
                if (!graphic || !graphic->enabled() || graphic->IsDestroyed()) continue;
                if (graphic->drawsOutsideMasks() && !m_masks.empty()) {
                    DrawOutsideMask(*graphic, world);
                    // DrawOutsideMask leaves the painter in the mask's space, so the next graphic
                    // must set the transform again.
                    transformSet = false;
                    continue;
                }
                if (!inSight && PaintsInsideItsRect(*graphic)) continue;
                // Set once for a run of graphics and only when something draws; this relies on
                // Draw leaving the painter's transform as it found it.
                if (!transformSet) m_painter.SetTransform(world);
                transformSet = true;
                graphic->Draw(m_painter);
            }
        }
        std::optional<Rect> savedVisible = m_visible;
        if (mask) {
            m_painter.SetTransform(world);
            mask->PushClip(m_painter);
            // The transform is kept with the mask because DrawOutsideMask has to push the same
            // clip again from deeper in the tree.
            m_masks.push_back({mask, world});
            Rect clip = Bounds(world, rect);
            if (m_visible) {
                Vec2 lo{std::max(clip.x, m_visible->x), std::max(clip.y, m_visible->y)};
                Vec2 hi{std::min(clip.xMax(), m_visible->xMax()), std::min(clip.yMax(), m_visible->yMax())};
                // Raising hi to at least lo avoids a negative size when the two do not meet: a
                // clip over x 0 to 100 under a visible range of 150 to 300 gives lo 150 and hi
                // 100, which becomes an empty range at 150.
                clip = Rect::MinMax(lo, {std::max(lo.x, hi.x), std::max(lo.y, hi.y)});
            }
            m_visible = clip;
        }
        for (auto& child : node.children()) Draw(*child, world);
        m_visible = savedVisible;
        if (mask) {
            m_painter.PopClip();
            m_masks.pop_back();
        }

        // Undone in the reverse order of the pushes: the clip went on after the opacity, so it has
        // come off already.
        if (pushedOpacity) m_painter.PopOpacity();
        m_alpha = savedAlpha;
        m_painterAlpha = savedPainterAlpha;
    }

private:
    struct PushedMask {
        const Mask* mask{nullptr};
        Affine2D world{};
    };

    // The nearest mask's clip turned inside out for this one graphic.
    void DrawOutsideMask(Graphic& graphic, const Affine2D& world) {
        // Swaps the innermost clip for its inverse, draws, then restores the normal clip. Masks
        // further out stay on the painter and still apply. Each PushClip needs the mask's own
        // transform set first, and the caller must make sure that m_masks is not empty.
        const PushedMask& nearest = m_masks.back();
        m_painter.PopClip();
        m_painter.SetTransform(nearest.world);
        nearest.mask->PushClip(m_painter, true);
        m_painter.SetTransform(world);
        graphic.Draw(m_painter);
        m_painter.PopClip();
        m_painter.SetTransform(nearest.world);
        nearest.mask->PushClip(m_painter);
    }

    Painter& m_painter;
    std::vector<PushedMask> m_masks;
    // What the masks above leave in sight, in the walk's space; unbounded without one.
    std::optional<Rect> m_visible;
    // The opacity the groups ask for at the current node; it may be 0.
    float m_alpha{1};
    // The opacity the painter has been brought to. It differs from m_alpha where a zero was not
    // pushed.
    float m_painterAlpha{1};
};

}  // namespace

void CanvasRenderer::Render(Painter& painter) {
    auto& registry = Runtime::Current().Service<CanvasRegistry>();
    registry.UpdateCanvases();
    Walk walk(painter);
    for (Canvas* canvas : registry.SortedCanvases()) walk.Draw(*canvas->node(), {});
}

void CanvasRenderer::RenderSubtree(Node& root, Painter& painter, const Affine2D& worldToTarget) {
    Canvas::ForceUpdateCanvases();
    // The root may lie outside every enabled canvas, where the canvas update does not reach its
    // layout.
    LayoutRebuilder::Rebuild(root, false);
    Node* parent = root.parent();
    // Only the parent's matrix is taken, because Draw multiplies in the root's own.
    Affine2D parentWorld = parent ? parent->rectTransform().WorldMatrix() : Affine2D{};
    Walk walk(painter);
    walk.Draw(root, worldToTarget * parentWorld);
}

}  // namespace platform
