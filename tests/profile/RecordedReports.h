#pragma once

#include <functional>
#include <memory>

#include "profile/ManualHostedAnalytics.h"
#include "profile/RecordingPlatformAnalytics.h"
#include "profile/ZorvicStatisticsManager.h"
#include "yard/AchievementManager.h"

namespace app::test {

// Screens' fixtures: the analytics front sends to `analytics` (its platform link ready at once)
// and the achievement manager is initialised with every report handed to `onReport`.
inline void RecordAnalyticsAndProgress(
    const std::shared_ptr<RecordingPlatformAnalytics::State>& analytics,
    std::function<void(AchievementManager::AchievementType, int)> onReport) {
    analytics->completeAtOnce = true;
    ZorvicStatisticsManager::SetInstance(std::make_unique<ZorvicStatisticsManager>(
        std::make_unique<RecordingPlatformAnalytics>(analytics), std::make_shared<ManualHostedAnalytics>()));
    ZorvicStatisticsManager::Instance().Init();
    AchievementManager::Instance()->Init();
    AchievementManager::Instance()->onReport.Connect(std::move(onReport));
}

}  // namespace app::test
