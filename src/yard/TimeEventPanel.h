#pragma once

#include <vector>

#include "framework/UIPanelBase.h"
#include "platform/core/SignalToken.h"

namespace platform {
class Image;
class Node;
class ScrollRect;
class Slider;
class Text;
}  // namespace platform

class TimeEventGiftItem;
class TimeEventItem;

// The timed event's tab inside the achievement panel: its tasks, daily ones first among equals,
// and the gift track with the claimed count.
class TimeEventPanel : public UIPanelBase {
    PLATFORM_COMPONENT(TimeEventPanel)
public:
    // --- set in the panel template ---------------------------------------------------------------
    platform::Ref<platform::Node> content{};
    platform::Ref<platform::ScrollRect> scrollView{};
    // The parent of the gift cells, along the track.
    platform::Ref<platform::Node> giftContent{};
    platform::Ref<platform::Node> eventTimeTitle{};
    platform::Ref<platform::Node> eventTimeCloseTitle{};
    platform::Ref<platform::Text> txtEventTime{};
    platform::Ref<platform::Text> txtEventCloseTime{};
    platform::Ref<platform::Text> txtCompletedCount{};
    platform::Ref<platform::Slider> sliderProgress{};
    platform::Ref<platform::Image> publicity{};

    // --- state -----------------------------------------------------------------------------------
    std::vector<platform::Ref<TimeEventItem>> itemList{};
    std::vector<platform::Ref<TimeEventGiftItem>> giftList{};

    void Init() override;
    void UpdateItems();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::SignalToken m_rewardToken{};
};
