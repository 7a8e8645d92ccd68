#pragma once

#include "platform/core/Ref.h"

namespace platform {

class Component;
class Node;

// What a tween animates or belongs to: a node (its placement) or a component. It names the tween
// for Complete/Kill/IsTweening and ends it silently once the node or component is destroyed.
class TweenTarget {
public:
    TweenTarget() = default;
    TweenTarget(Node* node);
    TweenTarget(Component* component);

    // Identity only: never dereferenced.
    const void* key() const { return m_key; }
    bool empty() const { return m_key == nullptr; }
    // A tween without a target is alive until it ends.
    bool IsAlive() const;

private:
    const void* m_key{nullptr};
    Ref<Node> m_node;
    Ref<Component> m_component;
};

}  // namespace platform
