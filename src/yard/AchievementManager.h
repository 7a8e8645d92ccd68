#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "framework/Singleton.h"
#include "platform/core/Signal.h"
#include "profile/AchievementProgress.h"
#include "yard/UserAchievements.h"

// Counts the progress every subsystem reports, keeps the achievement store, pays a claimed
// achievement's award once and tells the yard's badge whether something waits to be claimed.
// Reports made before Init are dropped, so start-up initialises it before the profile is loaded.
class AchievementManager : public Singleton<AchievementManager> {
    PLATFORM_COMPONENT(AchievementManager)
public:
    // The vocabulary lives with the progress call, below every reporter.
    using AchievementType = ::AchievementType;

    std::shared_ptr<UserAchievements> userAchievements{};
    bool inited{false};

    platform::Signal<std::shared_ptr<UserAchievementData>> onProgressUpdate;
    platform::Signal<> onReceiveReward;
    // True while some completed achievement is not claimed.
    platform::Signal<bool> OnStatusTipsChanged;
    // Every report once it is counted and stored, nested ones first: the timed event's feed.
    platform::Signal<AchievementType, int> onReport;

    // Reads the store (records of achievements configured since are appended) or builds one, and
    // makes this manager the receiver of AchievementProgress.
    void Init();
    // Appends a record for every configured achievement without one; does not save.
    void CreateDefault();

    void UpdateAchievement(AchievementType type, int value);
    // The type by its member name; a text that names none reports nothing.
    void UpdateAchievements(std::string_view strType, int value);
    void UpdateAchievement(const UserAchievementData& achi, int value);

    void RefreshStatus(bool hasNew);
    // Pays a completed, unclaimed achievement once.
    void ReceiveReward(UserAchievementData& userData);
    std::shared_ptr<UserAchievementData> GetUserAchievement(int id) const;
    void SaveUserAchievements();
    void ShowAchievement();
    void ResetAllAchievements();

    // The configuration's text for a type, and back.
    static std::string_view TypeName(AchievementType type);
    static std::optional<AchievementType> TypeFromName(std::string_view name);

protected:
    void OnDestroy() override;
};
