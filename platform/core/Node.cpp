/*
 * Keeps the node tree, its activation and its destruction. A parent or scene owns its nodes
 * through shared pointers, while links back up are raw, and scene lookups climb to the root and
 * read its link. Attaching, reparenting and SetActive lead into UpdateActiveInHierarchy, which
 * runs component hooks when the effective state flips. Destroy only schedules; DestroyImmediate
 * runs the hooks, then unlinks the node. Hooks can change the tree, so loops that run them use
 * copies.
 */
#include "platform/core/Node.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

namespace platform {

Node::Node(std::string name) : m_name(std::move(name)) {}

Node::~Node() {
    // Whoever still holds a child or a component must not reach this node through it.
    for (auto& child : m_children)
        if (child->m_parent == this) child->m_parent = nullptr;
    for (auto& c : m_components)
        if (c->m_node == this) c->m_node = nullptr;
}

Node* Node::New(std::string name, Node* parent) {
    auto node = std::make_shared<Node>(std::move(name));
    if (parent) return parent->AddChild(std::move(node));
    Scene* scene = Runtime::Current().scenes().activeScene();
    if (!scene) scene = Runtime::Current().scenes().CreateScene("Untitled");
    return scene->AddRoot(std::move(node));
}

std::shared_ptr<Node> Node::NewDetached(std::string name) {
    return std::make_shared<Node>(std::move(name));
}

Node* Node::root() {
    Node* n = this;
    while (n->m_parent) n = n->m_parent;
    return n;
}

Scene* Node::scene() const {
    const Node* n = this;
    while (n->m_parent) n = n->m_parent;
    return n->m_scene;
}

Node* Node::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return m_children[static_cast<size_t>(index)].get();
}

void Node::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    bool parentActive = m_parent ? m_parent->m_activeInHierarchy : (m_scene != nullptr);
    UpdateActiveInHierarchy(parentActive);
    OnTransformChanged();
}

void Node::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && m_activeSelf && !m_destroyed;
    // With no change here, nothing below can change either, so the subtree is skipped.
    // SetActive(true) under an inactive parent thus only sets the flag.
    if (now == m_activeInHierarchy) return;
    m_activeInHierarchy = now;
    // Snapshot: hooks may add or remove components and children.
    auto components = m_components;
    if (now) {
        for (auto& c : components) {
            if (!m_activeInHierarchy) break;  // a hook switched the node off again
            if (c->m_destroyed || c->m_node != this) continue;
            c->RunAwake();
            // Awake may have switched the node off, so the state is read again before enabling.
            if (m_activeInHierarchy && c->m_enabled) c->RunEnable();
        }
    } else {
        for (auto& c : components)
            if (c->m_node == this) c->RunDisable();
    }
    // Copied after the component hooks ran, so children those hooks added are included; the parent
    // check in the loop skips the ones moved away.
    auto children = m_children;
    for (auto& child : children)
        if (child->m_parent == this) child->UpdateActiveInHierarchy(m_activeInHierarchy);
}

Component* Node::Attach(std::shared_ptr<Component> component) {
    Component* raw = component.get();
    // The back link must be set before RunAwake so the hook can reach its node. On an inactive
    // node the hooks wait for UpdateActiveInHierarchy.
    raw->m_node = this;
    m_components.push_back(std::move(component));
    if (m_activeInHierarchy) {
        raw->RunAwake();
        if (m_activeInHierarchy && raw->m_enabled && !raw->m_destroyed) raw->RunEnable();
    }
    OnTransformChanged();
    return raw;
}

// Drops the owner's shared pointer, so callers hold their own first, or this node could be freed
// midway. The active state is left for the caller to update.
void Node::DetachFromParent() {
    if (m_parent) {
        auto& siblings = m_parent->m_children;
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
        if (it != siblings.end()) siblings.erase(it);
        m_parent = nullptr;
    } else if (m_scene) {
        m_scene->RemoveRoot(this);
    }
}

void Node::SetParent(Node* parent, bool worldPositionStays) {
    // Null counts as unchanged only for a node already in a scene; a detached node passing null
    // goes on to become a root.
    if (parent == m_parent && (parent || m_scene)) return;
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Log::Error("Node::SetParent: a node cannot become its own descendant: " + m_name);
        return;
    }
    // Taken before detaching, because the world matrix is computed by climbing the current
    // parents.
    Affine2D world = m_rect.WorldMatrix();
    float worldZ = m_rect.position().z;
    auto self = shared_from_this();
    DetachFromParent();
    if (parent) {
        m_parent = parent;
        parent->m_children.push_back(self);
    } else {
        Scene* scene = Runtime::Current().scenes().activeScene();
        if (!scene) scene = Runtime::Current().scenes().CreateScene("Untitled");
        scene->m_roots.push_back(self);
        m_scene = scene;
    }
    // Needs the new parent link in place, as the local placement is solved against it. It also
    // precedes the activation, so hooks see the final placement.
    if (worldPositionStays) m_rect.SetFromWorld(world, worldZ);
    bool parentActive = parent ? parent->m_activeInHierarchy : true;
    UpdateActiveInHierarchy(parentActive);
    OnTransformChanged();
}

Node* Node::AddChild(std::shared_ptr<Node> child) {
    Node* raw = child.get();
    if (!raw || raw == this || IsChildOf(raw)) {
        Log::Error("Node::AddChild: a node cannot become its own descendant: " + m_name);
        return nullptr;
    }
    if (raw->m_parent || raw->m_scene) raw->DetachFromParent();
    // A child's scene is found through its root, so its own link is cleared. Unlike SetParent, the
    // local placement is kept and now applies relative to the new parent.
    raw->m_scene = nullptr;
    raw->m_parent = this;
    m_children.push_back(std::move(child));
    raw->UpdateActiveInHierarchy(m_activeInHierarchy);
    OnTransformChanged();
    return raw;
}

std::vector<std::shared_ptr<Node>>* Node::SiblingList() const {
    if (m_parent) return &m_parent->m_children;
    if (m_scene) return &m_scene->m_roots;
    return nullptr;
}

int Node::GetSiblingIndex() const {
    auto* list = SiblingList();
    if (!list) return 0;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Node::SetSiblingIndex(int index) {
    auto* list = SiblingList();
    if (!list || list->empty()) return;
    int current = GetSiblingIndex();
    index = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (index == current) return;
    auto self = (*list)[static_cast<size_t>(current)];
    list->erase(list->begin() + current);
    // The index means the final position, after removal: moving A to 2 in A B C D gives B C D,
    // then B C A D.
    list->insert(list->begin() + index, std::move(self));
    OnTransformChanged();
}

void Node::SetAsLastSibling() {
    auto* list = SiblingList();
    SetSiblingIndex(list ? static_cast<int>(list->size()) - 1 : 0);
}
void Node::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

bool Node::IsChildOf(const Node* ancestor) const {
    for (const Node* n = m_parent; n; n = n->m_parent)
        if (n == ancestor) return true;
    return false;
}

Node* Node::FindChild(std::string_view name) const {
    for (auto& child : m_children)
        if (child->m_name == name && !child->m_destroyed) return child.get();
    return nullptr;
}

Node* Node::Find(std::string_view path) const {
    const Node* current = this;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        // Empty parts are skipped, so "A//B" equals "A/B", and an empty path yields this node.
        if (!part.empty()) current = current->FindChild(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Node*>(current);
}

std::string Node::Path() const {
    std::string path = m_name;
    for (const Node* n = m_parent; n; n = n->m_parent) path = n->m_name + "/" + path;
    return path;
}

void Node::Destroy() {
    if (m_destroyed || m_pendingDestroy) return;
    // No hooks run yet, and FindChild still returns this node until the destruction itself
    // happens.
    m_pendingDestroy = true;
    if (Runtime::HasCurrent()) Runtime::Current().ScheduleDestroy(this);
}

void Node::DestroySubtree() {
    if (m_destroyed) return;
    // Leave the hierarchy's life cycle first (OnDisable), then tear down children before our components.
    if (m_activeInHierarchy) {
        m_activeSelf = false;
        // This switches off the whole subtree, so disable hooks run before any destroy hook.
        UpdateActiveInHierarchy(false);
    }
    // Set before recursing, so a hook that calls back in returns at the top and
    // UpdateActiveInHierarchy can no longer switch the node on.
    m_destroyed = true;
    auto children = m_children;
    for (auto& child : children) child->DestroySubtree();
    auto components = m_components;
    // Reverse order of attachment, so a component is torn down before the ones that were there
    // when it was added.
    for (auto it = components.rbegin(); it != components.rend(); ++it) (*it)->RunDestroy();
}

void Node::DestroyImmediate() {
    if (m_destroyed) return;
    auto self = shared_from_this();  // keep alive while hooks run
    DestroySubtree();
    DetachFromParent();
    m_scene = nullptr;
    for (auto& child : m_children) child->m_parent = nullptr;
    m_children.clear();
    m_components.clear();
    if (Runtime::HasCurrent()) Runtime::Current().MarkVisualChange();
}

void Node::DontDestroyOnLoad() {
    Node* r = root();
    if (r != this) {
        Log::Warning("DontDestroyOnLoad only works for root nodes: " + m_name);
        return;
    }
    auto& persistent = Runtime::Current().scenes().persistentScene();
    if (m_scene == &persistent) return;
    // A detached node comes to life here, as it would in any scene.
    persistent.AddRoot(shared_from_this());
}

void Node::OnTransformChanged() {
    if (Runtime::HasCurrent()) Runtime::Current().MarkVisualChange();
}

}  // namespace platform
