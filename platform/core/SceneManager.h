#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/AsyncOperation.h"
#include "platform/core/Scene.h"

namespace platform {

class Node;

enum class LoadSceneMode { Single, Additive };

// The loaded scenes, the one that survives scene loads, and scene loading. What a scene contains
// comes from a builder (the asset layer reads scene files).
class SceneManager {
public:
    // Fills `scene` for `name`; false when there is no such scene.
    using Builder = std::function<bool(const std::string& name, Scene& scene)>;

    SceneManager();
    ~SceneManager();

    void SetBuilder(Builder builder) { m_builder = std::move(builder); }

    Scene* activeScene() const { return m_active; }
    void SetActiveScene(Scene* scene) { m_active = scene; }
    // Keeps nodes alive across scene loads.
    Scene& persistentScene() { return *m_persistent; }
    const std::vector<std::unique_ptr<Scene>>& loadedScenes() const { return m_scenes; }
    Scene* GetScene(std::string_view name) const;
    // An empty scene, made active when it is the first.
    Scene* CreateScene(std::string name);

    // Loads now. False (and a logged error) when the scene is unknown.
    bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Completes on a later frame.
    AsyncOperationPtr LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    void UnloadScene(Scene* scene);
    // Destroys the nodes of every scene, the persistent ones last.
    void UnloadAll();

    // Path from a root ("Canvas/Main") over every loaded scene; active nodes only.
    Node* FindNode(std::string_view path) const;

    std::function<void(Scene&)> onSceneLoaded;

    // Completes pending asynchronous loads; called by the runtime at the start of a frame.
    void ProcessPendingLoads();

private:
    struct Pending {
        std::string name;
        LoadSceneMode mode;
        AsyncOperationPtr op;
        int framesWaited{0};
    };

    bool DoLoad(const std::string& name, LoadSceneMode mode);

    Builder m_builder;
    std::unique_ptr<Scene> m_persistent;
    std::vector<std::unique_ptr<Scene>> m_scenes;
    Scene* m_active{nullptr};
    std::vector<Pending> m_pending;
};

}  // namespace platform
