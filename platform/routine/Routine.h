/*
 * Defines the coroutine type for routines and the waits they can co_await. The promise's
 * await_transform overloads turn each wait into an awaiter, which on suspension stores a
 * RoutineWait in the promise; the scheduler reads that record to decide when to resume. Routine
 * itself owns the coroutine frame and destroys it, so it can be moved but not copied. The
 * functions declared in detail supply the clock and start nested routines, which keeps the
 * scheduler out of this header.
 */
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "platform/core/AsyncOperation.h"

namespace platform {

class Component;

// Waits a routine can co_await.
struct NextFrame {};
struct EndOfFrame {};
// Scaled game time.
struct Seconds {
    float seconds{0};
};
// Unscaled time (virtual in the headless host).
struct RealSeconds {
    float seconds{0};
};
// The condition is polled in the Routines phase, first in the frame after the wait began; an empty
// one counts as met.
struct WaitUntil {
    std::function<bool()> condition;
};

// What a suspended routine is waiting for.
struct RoutineWait {
    enum class Kind { None, NextFrame, EndOfFrame, Seconds, RealSeconds, Async, Child, Until };
    Kind kind{Kind::None};
    // Compared with a strict "greater than", so a frame-based wait cannot end in the frame it
    // began.
    long frame{0};         // frame in which it suspended
    // An absolute time, not a duration: Seconds{0.5f} awaited at 10.0 stores 10.5.
    double until{0};       // for Seconds / RealSeconds
    AsyncOperationPtr op;  // for Async
    // An id instead of a pointer, because the child's entry may be removed before its parent looks
    // again.
    uint64_t child{0};     // for Child
    std::function<bool()> condition;
};

// Identifies a started routine; stays valid (and harmless) after it ends.
struct RoutineHandle {
    // Zero means no routine; the scheduler numbers from 1.
    uint64_t id{0};
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// A C++20 coroutine run by the runtime's RoutineScheduler, resumed on later frames:
//
//     Routine Panel::CR_Fade() { co_await Seconds{0.5f}; ... co_await NextFrame{}; }
//     StartRoutine(CR_Fade());
//
// A routine does nothing until started; starting runs it at once up to its first wait.
class Routine {
public:
    // Lives inside the coroutine frame. Since it declares await_transform, awaiting a type without
    // a matching overload does not compile.
    struct promise_type {
        RoutineWait wait;
        // Filled in by the scheduler before the first resume, and handed on to nested routines.
        Component* owner{nullptr};
        uint64_t id{0};

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        // Holds the body back until the scheduler has registered the routine and set owner and id.
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Keeps the finished frame alive so done() can still be asked; without this suspension the
        // frame would free itself and leave the handle dangling.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        auto await_transform(NextFrame);
        auto await_transform(EndOfFrame);
        auto await_transform(Seconds s);
        auto await_transform(RealSeconds s);
        auto await_transform(WaitUntil w);
        auto await_transform(AsyncOperationPtr op);
        auto await_transform(Routine&& child);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_handle(h) {}
    // Emptying the source leaves one owner, so the frame is destroyed once.
    Routine(Routine&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            m_handle = std::exchange(o.m_handle, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(m_handle); }
    // An empty routine counts as done.
    bool done() const { return !m_handle || m_handle.done(); }
    Handle handle() const { return m_handle; }

private:
    // Destroying the frame also runs the destructors of the body's live locals. The coroutine must
    // be suspended at that moment.
    void Reset() {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }
    Handle m_handle;
};

namespace detail {

long CurrentFrame();
double CurrentTime();
double CurrentRealTime();
// Starts `child` under the same owner; returns its id, or 0 when it already finished.
uint64_t StartChildRoutine(Component* owner, Routine child);

// Suspends unconditionally; the record was already computed when the co_await expression was
// evaluated.
struct SetWait {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

struct AwaitAsync {
    AsyncOperationPtr op;
    // A null or finished operation lets the routine go on without suspending, so a stored Async
    // wait has a non-null op.
    bool await_ready() const noexcept { return !op || op->isDone(); }
    void await_suspend(Routine::Handle h) noexcept {
        h.promise().wait = RoutineWait{RoutineWait::Kind::Async, CurrentFrame(), 0, op, 0, {}};
    }
    void await_resume() const noexcept {}
};

struct AwaitChild {
    Routine child;
    bool await_ready() const noexcept { return !child.valid(); }
    // The child runs to its first wait inside this call, while the parent is suspended. Returning
    // false resumes the parent at once, when the child has already finished or was refused;
    // otherwise the parent records the child's id.
    bool await_suspend(Routine::Handle h) {
        uint64_t id = StartChildRoutine(h.promise().owner, std::move(child));
        if (id == 0) return false;
        h.promise().wait = RoutineWait{RoutineWait::Kind::Child, CurrentFrame(), 0, nullptr, id, {}};
        return true;
    }
    void await_resume() const noexcept {}
};

}  // namespace detail

// Awaited in frame 7, this is ready from frame 8.
inline auto Routine::promise_type::await_transform(NextFrame) {
    return detail::SetWait{{RoutineWait::Kind::NextFrame, detail::CurrentFrame(), 0, nullptr, 0, {}}};
}
inline auto Routine::promise_type::await_transform(EndOfFrame) {
    return detail::SetWait{{RoutineWait::Kind::EndOfFrame, detail::CurrentFrame(), 0, nullptr, 0, {}}};
}
inline auto Routine::promise_type::await_transform(Seconds s) {
    return detail::SetWait{{RoutineWait::Kind::Seconds,
                            detail::CurrentFrame(),
                            detail::CurrentTime() + s.seconds,
                            nullptr,
                            0,
                            {}}};
}
inline auto Routine::promise_type::await_transform(RealSeconds s) {
    return detail::SetWait{{RoutineWait::Kind::RealSeconds,
                            detail::CurrentFrame(),
                            detail::CurrentRealTime() + s.seconds,
                            nullptr,
                            0,
                            {}}};
}
inline auto Routine::promise_type::await_transform(WaitUntil w) {
    return detail::SetWait{
        {RoutineWait::Kind::Until, detail::CurrentFrame(), 0, nullptr, 0, std::move(w.condition)}};
}
inline auto Routine::promise_type::await_transform(AsyncOperationPtr op) {
    return detail::AwaitAsync{std::move(op)};
}
inline auto Routine::promise_type::await_transform(Routine&& child) {
    // Takes the frame over, leaving the caller's Routine empty.
    return detail::AwaitChild{std::move(child)};
}

}  // namespace platform
