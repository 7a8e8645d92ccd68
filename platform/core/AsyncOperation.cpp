/*
 * Holds callbacks until the operation completes, runs each once, and runs those registered later
 * at once.
 */
#include "platform/core/AsyncOperation.h"

namespace platform {

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (isDone()) {
        callback();
        return;
    }
    m_callbacks.push_back(std::move(callback));
}

void AsyncOperation::Complete(bool success) {
    if (isDone()) return;
    m_status = success ? Status::Succeeded : Status::Failed;
    m_progress = 1;
    // Moved to a local first, so the loop does not depend on the member list while callbacks run.
    auto callbacks = std::move(m_callbacks);
    m_callbacks.clear();
    for (auto& callback : callbacks) callback();
}

}  // namespace platform
