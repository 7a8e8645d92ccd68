#pragma once

#include <vector>

#include "framework/UIPanelBase.h"
#include "platform/core/SignalToken.h"

namespace platform {
class Button;
class Node;
class ScrollRect;
}  // namespace platform

class AchievementItem;

// The achievement list, claimed ones last, with the tab of the timed event beside it while one is
// held.
class AchievementPanel : public UIPanelBase {
    PLATFORM_COMPONENT(AchievementPanel)
public:
    static constexpr float ROW_MARGIN{80};

    // --- set in the panel template ---------------------------------------------------------------
    platform::Ref<platform::Node> content{};
    platform::Ref<platform::ScrollRect> scrollView{};
    platform::Ref<platform::Node> eventButton{};
    // The highlights of the two tabs: achievements, timed event.
    std::vector<platform::Ref<platform::Node>> categorySelects{};
    // The embedded timed-event tab.
    platform::Ref<platform::Node> eventPanel{};
    std::vector<platform::Ref<platform::Node>> achievementObjects{};
    std::vector<platform::Ref<platform::Node>> eventObjects{};
    // The panel's buttons, each wired to the operation named beside it.
    platform::Ref<platform::Button> achievementTabButton{};  // SetCategory(0)
    platform::Ref<platform::Button> eventTabButton{};        // SetCategory(1)
    platform::Ref<platform::Button> closeButton{};           // ClosePanel

    // --- state -----------------------------------------------------------------------------------
    std::vector<platform::Ref<AchievementItem>> itemList{};

    void Init() override;
    // Sorts the manager's records in place (the store keeps that order) and shows one row each.
    void UpdateItems();
    // 0: achievements, 1: the timed event.
    void SetCategory(int category);
    void ResetContentPos();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool TimedEventHeld() const;
    void InitEventPanel();

    platform::SignalToken m_rewardToken{};
};
