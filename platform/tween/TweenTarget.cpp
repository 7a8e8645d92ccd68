/*
 * Keeps a raw key beside the references, which tells a target that was never set from one since
 * destroyed.
 */
#include "platform/tween/TweenTarget.h"

#include "platform/core/Node.h"

namespace platform {

TweenTarget::TweenTarget(Node* node) : m_key(node), m_node(node) {}

TweenTarget::TweenTarget(Component* component) : m_key(component), m_component(component) {}

bool TweenTarget::IsAlive() const {
    if (!m_key) return true;
    return m_node || m_component;
}

}  // namespace platform
