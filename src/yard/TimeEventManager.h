#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "data/DataTimeEvent.h"
#include "framework/Singleton.h"
#include "platform/core/Signal.h"
#include "platform/core/SignalToken.h"
#include "yard/AchievementManager.h"
#include "yard/UserTimeEvent.h"

// Holds the user's state of the one timed event open now, counts the progress reports the
// achievement manager passes on while the event counts, and pays claimed tasks and milestone gifts.
// The store exists only while an event is held.
class TimeEventManager : public Singleton<TimeEventManager> {
    PLATFORM_COMPONENT(TimeEventManager)
public:
    using AchievementType = AchievementManager::AchievementType;
    static constexpr int DAILY_EVENT_TYPE{2};

    // One gift of the track: the claimed-task count that opens it, its award id and its count.
    struct Milestone {
        int achieveCount{0};
        int reward{0};
        int rewardCount{0};
    };

    std::shared_ptr<UserTimeEvent> userEvent{};
    bool inited{false};
    // The popup is due: set when the store is made and at a start on a new day.
    bool firstDisplayToday{false};

    platform::Signal<std::shared_ptr<UserTimeEventItem>> onProgressUpdate;
    platform::Signal<> onReceiveReward;
    // True while some completed task is not claimed.
    platform::Signal<bool> OnStatusTipsChanged;

    // Reads the store (or makes one for the event open now) and listens to the achievements.
    void Init();
    // The progress window: an event is held and start < now < end.
    bool IsEventActivity() const;

    void UpdateEventItem(AchievementType type, int value);
    // The type by its member name, while now is before the end; other texts report nothing.
    void UpdateEventItem(std::string_view strType, int value);
    void UpdateEventItem(const UserTimeEventItem& item, int value);

    // Claims a completed, unclaimed task once.
    void ReceiveReward(UserTimeEventItem& userData);
    // Takes milestone gift `index` once it is open and not yet taken.
    void ReceiveGiftReward(int index);
    void RefreshStatus(bool hasNew);
    std::shared_ptr<UserTimeEventItem> GetUserEventItem(int eid) const;
    void SaveUserEvent();
    void ResetAllEventItems();

    // The gift track of an event: its three lists side by side; lists of unequal length give the
    // shortest (logged).
    static std::vector<Milestone> Milestones(const DataTimeEvent& event);

protected:
    void OnDestroy() override;

private:
    void LoadUserEvent();
    void CreateDefault();
    // Every task of the event gets a record and every milestone a flag; nothing is saved.
    void CompleteRecords(const DataTimeEvent& event);
    bool Complete(const UserTimeEventItem& record) const;

    platform::SignalToken m_reportToken{};
};
