#pragma once

#include <functional>
#include <memory>

#include "profile/RecordedAnalytics.h"
#include "yard/AchievementManager.h"

namespace app::test {

// Screens' fixtures: the analytics front records into `analytics` (see RecordAnalytics) and the
// achievement manager is initialised with every report handed to `onReport`.
inline void RecordAnalyticsAndProgress(
    std::shared_ptr<RecordingPlatformAnalytics::State>& analytics,
    std::function<void(AchievementManager::AchievementType, int)> onReport) {
    analytics = RecordAnalytics();
    AchievementManager::Instance()->Init();
    AchievementManager::Instance()->onReport.Connect(std::move(onReport));
}

}  // namespace app::test
