#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"

namespace platform::testing {

// Writes "label:Hook" into a shared journal for every life-cycle hook, then runs the action set for
// that hook (if any), so a test can both watch the order and act from inside a hook.
class HookRecorder : public Component {
public:
    HookRecorder(std::vector<std::string>* journal, std::string label)
        : m_journal(journal), m_label(std::move(label)) {}

    const std::string& label() const { return m_label; }

    std::function<void()> onAwake;
    std::function<void()> onEnable;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onLateUpdate;
    std::function<void()> onDisable;
    std::function<void()> onDestroy;

protected:
    void Awake() override { Record("Awake", onAwake); }
    void OnEnable() override { Record("OnEnable", onEnable); }
    void Start() override { Record("Start", onStart); }
    void Update() override { Record("Update", onUpdate); }
    void LateUpdate() override { Record("LateUpdate", onLateUpdate); }
    void OnDisable() override { Record("OnDisable", onDisable); }
    void OnDestroy() override { Record("OnDestroy", onDestroy); }

private:
    void Record(const char* hook, const std::function<void()>& action) {
        if (m_journal) m_journal->push_back(m_label + ":" + hook);
        // A copy, so an action may replace or clear itself.
        if (auto run = action) run();
    }

    std::vector<std::string>* m_journal{nullptr};
    std::string m_label;
};

// Returns the journal so far and empties it.
inline std::vector<std::string> Take(std::vector<std::string>& journal) {
    return std::exchange(journal, {});
}

}  // namespace platform::testing
