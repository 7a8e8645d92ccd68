/*
 * Builds one row per task record and one cell per milestone gift from the manager's held event,
 * then refills them with current data. Init creates whatever is still missing and ends in
 * UpdateItems, which sorts the records, hands them to the rows in order and redraws the gift
 * track, dates and titles. While the panel is enabled, the manager's onReceiveReward signal runs
 * UpdateItems again, so a claim reorders the list without creating new rows.
 */
#include "yard/TimeEventPanel.h"

#include <algorithm>

#include "data/Lang.h"
#include "framework/ResourcesManager.h"
#include "framework/TimeUtil.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "yard/TimeEventGiftItem.h"
#include "yard/TimeEventItem.h"
#include "yard/TimeEventManager.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(TimeEventPanel);

namespace {

using Record = std::shared_ptr<UserTimeEventItem>;

// Unclaimed first; then completed; then daily tasks before the others.
bool ListedBefore(const Record& a, const Record& b) {
    // A record whose configured row is gone counts as not completed and as type 0. For example, an
    // unclaimed task at 5 of 5 comes before an unclaimed daily one at 1 of 3, and both come before
    // a claimed one.
    if (a->gotReward != b->gotReward) return !a->gotReward;
    auto rowA = a->Data(), rowB = b->Data();
    bool doneA = rowA && a->progress >= rowA->value;
    bool doneB = rowB && b->progress >= rowB->value;
    if (doneA != doneB) return doneA;
    // The larger type goes first, which puts DAILY_EVENT_TYPE (2) ahead of type 1.
    return (rowA ? rowA->eventType : 0) > (rowB ? rowB->eventType : 0);
}

}  // namespace

void TimeEventPanel::VisitFields(FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
    v.Field("content", content);
    v.Field("scrollView", scrollView);
    v.Field("giftContent", giftContent);
    v.Field("eventTimeTitle", eventTimeTitle);
    v.Field("eventTimeCloseTitle", eventTimeCloseTitle);
    v.Field("txtEventTime", txtEventTime);
    v.Field("txtEventCloseTime", txtEventCloseTime);
    v.Field("txtCompletedCount", txtCompletedCount);
    v.Field("sliderProgress", sliderProgress);
    v.Field("publicity", publicity);
}

void TimeEventPanel::OnEnable() {
    // Each enable puts the list back at y 0 and keeps its x.
    if (Node* list = content.get()) {
        Vec2 at = list->rectTransform().anchoredPosition();
        list->rectTransform().SetAnchoredPosition({at.x, 0});
    }
    m_rewardToken = TimeEventManager::Instance()->onReceiveReward.Connect(this, &TimeEventPanel::UpdateItems);
}

void TimeEventPanel::OnDisable() {
    // The manager may already be gone when the panel is disabled, so Instance() is used only while
    // it exists.
    if (TimeEventManager::IsInstantiated())
        TimeEventManager::Instance()->onReceiveReward.Disconnect(m_rewardToken);
}

void TimeEventPanel::Init() {
    auto& event = TimeEventManager::Instance()->userEvent;
    // Rows are made only while the list is empty, so a repeated Init adds no duplicates, and an
    // Init that found no event can still be followed by one that builds them.
    if (itemList.empty() && event) {
        for (size_t i = 0; i < event->eventItems.size(); ++i) {
            auto* row = ResourcesManager::Instantiate<TimeEventItem>(content.get());
            if (!row) break;
            itemList.emplace_back(row);
        }
    }
    auto config = event ? event->Data() : nullptr;
    if (giftList.empty() && config) {
        for (size_t i = 0; i < TimeEventManager::Milestones(*config).size(); ++i) {
            auto* gift = ResourcesManager::Instantiate<TimeEventGiftItem>(giftContent.get());
            if (!gift) break;
            gift->node()->rectTransform().SetLocalScale({1, 1, 1});
            gift->node()->SetName("TimeEventGiftItem_" + std::to_string(i));
            giftList.emplace_back(gift);
        }
    }
    UpdateItems();
}

void TimeEventPanel::UpdateItems() {
    auto* manager = TimeEventManager::Instance();
    auto& event = manager->userEvent;
    if (!event) return;
    auto& records = event->eventItems;
    // This reorders the store's own vector, not a copy. The rows stay in place and take new
    // records; the stable sort keeps equal tasks from swapping.
    std::stable_sort(records.begin(), records.end(), ListedBefore);
    for (size_t i = 0; i < itemList.size(); ++i) {
        TimeEventItem* row = itemList[i].get();
        if (!row) continue;
        bool shown = i < records.size();
        row->node()->SetActive(shown);
        if (shown) row->Init(records[i]);
    }
    auto config = event->Data();
    if (!config) return;
    auto milestones = TimeEventManager::Milestones(*config);
    // The last milestone sets the full length of the track. With counts 3, 6 and 10 the maximum is
    // 10, and 4 claimed tasks put the slider at 4 of 10.
    int maximum = milestones.empty() ? 0 : milestones.back().achieveCount;
    for (size_t i = 0; i < giftList.size() && i < milestones.size(); ++i) {
        if (TimeEventGiftItem* gift = giftList[i].get())
            gift->UpdateInfo(config->id, static_cast<int>(i), milestones[i].reward, milestones[i].rewardCount,
                             milestones[i].achieveCount, maximum);
    }
    auto start = config->StartTime(), end = config->EndTime(), close = config->CloseTime();
    if (txtEventTime && start && end)
        txtEventTime->SetText(Lang::Tran("timeevent_time",
                                         TimeUtil::FormatDateTime(*start, TimeUtil::ShortDatePattern()),
                                         TimeUtil::FormatDateTime(*end, TimeUtil::ShortDatePattern())));
    if (txtEventCloseTime && close)
        txtEventCloseTime->SetText(
            Lang::Tran("timeevent_end_info", TimeUtil::FormatDateTime(*close, TimeUtil::GeneralPattern())));
    if (sliderProgress) {
        sliderProgress->SetMinValue(0);
        sliderProgress->SetMaxValue(static_cast<float>(maximum));
        sliderProgress->SetValue(static_cast<float>(event->achieveCount));
    }
    if (txtCompletedCount)
        txtCompletedCount->SetText(Lang::Tran("timeevent_complete_count", event->achieveCount));
    // Exactly one title shows. The window excludes its end, so at the end time itself the closing
    // title is already up.
    bool counting = manager->IsEventActivity();
    if (eventTimeTitle) eventTimeTitle->SetActive(counting);
    if (eventTimeCloseTitle) eventTimeCloseTitle->SetActive(!counting);
}
