#pragma once

#include <memory>

#include "yard/AchievementItem.h"

struct DataTimeEventItem;
struct UserTimeEventItem;

// A task row of the timed event: an achievement row over the event's task, with the daily mark.
class TimeEventItem : public AchievementItem {
    PLATFORM_COMPONENT(TimeEventItem)
public:
    // --- set in the item template ----------------------------------------------------------------
    platform::Ref<platform::Node> dailyMission{};

    // --- state -----------------------------------------------------------------------------------
    std::shared_ptr<UserTimeEventItem> eventUserData{};
    std::shared_ptr<DataTimeEventItem> eventConfig{};

    void Init(const std::shared_ptr<UserTimeEventItem>& record);
    void UpdateInfo() override;
    void UpdateProgress(const std::shared_ptr<UserTimeEventItem>& record);
    void OnClick() override;

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::SignalToken m_eventToken{};
};
