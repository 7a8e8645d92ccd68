#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Input.h"
#include "platform/core/Math.h"
#include "platform/core/SceneManager.h"

namespace platform {

class Component;
class ComponentWatcher;
class Node;

// The steps of one frame, in order.
enum class FramePhase {
    SceneLoads,  // asynchronous scene loads complete
    Input,       // the event system turns input into pointer and key events
    Update,      // Start for new components, then Update
    Routines,    // routines and delayed calls resume
    Tweens,
    LateUpdate,
    Render,      // only when a host wants a picture this frame
    EndOfFrame,  // routines waiting for the end of the frame (after drawing)
    Cleanup,     // deferred destroys
};

struct TimeState {
    double time{0};
    double unscaledTime{0};
    double realtimeSinceStartup{0};
    float deltaTime{0};
    float unscaledDeltaTime{0};
    float timeScale{1};
    float maximumDeltaTime{1.0f / 3.0f};
    long frameCount{0};
};

// Owns the frame loop, the scenes, this frame's input and the per-runtime services (routines,
// tweens, event system...). One runtime is current at a time; tests make one per fixture.
//
// Process-wide state (statics, singleton handles, event buses of the code above the platform)
// lives as long as the runtime it was made under, so that the next runtime starts as a fresh
// process would. Each owner registers its reset once, with `AddReset`, where the state is defined;
// a runtime that is destroyed unloads its scenes (their OnDestroy still sees the state), then runs
// every reset, then destroys its services. The application runs under one runtime at a time.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool HasCurrent();

    // Registers a reset run by every runtime's destruction, in registration order. Returns true,
    // so that a registration can initialise a constant at namespace scope.
    static bool AddReset(std::function<void()> reset);

    // Runs one frame of `unscaledDelta` seconds.
    void Tick(double unscaledDelta);

    SceneManager& scenes() { return *m_scenes; }
    Input& input() { return m_input; }
    const TimeState& time() const { return m_time; }
    void SetTimeScale(float scale) { m_time.timeScale = scale; }
    // The longest scaled frame step; a slower frame advances game time by this much only.
    void SetMaximumDeltaTime(float seconds) { m_time.maximumDeltaTime = seconds; }

    // The output's size in pixels; hosts set it.
    Vec2 screenSize() const { return m_screen; }
    void SetScreenSize(Vec2 pixels);
    // Whether this frame draws (the render phase runs only then).
    bool renderWanted() const { return m_renderWanted; }
    void SetRenderWanted(bool wanted) { m_renderWanted = wanted; }

    // Hooks run in registration order within their phase. Returns a token for RemovePhaseHook.
    int OnPhase(FramePhase phase, std::function<void()> hook);
    void RemovePhaseHook(int token);

    // A per-runtime service, created on first use with `T(Runtime&)` and destroyed with the
    // runtime (in reverse order of creation).
    template <class T>
    T& Service() {
        auto it = m_serviceIndex.find(typeid(T));
        if (it != m_serviceIndex.end()) return *static_cast<T*>(m_services[it->second].object);
        T* object = new T(*this);
        m_serviceIndex.emplace(typeid(T), m_services.size());
        m_services.push_back({object, [](void* p) { delete static_cast<T*>(p); }});
        return *object;
    }
    template <class T>
    T* FindService() {
        auto it = m_serviceIndex.find(typeid(T));
        return it == m_serviceIndex.end() ? nullptr : static_cast<T*>(m_services[it->second].object);
    }

    // Counts every visible change; a host redraws only when it moved.
    uint64_t visualVersion() const { return m_visualVersion; }
    void MarkVisualChange() { ++m_visualVersion; }

    void RequestQuit() { m_quitRequested = true; }
    bool quitRequested() const { return m_quitRequested; }

    // Watchers are told of every component that is disabled or destroyed, in registration order.
    void AddComponentWatcher(ComponentWatcher& watcher);
    void RemoveComponentWatcher(ComponentWatcher& watcher);

    // Life-cycle bookkeeping used by Node and Component.
    void RegisterLive(Component* component);
    void UnregisterLive(Component* component);
    void ComponentDestroyed(const Component& component);
    void ScheduleDestroy(Node* node);
    void ScheduleDestroy(Component* component);

private:
    struct ServiceEntry {
        void* object;
        void (*deleter)(void*);
    };
    struct Hook {
        int token;
        FramePhase phase;
        std::function<void()> fn;
    };

    void RunPhase(FramePhase phase);
    void RunUpdates();
    void RunLateUpdates();
    void RunDestroys();

    std::unique_ptr<SceneManager> m_scenes;
    Input m_input;
    TimeState m_time;
    Vec2 m_screen{1080, 1920};
    bool m_renderWanted{false};
    bool m_quitRequested{false};
    uint64_t m_visualVersion{1};
    std::vector<Hook> m_hooks;
    int m_nextHook{1};
    std::vector<ServiceEntry> m_services;
    std::unordered_map<std::type_index, size_t> m_serviceIndex;
    std::vector<std::weak_ptr<Component>> m_live;
    std::vector<ComponentWatcher*> m_watchers;
    std::vector<std::weak_ptr<Node>> m_destroyNodes;
    std::vector<std::weak_ptr<Component>> m_destroyComponents;
    Runtime* m_previous{nullptr};
};

// Frame time of the current runtime.
class Time {
public:
    static float deltaTime() { return Runtime::Current().time().deltaTime; }
    static float unscaledDeltaTime() { return Runtime::Current().time().unscaledDeltaTime; }
    static double time() { return Runtime::Current().time().time; }
    static double unscaledTime() { return Runtime::Current().time().unscaledTime; }
    static double realtimeSinceStartup() { return Runtime::Current().time().realtimeSinceStartup; }
    static long frameCount() { return Runtime::Current().time().frameCount; }
    static float timeScale() { return Runtime::Current().time().timeScale; }
    static void SetTimeScale(float scale) { Runtime::Current().SetTimeScale(scale); }
};

// The output's size in pixels.
class Screen {
public:
    static float width() { return Runtime::Current().screenSize().x; }
    static float height() { return Runtime::Current().screenSize().y; }
};

}  // namespace platform
