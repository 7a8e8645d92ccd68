/*
 * Answers whether a node may be used or hit by asking the groups on it and its ancestors, nearest
 * node first. The answers are worked out afresh on each call, so the two plain flags need no
 * change notice, while alpha and the ignore flag report theirs through the node.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"

namespace platform {

PLATFORM_REGISTER_COMPONENT(CanvasGroup);

namespace {

// Walks the enabled groups from `node` upwards until one ignores its parents.
template <class Pred>
bool AllGroups(const Node& node, Pred pred) {
    for (const Node* n = &node; n; n = n->parent()) {
        for (CanvasGroup* g : n->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            // The group's own verdict comes before its ignore flag: ignoring parents frees it from
            // the groups above, not from itself.
            if (!pred(*g)) return false;
            if (g->ignoreParentGroups()) return true;
        }
    }
    return true;
}

}  // namespace

void CanvasGroup::SetAlpha(float a) {
    // Clamped before the comparison, so setting 1.5 on a group at 1 is no change.
    a = math::Clamp01(a);
    if (m_alpha == a) return;
    m_alpha = a;
    Changed();
}

void CanvasGroup::SetIgnoreParentGroups(bool v) {
    if (m_ignoreParentGroups == v) return;
    m_ignoreParentGroups = v;
    Changed();
}

bool CanvasGroup::AllowsInteraction(const Node& node) {
    return AllGroups(node, [](const CanvasGroup& g) { return g.interactable(); });
}

bool CanvasGroup::AllowsRaycasts(const Node& node) {
    return AllGroups(node, [](const CanvasGroup& g) { return g.blocksRaycasts(); });
}

void CanvasGroup::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("alpha", m_alpha);
    v.Field("interactable", m_interactable);
    v.Field("blocksRaycasts", m_blocksRaycasts);
    v.Field("ignoreParentGroups", m_ignoreParentGroups);
}

void CanvasGroup::Changed() {
    if (node()) node()->OnTransformChanged();
}

}  // namespace platform
