#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace platform {

// Work that completes on a later frame (scene and asset loads). Routines can co_await it.
class AsyncOperation {
public:
    enum class Status { Running, Succeeded, Failed };

    bool isDone() const { return m_status != Status::Running; }
    bool succeeded() const { return m_status == Status::Succeeded; }
    Status status() const { return m_status; }
    float progress() const { return m_progress; }
    void SetProgress(float p) { m_progress = p; }

    // Runs at completion, or at once when already complete.
    void OnCompleted(std::function<void()> callback);
    void Complete(bool success = true);

private:
    Status m_status{Status::Running};
    float m_progress{0};
    std::vector<std::function<void()>> m_callbacks;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace platform
