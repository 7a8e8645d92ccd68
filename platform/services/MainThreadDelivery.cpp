/*
 * A weak reference to the owner's flag travels with the work and is tested both when posting and
 * on the main thread.
 */
#include "platform/services/MainThreadDelivery.h"

#include "platform/core/MainThread.h"

namespace platform {

void MainThreadDelivery::Post(std::function<void()> work) const {
    Detached()(std::move(work));
}

MainThreadDelivery::Poster MainThreadDelivery::Detached() const {
    return [alive = std::weak_ptr<bool>(m_alive)](std::function<void()> work) {
        if (alive.expired()) return;
        MainThread::Post([alive, work = std::move(work)] {
            // The owner may have been destroyed while the work was queued.
            if (alive.lock() && work) work();
        });
    };
}

}  // namespace platform
