/*
 * Loads, unloads and searches scenes, with the persistent scene held apart from the list that
 * loads replace. Immediate and asynchronous loads both end in DoLoad, which lists an empty scene
 * and has the builder fill it; asynchronous ones first wait in m_pending for ProcessPendingLoads.
 * The active scene is a bare pointer, so UnloadScene moves it on when that scene goes.
 */
#include "platform/core/SceneManager.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Node.h"

namespace platform {

SceneManager::SceneManager() : m_persistent(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneManager::~SceneManager() {
    UnloadAll();
}

void SceneManager::UnloadAll() {
    m_pending.clear();
    // Scenes first, then the persistent nodes (managers outlive the panels that use them).
    while (!m_scenes.empty()) UnloadScene(m_scenes.back().get());
    m_active = nullptr;
    m_persistent->Clear();
}

Scene* SceneManager::GetScene(std::string_view name) const {
    for (auto& s : m_scenes)
        if (s->name() == name) return s.get();
    return nullptr;
}

Scene* SceneManager::CreateScene(std::string name) {
    m_scenes.push_back(std::make_unique<Scene>(std::move(name)));
    Scene* scene = m_scenes.back().get();
    if (!m_active) m_active = scene;
    return scene;
}

void SceneManager::UnloadScene(Scene* scene) {
    auto it = std::find_if(m_scenes.begin(), m_scenes.end(), [scene](auto& s) { return s.get() == scene; });
    if (it == m_scenes.end()) return;
    // Leaves the list and stops being active before its nodes are destroyed, so their hooks no
    // longer find it by name or path. A pointer that is not in the list, such as the persistent
    // scene, was ignored above.
    auto owned = std::move(*it);
    m_scenes.erase(it);
    if (m_active == scene) m_active = m_scenes.empty() ? nullptr : m_scenes.front().get();
    owned->Clear();
}

bool SceneManager::DoLoad(const std::string& name, LoadSceneMode mode) {
    auto scene = std::make_unique<Scene>(name);
    Scene* raw = scene.get();
    if (mode == LoadSceneMode::Single) {
        while (!m_scenes.empty()) UnloadScene(m_scenes.back().get());
    }
    // Listed before the builder runs, so code run while building can look it up. If building fails
    // it is unloaded again, but scenes already unloaded for a Single load do not come back.
    m_scenes.push_back(std::move(scene));
    if (mode == LoadSceneMode::Single || !m_active) m_active = raw;
    if (!m_builder || !m_builder(name, *raw)) {
        Log::Error("scene " + name + " could not be loaded");
        UnloadScene(raw);
        return false;
    }
    if (onSceneLoaded) onSceneLoaded(*raw);
    return true;
}

bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    return DoLoad(name, mode);
}

AsyncOperationPtr SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    m_pending.push_back({name, mode, op, 0});
    return op;
}

void SceneManager::ProcessPendingLoads() {
    if (m_pending.empty()) return;
    // A load requested while these complete goes into the emptied member and waits for the next
    // call.
    auto pending = std::move(m_pending);
    m_pending.clear();
    for (auto& p : pending) {
        // Requested in an earlier frame: complete now.
        bool ok = DoLoad(p.name, p.mode);
        p.op->Complete(ok);
    }
}

Node* SceneManager::FindNode(std::string_view path) const {
    if (path.starts_with('/')) path.remove_prefix(1);
    size_t slash = path.find('/');
    // "/Canvas/Main/Title" splits into the root name "Canvas" and the rest "Main/Title"; for
    // "Canvas" alone the rest is empty and the root itself is the result.
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    auto search = [&](const Scene& scene) -> Node* {
        for (auto& root : scene.roots()) {
            if (root->name() != first || !root->activeInHierarchy() || root->IsDestroyed()) continue;
            Node* found = rest.empty() ? root.get() : root->Find(rest);
            // Roots may share a name, so a miss or an inactive match moves on to the next root.
            if (found && found->activeInHierarchy()) return found;
        }
        return nullptr;
    };
    for (auto& scene : m_scenes)
        if (Node* n = search(*scene)) return n;
    return search(*m_persistent);
}

}  // namespace platform
