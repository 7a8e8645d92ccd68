#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Node;
class RectTransform;
class Routine;
class FieldVisitor;
struct RoutineHandle;

// Behaviour attached to a node. The runtime calls the hooks in this order:
//   Awake      once, when the node is first active in the hierarchy (or at once when added to one)
//   OnEnable   each time the component becomes active and enabled
//   Start      once, before the first Update it receives
//   Update     every frame while active and enabled
//   LateUpdate every frame after routines and tweens have run
//   OnDisable  each time it stops being active and enabled (also before destruction)
//   OnDestroy  once, when it or its node is destroyed (only if Awake ran)
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node* node() const { return m_node; }
    RectTransform& rectTransform() const;

    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool IsDestroyed() const { return m_destroyed; }
    // Removes this component at the end of the frame.
    void Destroy();

    // Defined in Node.h.
    template <class T>
    T* GetComponent() const;

    // The class name used by templates and diagnostics.
    virtual std::string_view TypeName() const { return "Component"; }
    // Reads and writes the settings a template gives this component (see docs/templates.md).
    virtual void VisitFields(FieldVisitor&) {}

    // --- routines and delayed calls owned by this component -----------------------------------
    // Defined with the RoutineScheduler (platform/routine), which ends them with their owner.
    // Starts `routine` now: it runs up to its first wait before this returns.
    RoutineHandle StartRoutine(Routine routine, std::string name = {});
    void StopRoutine(RoutineHandle routine);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    // A named call after `delay` seconds of scaled time; repeated calls of one name are all kept.
    void Invoke(std::string name, float delay, std::function<void()> action);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class Runtime;

    void RunAwake();
    void RunEnable();
    void RunDisable();
    void RunDestroy();
    void RunStart();

    Node* m_node{nullptr};
    bool m_enabled{true};
    bool m_awoken{false};
    bool m_live{false};  // OnEnable ran and OnDisable has not
    bool m_started{false};
    bool m_destroyed{false};
    bool m_pendingDestroy{false};
    // Where the runtime keeps this component among the live ones, so leaving is not a search.
    size_t m_liveSlot{static_cast<size_t>(-1)};
};

}  // namespace platform
