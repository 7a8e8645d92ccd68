#include "economy/LotteryRulePanel.h"

#include <string_view>

#include "data/ConfigManager.h"
#include "economy/LotteryManager.h"
#include "economy/LotteryRuleGroup.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(LotteryRulePanel);

void LotteryRulePanel::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("normalContent", normalContent);
    v.Field("eventContent", eventContent);
    v.Field("scrollRect", scrollRect);
    v.Field("groupBackground", groupBackground);
    v.Field("groupSticker", groupSticker);
    v.Field("groupTape", groupTape);
    v.Field("groupCover", groupCover);
    v.Field("groupAccountCover", groupAccountCover);
    v.Field("closeButton", closeButton);
}

void LotteryRulePanel::UpdateData(int eventType) {
    bool event = eventType > 0;
    if (normalContent) normalContent->SetActive(!event);
    if (eventContent) eventContent->SetActive(event);
    if (ScrollRect* scroll = scrollRect.get()) {
        scroll->SetContent(event ? eventContent.get() : normalContent.get());
        scroll->StopMovement();
    }
    if (!event) return;

    auto running = LotteryManager::Instance()->RunningEvent();
    int eventId = running ? running->id : eventType;
    auto fill = [eventId](const Ref<LotteryRuleGroup>& group, std::string_view type) {
        if (!group) return;
        auto list = ConfigManager::GetGachaListByEventType(eventId, type);
        group->node()->SetActive(!list.empty());
        if (!list.empty()) group->UpdateData(list);
    };
    fill(groupBackground, "noteBG");
    fill(groupSticker, "tag");
    fill(groupTape, "tape");
    fill(groupCover, "noteCover");
    fill(groupAccountCover, "chargeCover");
}
