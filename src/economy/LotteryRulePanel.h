#pragma once

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Button;
class Node;
class ScrollRect;
}  // namespace platform

class LotteryRuleGroup;

// What a machine can give: the written rules of the normal machine, or the running event's pool
// as one group of tiles per award type.
class LotteryRulePanel : public platform::Component {
    PLATFORM_COMPONENT(LotteryRulePanel)
public:
    platform::Ref<platform::Node> normalContent;
    platform::Ref<platform::Node> eventContent;
    platform::Ref<platform::ScrollRect> scrollRect;
    platform::Ref<LotteryRuleGroup> groupBackground;
    platform::Ref<LotteryRuleGroup> groupSticker;
    platform::Ref<LotteryRuleGroup> groupTape;
    platform::Ref<LotteryRuleGroup> groupCover;
    platform::Ref<LotteryRuleGroup> groupAccountCover;
    platform::Ref<platform::Button> closeButton;

    // 0: the normal machine; above 0: the running event's machine.
    void UpdateData(int eventType);

    void VisitFields(platform::FieldVisitor& v) override;
};
