#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/DataAward.h"
#include "framework/Singleton.h"
#include "platform/core/DateTime.h"

// The two sign-in boards' rules: the seven-day board paid once, one day at a time, and the
// calendar-month board with catch-up days for coins. Every counter lives in the profile. The yard
// starts the chain after each build: the daily check, then the monthly one, then the timed-event
// popup.
class LoginManager : public Singleton<LoginManager> {
    PLATFORM_COMPONENT(LoginManager)
public:
    using AwardList = std::vector<std::shared_ptr<DataAward>>;

    static constexpr int DAILY_BONUS_MAXDAYS{7};
    static constexpr int MONTHLY_BONUS_MAXDAYS{31};
    static constexpr int MAX_ADDITIONAL_SIGN_COUNT{30};
    static constexpr int ADDITIONAL_SIGN_COST{50};
    static constexpr int DAILY_TYPE{1};
    static constexpr int MONTHLY_TYPE{2};

    // --- supplied by the rooms that hold them (the composition root sets them) ---------------------
    // The chain's last link: shows the timed-event popup with the callback when it is due and
    // answers true, else false.
    std::function<bool(std::function<void()>)> showTimeEventPopup{};
    // The yard screen's monthly button, turned on once the monthly check ran.
    std::function<void()> showMonthlyButton{};

    // The counters live in the profile: nothing of the last run to clear.
    void Init() {}

    static bool CanDailyLogin();
    // Starts the month again first when the year or the month differs from the stored one.
    static bool CanMonthlyLogin();
    static bool CanAdditionalSign();
    static int AdditionalSignCount();
    static bool IsDailyLoginDayChanged();
    static bool IsMonthlyLoginDayChanged();

    // Grants the reward of day loginDays + 1 of board `type`; empty, with a count of 0, without a row.
    static AwardList AddAward(int type, int loginDays, int& overrideCount);
    static void SaveDailyTimeAndDays();
    static void SaveMonthlyTimeAndDays();
    // The catch-up's grant and record; the caller has taken the coins.
    static AwardList AdditionalSign(int& overrideCount);

    static void CheckDailyLogin(std::function<void()> callback);
    static void CheckMonthlyLogin(std::function<void()> callback);
    static void CheckTimeEvent(std::function<void()> callback);
    // The yard's monthly button: today's day when due, else the board as it stands.
    static void OepnMonthlyLogin();

private:
    // The local date the stored month's counters were last written on, from the next due time.
    static platform::DateTime LastMonthlyDay();
};
