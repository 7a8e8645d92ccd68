/*
 * Owns a scene's root nodes through shared pointers, links each one back to the scene, and
 * destroys them when the scene is cleared or ends.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/Node.h"

namespace platform {

Scene::~Scene() {
    Clear();
}

Node* Scene::FindRoot(std::string_view name) const {
    for (auto& root : m_roots)
        if (root->name() == name && !root->IsDestroyed()) return root.get();
    return nullptr;
}

Node* Scene::AddRoot(std::shared_ptr<Node> node) {
    Node* raw = node.get();
    if (raw->parent() || raw->m_scene) raw->DetachFromParent();
    // The link and the list entry come before activation, so hooks run by it find the node in
    // place.
    raw->m_scene = this;
    m_roots.push_back(std::move(node));
    raw->UpdateActiveInHierarchy(true);
    raw->OnTransformChanged();
    return raw;
}

std::shared_ptr<Node> Scene::RemoveRoot(Node* node) {
    auto it = std::find_if(m_roots.begin(), m_roots.end(), [node](auto& r) { return r.get() == node; });
    if (it == m_roots.end()) return nullptr;
    auto kept = *it;
    m_roots.erase(it);
    node->m_scene = nullptr;
    return kept;
}

void Scene::Clear() {
    // Walks a copy, since destroying a root may change m_roots.
    auto roots = m_roots;
    for (auto& root : roots) root->DestroyImmediate();
    m_roots.clear();
}

}  // namespace platform
