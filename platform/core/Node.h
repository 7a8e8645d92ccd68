#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Ref.h"

namespace platform {

class Scene;

// A scene object: a name, a tag, an own active flag and the effective one, a parent with ordered
// children, a rectangle placement and components. The tree owns its nodes; hold a Ref<Node> to keep
// a reference across frames.
class Node final : public std::enable_shared_from_this<Node> {
public:
    // A new node under `parent`, or a root of the active scene when `parent` is null.
    static Node* New(std::string name, Node* parent = nullptr);
    // A node outside every scene; it takes part in no life cycle until attached.
    static std::shared_ptr<Node> NewDetached(std::string name);

    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    // --- hierarchy ---------------------------------------------------------------------------
    Node* parent() const { return m_parent; }
    Node* root();
    Scene* scene() const;
    const std::vector<std::shared_ptr<Node>>& children() const { return m_children; }
    int childCount() const { return static_cast<int>(m_children.size()); }
    Node* GetChild(int index) const;
    // Moves this node under `parent` (null: a root of the active scene), by default keeping its world
    // placement.
    void SetParent(Node* parent, bool worldPositionStays = true);
    // Attaches a detached subtree as the last child; null (and a logged error) for a cycle.
    Node* AddChild(std::shared_ptr<Node> child);
    int GetSiblingIndex() const;
    // Among the parent's children, or the scene's roots for a root. Clamped to the valid range.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Node* ancestor) const;

    // Child by name (direct children only, inactive included).
    Node* FindChild(std::string_view name) const;
    // Relative path "A/B/C" under this node, inactive nodes included.
    Node* Find(std::string_view path) const;
    // Path from the scene root, e.g. "Canvas/Main/Panel".
    std::string Path() const;

    RectTransform& rectTransform() { return m_rect; }
    const RectTransform& rectTransform() const { return m_rect; }

    // --- components --------------------------------------------------------------------------
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    Component* AddComponent(std::shared_ptr<Component> component) { return Attach(std::move(component)); }

    template <class T>
    T* GetComponent() const {
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
        return out;
    }
    // Depth-first, this node first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_activeInHierarchy) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : m_children)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->m_parent)
            if (auto* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return m_components; }

    // --- life ---------------------------------------------------------------------------------
    // Destroyed at the end of the frame.
    void Destroy();
    // Destroyed now: components get their disable and destroy hooks, children first.
    void DestroyImmediate();
    bool IsDestroyed() const { return m_destroyed; }
    bool IsPendingDestroy() const { return m_pendingDestroy; }
    // Moves this root node into the scene that survives scene loads.
    void DontDestroyOnLoad();

    // Called by the rectangle and the widgets when something visible changed.
    void OnTransformChanged();

    explicit Node(std::string name);

private:
    friend class Component;
    friend class Scene;
    friend class Runtime;

    Component* Attach(std::shared_ptr<Component> component);
    void DetachFromParent();
    // The list this node is ordered in: its parent's children or its scene's roots.
    std::vector<std::shared_ptr<Node>>* SiblingList() const;
    void UpdateActiveInHierarchy(bool parentActive);
    void DestroySubtree();
    void SetScene(Scene* scene) { m_scene = scene; }
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !m_activeInHierarchy) return;
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
        for (auto& child : m_children) child->CollectInChildren<T>(out, includeInactive);
    }

    std::string m_name;
    std::string m_tag;
    bool m_activeSelf{true};
    bool m_activeInHierarchy{false};
    bool m_destroyed{false};
    bool m_pendingDestroy{false};
    Node* m_parent{nullptr};
    Scene* m_scene{nullptr};
    std::vector<std::shared_ptr<Node>> m_children;
    std::vector<std::shared_ptr<Component>> m_components;
    RectTransform m_rect{*this};
};

}  // namespace platform

template <class T>
T* platform::Component::GetComponent() const {
    return m_node ? m_node->GetComponent<T>() : nullptr;
}
