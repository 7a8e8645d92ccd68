/*
 * Drives routines and delayed calls from the runtime's frame phases. Start() stores a routine and
 * runs its first step; later ticks ask Ready() about its recorded wait and call Resume(), which
 * also wakes a parent when its child ends. Stopping only marks an entry, and Sweep() removes
 * marked and finished ones, sparing those in the middle of a step. Bodies and actions may call
 * back into the scheduler, so loops that run them work from a snapshot of ids and look each one up
 * again. The Component members at the end forward to the current runtime's scheduler.
 */
#include "platform/routine/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace platform {

namespace detail {

long CurrentFrame() {
    return Runtime::Current().time().frameCount;
}
double CurrentTime() {
    return Runtime::Current().time().time;
}
double CurrentRealTime() {
    return Runtime::Current().time().realtimeSinceStartup;
}

uint64_t StartChildRoutine(Component* owner, Routine child) {
    auto& scheduler = Runtime::Current().Service<RoutineScheduler>();
    RoutineHandle h = scheduler.Start(owner, std::move(child));
    // Start() returns a valid handle even if the routine ended in its first step, so only
    // IsRunning() tells whether there is something to wait for.
    return scheduler.IsRunning(h) ? h.id : 0;
}

}  // namespace detail

// Rethrows to learn the type, logs and swallows it. The coroutine then reaches its final
// suspension as after a normal return, so a waiting parent goes on.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::Error("routine ended by an unknown exception");
    }
}

RoutineScheduler::RoutineScheduler(Runtime& runtime) : m_runtime(runtime) {
    runtime.AddComponentWatcher(*this);
    m_hookRoutines = runtime.OnPhase(FramePhase::Routines, [this] {
        // Routines go before delayed calls, so a call a routine makes here with zero delay can
        // fire in the same frame.
        TickRoutines();
        TickDelayed();
    });
    m_hookEnd = runtime.OnPhase(FramePhase::EndOfFrame, [this] { TickEndOfFrame(); });
}

RoutineScheduler::~RoutineScheduler() {
    // The hooks capture `this`, so they must go before the scheduler does.
    m_runtime.RemovePhaseHook(m_hookRoutines);
    m_runtime.RemovePhaseHook(m_hookEnd);
    m_runtime.RemoveComponentWatcher(*this);
}

// Entries sit in a std::list, so the pointer stays good while others are added or removed, until
// this entry is swept.
RoutineScheduler::Entry* RoutineScheduler::Find(uint64_t id) {
    for (auto& e : m_entries)
        if (e.id == id) return &e;
    return nullptr;
}

const RoutineScheduler::Entry* RoutineScheduler::Find(uint64_t id) const {
    for (auto& e : m_entries)
        if (e.id == id) return &e;
    return nullptr;
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine, std::string name) {
    if (!routine.valid()) return {};
    // A refused routine is destroyed without running any of its body, and the caller gets an empty
    // handle.
    if (owner && (owner->IsDestroyed() || !owner->isActiveAndEnabled())) {
        Log::Warning("a routine was started on an inactive component and does not run");
        return {};
    }
    auto& entry = m_entries.emplace_back();
    entry.id = m_nextId++;
    entry.owner = owner;
    // Kept apart from the weak pointer, which looks the same when expired as when never set.
    entry.hasOwner = owner != nullptr;
    if (owner) entry.ownerAlive = owner->weak_from_this();
    entry.name = std::move(name);
    entry.routine = std::move(routine);
    auto& promise = entry.routine.handle().promise();
    promise.owner = owner;
    promise.id = entry.id;
    // Copied out before the first step, since the entry may already be swept when Resume()
    // returns.
    RoutineHandle handle{entry.id};
    Resume(entry);
    Sweep();
    return handle;
}

void RoutineScheduler::Resume(Entry& entry) {
    if (entry.stopped || entry.routine.done()) return;
    // The routine's body may destroy its own owner; the object stays valid until this step ends.
    auto keepOwner = entry.ownerAlive.lock();
    // Makes Sweep() spare this entry: destroying a coroutine while it executes is undefined. A
    // routine that stops itself therefore runs on to its next wait.
    entry.running = true;
    // Clears the old wait so that, during the step, the routine is not taken for one still
    // awaiting a child.
    entry.routine.handle().promise().wait = {};
    entry.routine.handle().resume();
    entry.running = false;
    if (entry.routine.done()) ResumeWaitersOn(entry.id);
}

// Ids are gathered first because resuming a waiter can change the list. A waiter that ends here
// wakes its own parent through Resume(), so a whole chain can unwind in one frame. Parents of a
// stopped child do not pass here; Ready() releases them at a later tick.
void RoutineScheduler::ResumeWaitersOn(uint64_t child) {
    // A routine awaiting a nested one goes on in the same frame the nested one ends.
    std::vector<uint64_t> waiters;
    for (auto& e : m_entries) {
        const auto& w = e.routine.handle().promise().wait;
        if (!e.running && !e.stopped && !e.routine.done() && w.kind == RoutineWait::Kind::Child &&
            w.child == child)
            waiters.push_back(e.id);
    }
    for (uint64_t id : waiters)
        if (Entry* e = Find(id)) Resume(*e);
}

// An owner is gone when freed or merely flagged destroyed while something still holds it.
// Ownerless routines are never gone.
bool RoutineScheduler::OwnerGone(const Entry& entry) const {
    if (!entry.hasOwner) return false;
    auto owner = entry.ownerAlive.lock();
    return !owner || owner->IsDestroyed();
}

bool RoutineScheduler::Ready(const Entry& e) const {
    const auto& w = e.routine.handle().promise().wait;
    const auto& t = m_runtime.time();
    switch (w.kind) {
        case RoutineWait::Kind::None:
            return true;
        case RoutineWait::Kind::NextFrame:
            return t.frameCount > w.frame;
        // TickEndOfFrame() resumes these without asking here.
        case RoutineWait::Kind::EndOfFrame:
            return false;
        case RoutineWait::Kind::Seconds:
            // Both tests matter: Seconds{0} has reached its time at once but still waits for the
            // next frame.
            return t.frameCount > w.frame && t.time >= w.until;
        case RoutineWait::Kind::RealSeconds:
            return t.frameCount > w.frame && t.realtimeSinceStartup >= w.until;
        case RoutineWait::Kind::Async:
            return w.op->isDone();
        case RoutineWait::Kind::Child: {
            const Entry* child = Find(w.child);
            // A child that is missing has ended or been stopped and swept, so the parent may go
            // on.
            return !child || child->stopped || child->routine.done();
        }
        case RoutineWait::Kind::Until:
            // The frame test comes first, so the condition is not called in the frame the wait
            // began.
            return t.frameCount > w.frame && (!w.condition || w.condition());
    }
    return true;
}

void RoutineScheduler::TickRoutines() {
    // Routines whose asynchronous operation completed go first, so what they publish (a load's
    // progress) is seen by the frame's other routines.
    std::vector<uint64_t> ids;
    ids.reserve(m_entries.size());
    for (auto& e : m_entries)
        if (!e.routine.done() && e.routine.handle().promise().wait.kind == RoutineWait::Kind::Async)
            ids.push_back(e.id);
    for (auto& e : m_entries)
        if (e.routine.done() || e.routine.handle().promise().wait.kind != RoutineWait::Kind::Async)
            ids.push_back(e.id);
    // Routines started during this loop are not in `ids`; they have had their first step in
    // Start() and wait for a later tick.
    for (uint64_t id : ids) {
        Entry* e = Find(id);
        if (!e || e->stopped || e->routine.done()) continue;
        if (OwnerGone(*e)) {
            e->stopped = true;
            continue;
        }
        // A parent woken by its child earlier in this loop may come up again; a new frame-based
        // wait carries the current frame and so is not ready.
        if (Ready(*e)) Resume(*e);
    }
    Sweep();
}

// The ids are fixed before any routine runs, so one that awaits EndOfFrame again during this pass
// waits for the next.
void RoutineScheduler::TickEndOfFrame() {
    std::vector<uint64_t> ids;
    for (auto& e : m_entries)
        if (!e.stopped && !e.routine.done() &&
            e.routine.handle().promise().wait.kind == RoutineWait::Kind::EndOfFrame)
            ids.push_back(e.id);
    for (uint64_t id : ids) {
        Entry* e = Find(id);
        if (!e || e->stopped || e->routine.done()) continue;
        if (OwnerGone(*e))
            e->stopped = true;
        else
            Resume(*e);
    }
    Sweep();
}

void RoutineScheduler::TickDelayed() {
    double now = m_runtime.time().time;
    std::vector<std::pair<double, uint64_t>> due;
    for (auto& d : m_delayed)
        if (!d.cancelled && d.due <= now) due.emplace_back(d.due, d.seq);
    // Earliest first, ties in the order they were requested: calls 1, 2 and 3 due at 2.0, 1.5 and
    // 1.5 run as 2, 3, 1. Calls added by an action wait for the next tick, even with zero delay.
    std::stable_sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (const auto& entry : due) {
        // Looked up again each time: an earlier action may have cancelled or added calls.
        const uint64_t seq = entry.second;
        auto it = std::find_if(m_delayed.begin(), m_delayed.end(), [seq](auto& d) { return d.seq == seq; });
        if (it == m_delayed.end() || it->cancelled) continue;
        // Marked before running, so IsInvoking() no longer counts this call inside its own action.
        it->cancelled = true;
        bool ownerGone = false;
        if (it->hasOwner) {
            auto alive = it->ownerAlive.lock();
            ownerGone = !alive || alive->IsDestroyed();
        }
        // Moved out because the action may call Invoke(), which can reallocate m_delayed and
        // invalidate `it`.
        auto action = std::move(it->action);
        if (!ownerGone && action) action();
    }
    std::erase_if(m_delayed, [](const Delayed& d) { return d.cancelled; });
}

void RoutineScheduler::Sweep() {
    // Erasing an entry destroys its coroutine frame and the locals in it.
    m_entries.remove_if([](const Entry& e) { return !e.running && (e.stopped || e.routine.done()); });
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    // An ended or empty handle finds no entry and does nothing.
    if (Entry* e = Find(handle.id)) e->stopped = true;
    Sweep();
}

// Stops every routine of the owner with that name. An empty name stops none, unlike
// CancelInvoke(), where it matches all.
void RoutineScheduler::Stop(const Component* owner, std::string_view name) {
    for (auto& e : m_entries)
        if (e.owner == owner && e.name == name && !name.empty()) e.stopped = true;
    Sweep();
}

void RoutineScheduler::StopAll(const Component* owner) {
    // A null owner stops nothing, so ownerless routines are left alone. Nested routines share
    // their parent's owner and stop with it.
    for (auto& e : m_entries)
        if (e.owner == owner && owner) e.stopped = true;
    Sweep();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Entry* e = Find(handle.id);
    // A routine suspended in a wait counts as running.
    return e && !e->stopped && !e->routine.done();
}

int RoutineScheduler::RunningCount() const {
    int n = 0;
    for (auto& e : m_entries)
        if (!e.stopped && !e.routine.done()) ++n;
    return n;
}

// Unlike Start(), this accepts an inactive owner. The due time is fixed now on the game clock: a
// delay of 2.5 at 10.0 is due at 12.5.
void RoutineScheduler::Invoke(Component* owner, std::string name, float delay, std::function<void()> action) {
    Delayed d;
    d.seq = m_nextSeq++;
    d.owner = owner;
    d.hasOwner = owner != nullptr;
    if (owner) d.ownerAlive = owner->weak_from_this();
    d.name = std::move(name);
    d.due = m_runtime.time().time + delay;
    d.action = std::move(action);
    m_delayed.push_back(std::move(d));
}

void RoutineScheduler::CancelInvoke(const Component* owner, std::string_view name) {
    // Only marks, because an action may cancel calls while TickDelayed() is working through them;
    // that function erases them later.
    for (auto& d : m_delayed)
        if (d.owner == owner && (name.empty() || d.name == name)) d.cancelled = true;
}

bool RoutineScheduler::IsInvoking(const Component* owner, std::string_view name) const {
    for (auto& d : m_delayed)
        if (!d.cancelled && d.owner == owner && (name.empty() || d.name == name)) return true;
    return false;
}

void RoutineScheduler::ForgetOwner(const Component* owner) {
    StopAll(owner);
    CancelInvoke(owner, {});
}

// Delayed calls are left in place and still fire while the component is disabled.
void RoutineScheduler::OnComponentDisabled(const Component& component) {
    StopAll(&component);
}

void RoutineScheduler::OnComponentDestroyed(const Component& component) {
    ForgetOwner(&component);
}

// --- the routine members of Component: kept with the scheduler they drive, so that core does not
// depend on routines ---------------------------------------------------------------------------

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
    return Runtime::Current().Service<RoutineScheduler>().Start(this, std::move(routine), std::move(name));
}

void Component::StopRoutine(RoutineHandle routine) {
    // Without a scheduler there is nothing to stop, so a null result is simply ignored, as in the
    // other stopping and cancelling members.
    if (auto* s = Runtime::Current().FindService<RoutineScheduler>()) s->Stop(routine);
}

void Component::StopRoutine(std::string_view name) {
    if (auto* s = Runtime::Current().FindService<RoutineScheduler>()) s->Stop(this, name);
}

void Component::StopAllRoutines() {
    if (auto* s = Runtime::Current().FindService<RoutineScheduler>()) s->StopAll(this);
}

void Component::Invoke(std::string name, float delay, std::function<void()> action) {
    Runtime::Current().Service<RoutineScheduler>().Invoke(this, std::move(name), delay, std::move(action));
}

void Component::CancelInvoke(std::string_view name) {
    if (auto* s = Runtime::Current().FindService<RoutineScheduler>()) s->CancelInvoke(this, name);
}

void Component::CancelInvoke() {
    // The empty name matches every delayed call of this component.
    if (auto* s = Runtime::Current().FindService<RoutineScheduler>()) s->CancelInvoke(this, {});
}

bool Component::IsInvoking(std::string_view name) const {
    auto* s = Runtime::Current().FindService<RoutineScheduler>();
    return s && s->IsInvoking(this, name);
}

}  // namespace platform
