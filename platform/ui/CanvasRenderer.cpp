#include "platform/ui/CanvasRenderer.h"

#include <vector>

#include "platform/core/Node.h"
#include "platform/core/Runtime.h"
#include "platform/render/Painter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Mask.h"

namespace platform {
namespace {

class Walk {
public:
    explicit Walk(Painter& painter) : m_painter(painter) {}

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
            m_painter.PushOpacity(std::min(1.0f, m_alpha / m_painterAlpha));
            m_painterAlpha = m_alpha;
            pushedOpacity = true;
        }

        Mask* mask = node.GetComponent<Mask>();
        if (mask && !mask->enabled()) mask = nullptr;
        if (m_alpha > 0 && (!mask || mask->showMaskGraphic())) {
            bool transformSet = false;
            for (auto& component : node.components()) {
                auto* graphic = dynamic_cast<Graphic*>(component.get());
                if (!graphic || !graphic->enabled() || graphic->IsDestroyed()) continue;
                if (graphic->drawsOutsideMasks() && !m_masks.empty()) {
                    DrawOutsideMask(*graphic, world);
                    transformSet = false;
                    continue;
                }
                if (!transformSet) m_painter.SetTransform(world);
                transformSet = true;
                graphic->Draw(m_painter);
            }
        }
        if (mask) {
            m_painter.SetTransform(world);
            mask->PushClip(m_painter);
            m_masks.push_back({mask, world});
        }
        for (auto& child : node.children()) Draw(*child, world);
        if (mask) {
            m_painter.PopClip();
            m_masks.pop_back();
        }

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
    float m_alpha{1};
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
    LayoutRebuilder::Rebuild(root, false);
    Node* parent = root.parent();
    Affine2D parentWorld = parent ? parent->rectTransform().WorldMatrix() : Affine2D{};
    Walk walk(painter);
    walk.Draw(root, worldToTarget * parentWorld);
}

}  // namespace platform
