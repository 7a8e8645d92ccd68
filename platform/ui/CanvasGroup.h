#pragma once

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"

namespace platform {

class Node;

// Fades, disables or lets touches through a whole subtree. Alphas of nested groups multiply
// unless a group ignores its parents.
class CanvasGroup : public Component {
    PLATFORM_COMPONENT(CanvasGroup)
public:
    float alpha() const { return m_alpha; }
    void SetAlpha(float a);
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool v) { m_interactable = v; }
    bool blocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool v) { m_blocksRaycasts = v; }
    bool ignoreParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool v);

    // Whether the groups over `node` (itself included) let its widgets be used / hit.
    static bool AllowsInteraction(const Node& node);
    static bool AllowsRaycasts(const Node& node);

    void VisitFields(FieldVisitor& v) override;

private:
    void Changed();

    float m_alpha{1};
    bool m_interactable{true};
    bool m_blocksRaycasts{true};
    bool m_ignoreParentGroups{false};
};

}  // namespace platform
