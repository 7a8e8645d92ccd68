#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ComponentWatcher.h"
#include "platform/routine/Routine.h"

namespace platform {

class Component;
class Runtime;

// Runs the routines and named delayed calls of one runtime. Routines resume in the Routines phase
// (EndOfFrame waits in the EndOfFrame phase, after drawing); delayed calls fire in the Routines
// phase once their time has come. Both end with their owner: routines when it is disabled or
// destroyed, delayed calls when it is destroyed.
class RoutineScheduler : public ComponentWatcher {
public:
    explicit RoutineScheduler(Runtime& runtime);
    ~RoutineScheduler() override;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // `owner` may be null for a routine that belongs to nobody.
    RoutineHandle Start(Component* owner, Routine routine, std::string name = {});
    void Stop(RoutineHandle handle);
    void Stop(const Component* owner, std::string_view name);
    void StopAll(const Component* owner);
    bool IsRunning(RoutineHandle handle) const;
    int RunningCount() const;

    void Invoke(Component* owner, std::string name, float delay, std::function<void()> action);
    // An empty name cancels every delayed call of the owner.
    void CancelInvoke(const Component* owner, std::string_view name);
    bool IsInvoking(const Component* owner, std::string_view name) const;

    // Drops everything the owner had (it is being destroyed).
    void ForgetOwner(const Component* owner);

    void OnComponentDisabled(const Component& component) override;
    void OnComponentDestroyed(const Component& component) override;

private:
    struct Entry {
        uint64_t id{0};
        Component* owner{nullptr};
        std::weak_ptr<Component> ownerAlive;
        bool hasOwner{false};
        std::string name;
        Routine routine;
        bool stopped{false};
        bool running{false};
    };
    struct Delayed {
        uint64_t seq{0};
        Component* owner{nullptr};
        std::weak_ptr<Component> ownerAlive;
        bool hasOwner{false};
        std::string name;
        double due{0};
        std::function<void()> action;
        bool cancelled{false};
    };

    Entry* Find(uint64_t id);
    const Entry* Find(uint64_t id) const;
    void Resume(Entry& entry);
    void ResumeWaitersOn(uint64_t child);
    bool OwnerGone(const Entry& entry) const;
    bool Ready(const Entry& entry) const;
    void TickRoutines();
    void TickEndOfFrame();
    void TickDelayed();
    void Sweep();

    Runtime& m_runtime;
    std::list<Entry> m_entries;
    std::vector<Delayed> m_delayed;
    uint64_t m_nextId{1};
    uint64_t m_nextSeq{1};
    int m_hookRoutines{0};
    int m_hookEnd{0};
};

}  // namespace platform
