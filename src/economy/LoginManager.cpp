/*
 * Decides whether a sign-in day is due, grants its award and records the claim in the user's
 * profile. The Check methods are links of a chain: each takes a callback, which goes to the board
 * when one opens and otherwise runs at once. The daily and monthly boards share PayToday and
 * AddAward and differ by type. A day counts as due when the clock has passed the stored next bonus
 * time and the board still has days left.
 */
#include "economy/LoginManager.h"

#include <algorithm>

#include "data/ConfigManager.h"
#include "economy/DailyBonusPanel.h"
#include "economy/MonthlyBonusPanel.h"
#include "framework/UIManager.h"
#include "platform/core/Clock.h"
#include "profile/UserInfoManager.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(LoginManager);

namespace {

UserInfoManager& Profile() {
    return *UserInfoManager::Instance();
}

// Today's day of a board: shown, granted, then recorded. Without the board the chain goes on.
template <class Board>
void PayToday(int type, int loginDays, std::function<void()> callback) {
    // loginDays was read before the claim is recorded, so the award and the board both work from
    // the count without today. Saving first would not change it here, but reading the profile
    // again after the save would give one day more.
    auto* panel = UIManager::ShowPanel<Board>();
    int overrideCount = 0;
    auto awards = LoginManager::AddAward(type, loginDays, overrideCount);
    if (panel)
        panel->OpenWithData(loginDays, awards, overrideCount, std::move(callback));
    else if (callback)
        callback();
    if (type == LoginManager::DAILY_TYPE)
        LoginManager::SaveDailyTimeAndDays();
    else
        LoginManager::SaveMonthlyTimeAndDays();
}

}  // namespace

bool LoginManager::CanDailyLogin() {
    return Profile().DailyBonusDays() <= DAILY_BONUS_MAXDAYS - 1 &&
           Clock::Now() > Profile().UserNextDailyBonusTime();
}

DateTime LoginManager::LastMonthlyDay() {
    // The stored time is the start of the day after the last claim, so one day back gives the
    // claim's own date. A claim on 31 December stores 1 January, and without the step back its
    // year would be wrong.
    return Profile().UserNextMonthlyBonusTime().AddDays(-1).Date();
}

bool LoginManager::CanMonthlyLogin() {
    DateTime now = Clock::Now();
    auto& profile = Profile();
    // By the whole month: a year away on the same month number starts the board again too.
    bool otherYear = profile.MonthlyBonusDays() > 0 && LastMonthlyDay().Year() != now.Year();
    // This question also changes the profile: a new month clears the day count and the additional
    // signs. Ask it before reading MonthlyBonusDays.
    if (now.Month() != profile.MonthlyDate() || otherYear) {
        profile.SetMonthlyBonusDays(0);
        profile.SetMonthlyAdditionalSignTimes(0);
        profile.SetMonthlyDate(now.Month());
    }
    return profile.MonthlyBonusDays() <= MONTHLY_BONUS_MAXDAYS - 1 &&
           now > profile.UserNextMonthlyBonusTime();
}

int LoginManager::AdditionalSignCount() {
    // On the 10th with 6 days claimed this gives 4, and today counts as missed until it is
    // claimed. The result is capped by the additional signs left and can be zero or negative.
    int missed = Clock::Now().Day() - Profile().MonthlyBonusDays();
    return std::min(missed, MAX_ADDITIONAL_SIGN_COUNT - Profile().MonthlyAdditionalSignTimes());
}

bool LoginManager::CanAdditionalSign() {
    return AdditionalSignCount() > 0;
}

bool LoginManager::IsDailyLoginDayChanged() {
    return Clock::Now() > Profile().UserNextDailyBonusTime();
}

bool LoginManager::IsMonthlyLoginDayChanged() {
    return Clock::Now() > Profile().UserNextMonthlyBonusTime();
}

LoginManager::AwardList LoginManager::AddAward(int type, int loginDays, int& overrideCount) {
    overrideCount = 0;
    for (const auto& row : ConfigManager::dataLogins.datas) {
        // Row days count from 1, so loginDays 3 pays the row of day 4. Only the first matching row
        // is paid.
        if (row->type != type || row->days != loginDays + 1) continue;
        auto award = ConfigManager::dataAwards.Get(row->awardId);
        // No award means an empty list and a count of 0, and nothing is granted.
        if (!award) return {};
        Profile().AddReward(*award, row->itemNum);
        overrideCount = row->itemNum;
        return {award};
    }
    return {};
}

void LoginManager::SaveDailyTimeAndDays() {
    auto& profile = Profile();
    profile.SetDailyBonusDays(profile.DailyBonusDays() + 1);
    // The wait ends at midnight, not after 24 hours: a claim at 23:50 allows the next one just
    // over ten minutes later.
    profile.SetUserNextDailyBonusTime(Clock::Now().StartOfNextDay());
    profile.Save();
}

void LoginManager::SaveMonthlyTimeAndDays() {
    auto& profile = Profile();
    DateTime now = Clock::Now();
    profile.SetMonthlyDate(now.Month());
    profile.SetMonthlyBonusDays(profile.MonthlyBonusDays() + 1);
    profile.SetUserNextMonthlyBonusTime(now.StartOfNextDay());
    profile.Save();
}

// Pays the next unclaimed day without checking the limit, so CanAdditionalSign has to be asked
// first. The next bonus time stays as it is, so today's regular claim is not used up.
LoginManager::AwardList LoginManager::AdditionalSign(int& overrideCount) {
    auto& profile = Profile();
    auto awards = AddAward(MONTHLY_TYPE, profile.MonthlyBonusDays(), overrideCount);
    profile.SetMonthlyBonusDays(profile.MonthlyBonusDays() + 1);
    profile.SetMonthlyAdditionalSignTimes(profile.MonthlyAdditionalSignTimes() + 1);
    profile.Save();
    return awards;
}

void LoginManager::CheckDailyLogin(std::function<void()> callback) {
    if (CanDailyLogin())
        PayToday<DailyBonusPanel>(DAILY_TYPE, Profile().DailyBonusDays(), std::move(callback));
    else if (callback)
        callback();
}

void LoginManager::CheckMonthlyLogin(std::function<void()> callback) {
    // This check must come before the day count is read below, since it may just have reset the
    // count to 0.
    if (CanMonthlyLogin())
        PayToday<MonthlyBonusPanel>(MONTHLY_TYPE, Profile().MonthlyBonusDays(), std::move(callback));
    else if (callback)
        callback();
    // Runs whether or not a day was paid.
    if (auto& button = Instance()->showMonthlyButton) button();
}

void LoginManager::CheckTimeEvent(std::function<void()> callback) {
    auto& popup = Instance()->showTimeEventPopup;
    // The callback is passed on without being moved, since it is still needed below when the popup
    // returns false. On true it is not run here.
    if (popup && popup(callback)) return;
    if (callback) callback();
}

void LoginManager::OepnMonthlyLogin() {
    if (CanMonthlyLogin()) {
        CheckMonthlyLogin({});
        return;
    }
    // Nothing is paid here. With 5 days claimed it passes 4, the same count the board got when day
    // 5 was paid.
    if (auto* panel = UIManager::ShowPanel<MonthlyBonusPanel>())
        panel->OpenWithoutReward(Profile().MonthlyBonusDays() - 1, {});
}
