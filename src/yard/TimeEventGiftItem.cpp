/*
 * Shows one gift on the event track and lets it be claimed. UpdateInfo stores the gift's data,
 * places it and calls SetState, which derives the state from the manager's current event. A tap
 * asks the manager for the reward only in the waiting state.
 */
#include "yard/TimeEventGiftItem.h"

#include <string>

#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "yard/TimeEventManager.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(TimeEventGiftItem);

void TimeEventGiftItem::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("iconIdle", iconIdle);
    v.Field("iconOpen", iconOpen);
    v.Field("iconTips", iconTips);
    v.Field("txtNumber", txtNumber);
    v.Field("button", button);
}

void TimeEventGiftItem::Awake() {
    if (button) button->onClick.Connect(this, &TimeEventGiftItem::OnClick);
}

float TimeEventGiftItem::PositionX(int threshold, int maxCount) {
    if (maxCount == 0) return MIN_POS_X;
    // The share of the largest threshold is mapped onto the 890 units from -460 to 430: 5 of 10
    // gives 0.5 * 890 - 460 = -15.
    return static_cast<float>(threshold) / static_cast<float>(maxCount) * (MAX_POS_X - MIN_POS_X) + MIN_POS_X;
}

void TimeEventGiftItem::UpdateInfo(int eid, int i, int rewardId, int count, int threshold, int maxCount) {
    eventId = eid;
    index = i;
    reward = rewardId;
    rewardCount = count;
    achieveCount = threshold;
    maxAchievementCount = maxCount;
    Vec3 at = node()->rectTransform().localPosition();
    node()->rectTransform().SetLocalPosition({PositionX(threshold, maxCount), at.y, at.z});
    SetState();
    if (txtNumber) txtNumber->SetText(std::to_string(threshold));
}

void TimeEventGiftItem::SetState() {
    auto& event = TimeEventManager::Instance()->userEvent;
    if (!event || event->achieveCount < achieveCount) {
        state = State::InProgress;
    } else {
        // An index outside the saved flags counts as not received.
        bool received = index >= 0 && index < static_cast<int>(event->giftReceived.size()) &&
                        event->giftReceived[static_cast<size_t>(index)];
        state = received ? State::Finish : State::WaitForReceive;
    }
    if (iconTips) iconTips->SetActive(state == State::WaitForReceive);
    if (iconIdle) iconIdle->SetActive(state != State::Finish);
    if (iconOpen) iconOpen->SetActive(state == State::Finish);
}

void TimeEventGiftItem::OnClick() {
    if (state != State::WaitForReceive) return;
    TimeEventManager::Instance()->ReceiveGiftReward(index);
    // Read back from the event rather than assumed, since the manager may refuse the claim.
    SetState();
}
