#pragma once

#include <functional>
#include <memory>

namespace platform {

// Answers of asynchronous services reach the main thread through the runtime's queue. Work posted
// through this object is dropped when the object is gone by the time the queue runs, so a late
// answer never calls into a destroyed service. Post may be called from any thread while the
// owner is alive.
class MainThreadDelivery {
public:
    MainThreadDelivery() = default;
    MainThreadDelivery(const MainThreadDelivery&) = delete;
    MainThreadDelivery& operator=(const MainThreadDelivery&) = delete;

    using Poster = std::function<void(std::function<void()> work)>;

    void Post(std::function<void()> work) const;
    // Posts like Post, and may be kept and called after the owner is gone (it then drops the
    // work): for answers that come back through other objects' callbacks.
    Poster Detached() const;

private:
    std::shared_ptr<bool> m_alive{std::make_shared<bool>(true)};
};

}  // namespace platform
