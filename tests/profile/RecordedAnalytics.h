#pragma once

#include <memory>

#include "profile/ManualHostedAnalytics.h"
#include "profile/RecordingPlatformAnalytics.h"
#include "profile/ZorvicStatisticsManager.h"

namespace app::test {

// Starts the analytics front over a recording engine service whose steps complete at once: the
// events sent from then on are kept in the state returned.
inline std::shared_ptr<RecordingPlatformAnalytics::State> RecordAnalytics() {
    auto state = std::make_shared<RecordingPlatformAnalytics::State>();
    state->completeAtOnce = true;
    ZorvicStatisticsManager::SetInstance(std::make_unique<ZorvicStatisticsManager>(
        std::make_unique<RecordingPlatformAnalytics>(state), std::make_shared<ManualHostedAnalytics>()));
    ZorvicStatisticsManager::Instance().Init();
    return state;
}

}  // namespace app::test
