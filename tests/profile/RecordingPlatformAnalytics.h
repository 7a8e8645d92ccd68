#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/AsyncOperation.h"
#include "profile/PlatformAnalyticsService.h"

namespace app::test {

// The engine's analytics service under the test's control: its two steps complete when the test
// says, and every event is kept with its typed parameters.
class RecordingPlatformAnalytics : public PlatformAnalyticsService {
public:
    struct Event {
        std::string name;
        AnalyticsDictionary params;
    };
    // What the test sees of the service once it is handed to the front.
    struct State {
        platform::AsyncOperationPtr services;
        platform::AsyncOperationPtr consents;
        std::vector<Event> events;
        // When set, both steps complete successfully as soon as they are asked for.
        bool completeAtOnce{false};
    };

    explicit RecordingPlatformAnalytics(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    platform::AsyncOperationPtr InitializeServices() override { return Step(m_state->services); }
    platform::AsyncOperationPtr CheckForRequiredConsents() override { return Step(m_state->consents); }
    void CustomEvent(std::string_view name, const AnalyticsDictionary& parameters) override {
        m_state->events.push_back({std::string(name), parameters});
    }

private:
    platform::AsyncOperationPtr Step(platform::AsyncOperationPtr& slot) {
        slot = std::make_shared<platform::AsyncOperation>();
        if (m_state->completeAtOnce) slot->Complete(true);
        return slot;
    }

    std::shared_ptr<State> m_state;
};

}  // namespace app::test
