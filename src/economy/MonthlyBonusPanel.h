#pragma once

#include "economy/DailyBonusPanel.h"

// The calendar-month board: one tile per day of the month, today's stamped, and the catch-up
// button that signs a missed day for coins.
class MonthlyBonusPanel : public DailyBonusPanel {
    PLATFORM_COMPONENT(MonthlyBonusPanel)
public:
    // --- set in the panel template ---------------------------------------------------------------
    // The parent of the tiles added for longer months.
    platform::Ref<platform::Node> content{};
    // The catch-up button, enabled and disabled.
    platform::Ref<platform::Button> btnSignGreen{};
    platform::Ref<platform::Node> btnSignGrey{};
    platform::Ref<platform::Text> txtSignCount{};
    platform::Ref<platform::Text> txtSignCost{};

    // --- set by code -----------------------------------------------------------------------------
    // The claimed days the board shows.
    int loginDays{0};

    void OpenWithData(int days, std::function<void()> callback) override;
    using DailyBonusPanel::OpenWithData;
    // The board as it stands, its last claimed day stamped without animation or sound.
    void OpenWithoutReward(int days, std::function<void()> callback);
    // The catch-up button.
    void AdditionalSign();
    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnCreated() override;

private:
    void InitData(int days, bool skipFlow);
    // Exactly one tile per day of the current month.
    void InitScrollList();
    void InitAddtionalSign();
    void UpdateAdditionalSign();
    // The catch-up itself, once the coins were taken.
    void ConfirmAdditionalSign();
    static std::string MonthTitle();
};
