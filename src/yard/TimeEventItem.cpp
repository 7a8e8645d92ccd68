/*
 * Binds one task record of the timed event to an achievement row. Init keeps the record and its
 * config and draws them, and while the row is enabled the manager's progress signal redraws it. A
 * tap passes the record to the manager, which decides whether it may be claimed.
 */
#include "yard/TimeEventItem.h"

#include <string>

#include "data/DataTimeEventItem.h"
#include "data/FString.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "yard/TimeEventManager.h"
#include "yard/UserTimeEventItem.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(TimeEventItem);

void TimeEventItem::VisitFields(FieldVisitor& v) {
    AchievementItem::VisitFields(v);
    v.Field("dailyMission", dailyMission);
}

void TimeEventItem::OnEnable() {
    m_eventToken =
        TimeEventManager::Instance()->onProgressUpdate.Connect(this, &TimeEventItem::UpdateProgress);
}

void TimeEventItem::OnDisable() {
    // Asked first so that a teardown does not reach for a manager that is already gone.
    if (TimeEventManager::IsInstantiated())
        TimeEventManager::Instance()->onProgressUpdate.Disconnect(m_eventToken);
}

void TimeEventItem::Init(const std::shared_ptr<UserTimeEventItem>& record) {
    eventUserData = record;
    eventConfig = record ? record->Data() : nullptr;
    UpdateInfo();
    if (record)
        node()->SetName(
            FString::Format("ACHI_{0}_{1}", record->id, eventConfig ? eventConfig->type : std::string{}));
}

void TimeEventItem::UpdateProgress(const std::shared_ptr<UserTimeEventItem>& record) {
    // Compared by pointer: the signal goes out for any task, and the manager raises it with the
    // record it holds.
    if (record && record == eventUserData) UpdateInfo();
}

void TimeEventItem::UpdateInfo() {
    if (!eventUserData) return;
    const auto& row = eventConfig;
    // Without a config row the progress is still shown, against a target of 0.
    if (row)
        Display(eventUserData->progress, row->value, eventUserData->gotReward, row->title,
                row->imageRewardLock, row->imageRewardUnlock);
    else
        Display(eventUserData->progress, 0, eventUserData->gotReward, {}, {}, {});
    if (dailyMission) dailyMission->SetActive(row && row->eventType == TimeEventManager::DAILY_EVENT_TYPE);
}

void TimeEventItem::OnClick() {
    if (eventUserData) TimeEventManager::Instance()->ReceiveReward(*eventUserData);
}
