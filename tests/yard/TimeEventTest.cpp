/*
 * Checks timed events by moving a settable clock and running the manager's Init again, as if the
 * application had been started on that date. The store file survives between such starts, and Init
 * decides from it and the date whether an event is held, whether daily tasks start again and
 * whether the file goes away. Within a start, reports advance tasks, claimed tasks raise a count,
 * and that count opens the milestone gifts. The last tests swap in other event rows to cover
 * uneven gift lists, a span of years and dates that cannot be read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "YardFixture.h"
#include "economy/AwardPanel.h"
#include "platform/core/Log.h"
#include "profile/AchievementProgress.h"
#include "yard/TimeEventGiftItem.h"
#include "yard/TimeEventManager.h"

using namespace platform;

namespace app::test {
namespace {

// The default hour is noon, well away from the change of date; tests about midnight pass the hour
// themselves.
DateTime On(int year, int month, int day, int hour = 12) {
    return DateTime::Make(year, month, day, hour, 0, 0, 0, DateTimeKind::Local);
}

// Event 1 runs from 1 May to 8 May and can be claimed until 10 May; event 2 opens in June. Event 1
// has a daily login task (20 coins), a charge task with an award, 50 coins and 3 tickets, and a
// task counting its own completions; its gifts open at 2, 5 and 10 claimed tasks.
std::string EventConfig(const std::string& eventRows) {
    // eventType 2 marks the task that starts again on a new date, 1 those that keep their
    // progress. Task 3 has a reward id that is no number and no coins or tickets, so its claim
    // grants nothing.
    return config_test::Document({
        {"DataTimeEvent", eventRows},
        {"DataTimeEventItem", R"([
            {"id":1,"eventId":1,"eventType":2,"type":"login","title":"t","value":1,"rewardId":"","coin":20},
            {"id":2,"eventId":1,"eventType":1,"type":"charge","title":"t","value":2,"rewardId":"3",
             "rewardCount":1,"coin":50,"ticket":3},
            {"id":3,"eventId":1,"eventType":1,"type":"achievement","title":"t","value":2,"rewardId":"x","rewardCount":1},
            {"id":4,"eventId":2,"eventType":1,"type":"charge","title":"t","value":1,"rewardId":"1","rewardCount":5}])"},
        {"DataAward", R"([{"id":1,"type":"coin","itemNum":100,"icon":"Icon_Coin"},
                          {"id":2,"type":"ticket","itemNum":1,"icon":"Icon_Coupons"},
                          {"id":3,"type":"tag","itemID":1,"icon":"StickerN_1"}])"},
        {"DataTagItem", R"([{"id":1,"atlas":"Sticker_Cute","image":"StickerN_1"}])"},
        {"DataYardScene", R"([{"id":1,"unlock":1}])"},
    });
}

// The three gift lists are read side by side: the first gift of event 1 opens at 2 claimed tasks
// and pays 100 of award 1, the second opens at 5 and pays 5 of award 2.
const char* kEvents = R"([
    {"id":1,"startTime":"2026-05-01 00:00:00","endTime":"2026-05-08 00:00:00","closeTime":"2026-05-10 00:00:00",
     "achieveCount":"2,5,10","reward":"1,2,3","rewardCount":"100,5,1"},
    {"id":2,"startTime":"2026-06-01 00:00:00","endTime":"2026-06-08 00:00:00","closeTime":"2026-06-10 00:00:00",
     "achieveCount":"1","reward":"1","rewardCount":"10"}])";

class TimeEventTest : public YardFixture {
protected:
    std::string Config() override { return EventConfig(events); }
    void SetUp() override {
        // Set before the base setup, so that it already runs on a date inside event 1 and not on
        // the real one.
        Clock::Set(On(2026, 5, 2));
        YardFixture::SetUp();
        Events().OnStatusTipsChanged.Connect([this](bool shown) { badges.push_back(shown); });
    }
    static TimeEventManager& Events() { return *TimeEventManager::Instance(); }
    // Valid only for a task of the event being held, because the result is dereferenced unchecked.
    // Test userEvent first when no event may be open.
    static UserTimeEventItem& Task(int id) { return *Events().GetUserEventItem(id); }
    static std::string EventPath() { return GameConfig::EventDataPath(); }
    static bool StoreExists() { return std::filesystem::exists(EventPath()); }
    // Needs an existing store, since the read result is dereferenced; StoreExists answers that
    // question.
    static nlohmann::json Stored() { return nlohmann::json::parse(*AtomicFile::Read(EventPath())); }
    // A start of the application at `now`.
    static void StartAt(DateTime now) {
        // The clock goes first because Init judges the event windows by the current date.
        Clock::Set(now);
        Events().Init();
    }
    static std::vector<std::pair<std::string, int>> Shown() {
        std::vector<std::pair<std::string, int>> list;
        // Without an open popup the list is empty, so a comparison with expected awards fails
        // instead of reading a null pointer.
        if (auto* popup = UIManager::GetUIPanel<AwardPanel>())
            for (const auto& award : popup->awards) list.emplace_back(award->type, award->itemNum);
        return list;
    }

    // Filled at construction, before SetUp reads it through Config, so a derived fixture can
    // replace it at the start of its own SetUp.
    std::string events{kEvents};
    std::vector<bool> badges;
};

TEST_F(TimeEventTest, TheWindowsDecideWhatIsHeldCountedAndClaimable) {
    struct Case {
        const char* name;
        DateTime at;
        bool held, counting, charge;
    };
    const Case cases[] = {
        {"before the start", On(2026, 4, 30), false, false, false},
        {"counting", On(2026, 5, 3), true, true, true},
        {"between end and close", On(2026, 5, 9), true, false, false},
        {"after the close", On(2026, 5, 11), false, false, false},
        {"the next event", On(2026, 6, 2), true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Makes each case a first start. A store left by the case before would bring its event and
        // progress along.
        std::filesystem::remove(EventPath());
        StartAt(c.at);
        ASSERT_EQ(Events().userEvent != nullptr, c.held);
        EXPECT_EQ(StoreExists(), c.held);
        EXPECT_EQ(Events().IsEventActivity(), c.counting);
        // Sent even when no event is held, where it must do no harm.
        AchievementProgress::UpdateAchievement(Progress::charge, 1);
        if (!c.held) continue;
        // The charge task has id 2 in event 1 and id 4 in event 2.
        int task = Events().userEvent->eventId == 1 ? 2 : 4;
        EXPECT_EQ(Task(task).progress, c.charge ? 1 : 0);
    }
}

TEST_F(TimeEventTest, AClaimWindowPaysButCountsNothingAndTheCloseDeletesTheStore) {
    StartAt(On(2026, 5, 3));
    AchievementProgress::UpdateAchievement(Progress::charge, 5);
    EXPECT_EQ(Task(2).progress, 2);  // stops at its goal
    // The second start loads the progress of 2 from the file, so the task can still be claimed
    // after the end on 8 May.
    StartAt(On(2026, 5, 9));
    AchievementProgress::UpdateAchievement(Progress::login, 1);
    EXPECT_EQ(Task(1).progress, 0);
    Events().UpdateEventItem("charge", 1);  // by name: only before the end
    Events().ReceiveReward(Task(2));
    EXPECT_TRUE(Task(2).gotReward);
    EXPECT_EQ(Events().userEvent->achieveCount, 1);
    // Past the closing time of 10 May, Init removes the file and holds no event.
    StartAt(On(2026, 5, 11));
    EXPECT_FALSE(StoreExists());
    EXPECT_EQ(Events().userEvent, nullptr);
}

TEST_F(TimeEventTest, AClaimShowsAndGrantsTheAwardTheCoinsAndTheTicketsOnce) {
    StartAt(On(2026, 5, 3));
    // Balances are compared as differences, so the starting amounts do not matter.
    int coins = Profile().UserCoin(), tickets = Profile().UserTickets();
    Events().ReceiveReward(Task(2));  // not complete yet: nothing
    EXPECT_FALSE(Task(2).gotReward);
    AchievementProgress::UpdateAchievement(Progress::charge, 2);
    Events().ReceiveReward(Task(2));
    Events().ReceiveReward(Task(2));
    // The popup lists the task's award first, then its coins, then its tickets. One entry of each
    // also shows that the second claim added nothing.
    EXPECT_EQ(Shown(), (std::vector<std::pair<std::string, int>>{{"tag", 1}, {"coin", 50}, {"ticket", 3}}));
    EXPECT_EQ(Profile().UserCoin(), coins + 50);
    EXPECT_EQ(Profile().UserTickets(), tickets + 3);
    EXPECT_EQ(Profile().UserNoteTags().size(), 1u);
    EXPECT_EQ(Events().userEvent->achieveCount, 1);
    // Index 1 is task 2, as the tasks are stored in config order. Reading the file shows that the
    // claim was saved.
    EXPECT_EQ(Stored()["eventItems"][1]["gotReward"], true);
}

TEST_F(TimeEventTest, CompletedTasksCountForTheAchievementTaskAndRaiseTheBadge) {
    StartAt(On(2026, 5, 3));
    // Forgets signals sent by the start, so back() speaks of the steps below.
    badges.clear();
    AchievementProgress::UpdateAchievement(Progress::login, 1);
    // The login task reaches its goal of 1, which counts once for task 3. The charge task does the
    // same at 2, and that completes task 3 with 2 of 2.
    EXPECT_EQ(Task(3).progress, 1);
    AchievementProgress::UpdateAchievement(Progress::charge, 2);
    EXPECT_EQ(Task(3).progress, 2);
    EXPECT_EQ(badges.back(), true);
    Events().ReceiveReward(Task(1));
    Events().ReceiveReward(Task(2));
    EXPECT_EQ(badges.back(), true);   // task 3 still waits
    Events().ReceiveReward(Task(3));  // an award id that is no number: nothing granted, still claimed
    EXPECT_TRUE(Task(3).gotReward);
    EXPECT_EQ(badges.back(), false);
}

TEST_F(TimeEventTest, DailyTasksStartAgainOnANewDateAndThePopupIsDueOncePerDay) {
    StartAt(On(2026, 5, 2, 23));
    EXPECT_TRUE(Events().firstDisplayToday);  // the store was made today
    AchievementProgress::UpdateAchievement(Progress::login, 1);
    AchievementProgress::UpdateAchievement(Progress::charge, 2);
    Events().ReceiveReward(Task(1));
    StartAt(On(2026, 5, 2, 23));  // a second start the same day
    EXPECT_FALSE(Events().firstDisplayToday);
    EXPECT_TRUE(Task(1).gotReward);
    // One hour after the last start: the change of date decides, not 24 hours gone by.
    StartAt(On(2026, 5, 3, 0));  // past midnight
    EXPECT_TRUE(Events().firstDisplayToday);
    EXPECT_EQ(Task(1).progress, 0);
    EXPECT_FALSE(Task(1).gotReward);
    EXPECT_EQ(Task(2).progress, 2);  // not a daily task
    // 3 May 2026 is day 31 + 28 + 31 + 30 + 3 = 123.
    EXPECT_EQ(Stored()["dayOfYear"], On(2026, 5, 3).DayOfYear());
    StartAt(On(2026, 5, 3, 9));  // the reset was saved at once
    EXPECT_FALSE(Events().firstDisplayToday);
}

TEST_F(TimeEventTest, MilestoneGiftsOpenAtTheirCountsAndPayOnce) {
    StartAt(On(2026, 5, 3));
    Events().ReceiveGiftReward(0);  // not open yet
    EXPECT_FALSE(Events().userEvent->giftReceived[0]);
    AchievementProgress::UpdateAchievement(Progress::login, 1);
    AchievementProgress::UpdateAchievement(Progress::charge, 2);
    Events().ReceiveReward(Task(1));
    Events().ReceiveReward(Task(2));
    // Read after the two task claims, which pay 20 and 50 coins, so the difference below is the
    // gift alone.
    int coins = Profile().UserCoin();
    Events().ReceiveGiftReward(0);
    Events().ReceiveGiftReward(0);
    // Two claimed tasks open the gift at 2 but not the one at 5. An index past the last gift is
    // ignored.
    Events().ReceiveGiftReward(1);  // needs 5
    Events().ReceiveGiftReward(7);  // no such gift
    EXPECT_EQ(Profile().UserCoin(), coins + 100);
    EXPECT_EQ(Stored()["giftReceived"], nlohmann::json::parse("[true,false,false]"));
}

TEST_F(TimeEventTest, ALoadedStoreKeepsOneFlagPerGiftAndADamagedOneIsSetAside) {
    // Each later start loads the store of the one before. If loading appended to flags already
    // made from the config, the size would pass 3.
    StartAt(On(2026, 5, 3));
    StartAt(On(2026, 5, 4));
    StartAt(On(2026, 5, 4));
    EXPECT_EQ(Events().userEvent->giftReceived.size(), 3u);
    EXPECT_EQ(Events().userEvent->eventItems.size(), 3u);
    ASSERT_TRUE(AtomicFile::Write(EventPath(), "{ not json"));
    StartAt(On(2026, 5, 4));
    ASSERT_NE(Events().userEvent, nullptr);
    EXPECT_EQ(Events().userEvent->eventId, 1);
    // The damaged file is kept beside the store under a name with this prefix, and a new store
    // takes its place. Each match adds 1, so the sum counts such files.
    int setAside = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(EventPath()).parent_path()))
        setAside += entry.path().filename().string().starts_with("TimeEventData.json.bad-");
    EXPECT_EQ(setAside, 1);
}

TEST_F(TimeEventTest, GiftsSitOnTheTrackByThresholdAndOpenWithTheClaims) {
    struct Case {
        int threshold, maximum;
        float x;
    };
    // The track runs from -460 to 430, a width of 890. Threshold 2 of 10 gives -460 + 0.2 * 890 =
    // -282, and 5 of 10 gives -15. A maximum of 0 must yield the left end instead of a division by
    // zero.
    const Case cases[] = {{2, 10, -282}, {5, 10, -15}, {10, 10, 430}, {0, 0, -460}};
    for (const auto& c : cases)
        EXPECT_NEAR(TimeEventGiftItem::PositionX(c.threshold, c.maximum), c.x, 0.01f) << c.threshold;

    StartAt(On(2026, 5, 3));
    AchievementProgress::UpdateAchievement(Progress::login, 1);
    AchievementProgress::UpdateAchievement(Progress::charge, 2);
    Events().ReceiveReward(Task(1));
    Events().ReceiveReward(Task(2));
    auto* parent = Node::New("Track");
    std::vector<TimeEventGiftItem*> gifts;
    auto milestones = TimeEventManager::Milestones(*Events().userEvent->Data());
    for (size_t i = 0; i < milestones.size(); ++i) {
        auto* gift = Node::New("Gift", parent)->AddComponent<TimeEventGiftItem>();
        // The last argument is the threshold of the final milestone, which is the right end of the
        // track. This relies on thresholds in rising order.
        gift->UpdateInfo(1, static_cast<int>(i), milestones[i].reward, milestones[i].rewardCount,
                         milestones[i].achieveCount, milestones.back().achieveCount);
        gifts.push_back(gift);
    }
    using State = TimeEventGiftItem::State;
    EXPECT_EQ(gifts[0]->state, State::WaitForReceive);
    EXPECT_EQ(gifts[1]->state, State::InProgress);
    EXPECT_EQ(gifts[2]->state, State::InProgress);
    gifts[1]->OnClick();  // not open: nothing
    EXPECT_FALSE(Events().userEvent->giftReceived[1]);
    // The click claims the gift and also updates the item's own state, with no second UpdateInfo.
    gifts[0]->OnClick();
    EXPECT_EQ(gifts[0]->state, State::Finish);
    EXPECT_TRUE(Events().userEvent->giftReceived[0]);
}

class TimeEventRowsTest : public TimeEventTest {
protected:
    void SetUp() override {
        // Assigned before the base setup, which builds the config from it. Event 1 spans two years
        // and has three counts but two rewards; the start of event 2 names month 13.
        events = R"([
            {"id":1,"startTime":"2026-01-01 00:00:00","endTime":"2028-01-01 00:00:00","closeTime":"2028-02-01 00:00:00",
             "achieveCount":"2,5,10","reward":"1,2","rewardCount":"100,5,1"},
            {"id":2,"startTime":"2026-13-01","endTime":"2027-01-01 00:00:00","closeTime":"2027-01-01 00:00:00",
             "achieveCount":"1","reward":"1","rewardCount":"10"}])";
        TimeEventTest::SetUp();
    }
};

TEST_F(TimeEventRowsTest, UnequalGiftListsUseTheShortestAndAYearLaterStillResetsTheDay) {
    StartAt(On(2026, 5, 3));
    // Lists of 3, 2 and 3 entries make two gifts; the third count has no reward to go with it.
    EXPECT_EQ(Events().userEvent->giftReceived.size(), 2u);
    EXPECT_EQ(TimeEventManager::Milestones(*Events().userEvent->Data()).size(), 2u);
    AchievementProgress::UpdateAchievement(Progress::login, 1);
    // 3 May is day 123 in both years, so the day of the year alone could not tell the two starts
    // apart.
    StartAt(On(2027, 5, 3));  // the same day of the year, a year on
    EXPECT_EQ(Task(1).progress, 0);
    EXPECT_TRUE(Events().firstDisplayToday);
}

TEST_F(TimeEventRowsTest, AnEventWhoseDatesDoNotReadIsNeverOpen) {
    // The row itself still loads; it is the unreadable start that keeps the event closed, even on
    // a date before its end.
    auto row = ConfigManager::dataTimeEvents.Get(2);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->IsOpen(On(2026, 6, 1)));
}

}  // namespace
}  // namespace app::test
