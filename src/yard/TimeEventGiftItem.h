#pragma once

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Button;
class Node;
class Text;
}  // namespace platform

// A milestone gift on the timed event's track, placed by its threshold.
class TimeEventGiftItem : public platform::Component {
    PLATFORM_COMPONENT(TimeEventGiftItem)
public:
    enum class State { InProgress = 0, WaitForReceive = 1, Finish = 2 };
    static constexpr float MIN_POS_X{-460};
    static constexpr float MAX_POS_X{430};

    // --- set in the item template ----------------------------------------------------------------
    platform::Ref<platform::Node> iconIdle{};
    platform::Ref<platform::Node> iconOpen{};
    platform::Ref<platform::Node> iconTips{};
    platform::Ref<platform::Text> txtNumber{};
    platform::Ref<platform::Button> button{};  // OnClick

    // --- state -----------------------------------------------------------------------------------
    int eventId{0};
    int index{0};
    int reward{0};
    int rewardCount{0};
    int achieveCount{0};
    int maxAchievementCount{0};
    State state{State::InProgress};

    void UpdateInfo(int eid, int i, int rewardId, int count, int threshold, int maxCount);
    void OnClick();
    // Where a threshold sits on the track; a track whose largest threshold is 0 puts it at the start.
    static float PositionX(int threshold, int maxCount);

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    void SetState();
};
