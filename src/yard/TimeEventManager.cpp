/*
 * Keeps the player's progress in the timed event: loading and daily reset, counting, and paying
 * rewards. Init loads the stored event or starts a new one, then listens to the achievement
 * reports. These go through UpdateEventItem, which advances the matching tasks; ReceiveReward pays
 * a finished task and raises achieveCount, and that count opens the gifts ReceiveGiftReward pays.
 * The shared state is userEvent, which is null when there is no event, so code that reads it must
 * allow for that.
 */
#include "yard/TimeEventManager.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "data/ConfigManager.h"
#include "data/ConfigText.h"
#include "data/DataAward.h"
#include "data/FString.h"
#include "data/FileUtil.h"
#include "data/GameConfig.h"
#include "framework/UIManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "profile/UserInfoManager.h"
#include "profile/ZorvicConst.h"
#include "profile/ZorvicStatisticsManager.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(TimeEventManager);

namespace {

// Copied because itemNum is changed, and the config row is shared with other readers; an unknown
// id gives null.
std::shared_ptr<DataAward> AwardCopy(int id, int count) {
    auto row = ConfigManager::dataAwards.Get(id);
    if (!row) return nullptr;
    auto copy = DataAward::DeepCopy(*row);
    copy->itemNum = count;
    return copy;
}

}  // namespace

std::vector<TimeEventManager::Milestone> TimeEventManager::Milestones(const DataTimeEvent& event) {
    auto counts = event.AchieveCounts();
    auto rewards = event.Rewards();
    auto rewardCounts = event.RewardCounts();
    // Only entries present in all three lists make a gift: lengths 4, 4 and 3 log an error and
    // keep 3.
    size_t n = std::min({counts.size(), rewards.size(), rewardCounts.size()});
    if (counts.size() != n || rewards.size() != n || rewardCounts.size() != n)
        Log::Error(
            FString::Format("TimeEventManager: event {0} has gift lists of unequal length; {1} gifts kept",
                            event.id, static_cast<int>(n)));
    std::vector<Milestone> list;
    for (size_t i = 0; i < n; ++i) list.push_back({counts[i], rewards[i], rewardCounts[i]});
    return list;
}

void TimeEventManager::Init() {
    // A restart runs this again: what the last run held must not survive a changed store.
    userEvent = nullptr;
    firstDisplayToday = false;
    if (std::filesystem::exists(GameConfig::EventDataPath()))
        LoadUserEvent();
    else
        CreateDefault();
    inited = true;
    // The previous connection is dropped first, or a second Init would count each report twice.
    AchievementManager::Instance()->onReport.Disconnect(m_reportToken);
    m_reportToken = AchievementManager::Instance()->onReport.Connect(
        this, [this](AchievementType type, int value) { UpdateEventItem(type, value); });
}

void TimeEventManager::LoadUserEvent() {
    auto read = FileUtil::ReadStore<UserTimeEvent>(GameConfig::EventDataPath());
    auto row = read ? ConfigManager::dataTimeEvents.Get(read->eventId) : nullptr;
    DateTime now = Clock::Now();
    if (!row) {
        // An unreadable store was set aside; one of a removed event waits for a new event's store.
        CreateDefault();
        return;
    }
    // When the stored event is not open now, its file is removed, a failure to do so being
    // ignored, and CreateDefault looks for another.
    if (!row->IsOpen(now)) {
        std::error_code ignored;
        std::filesystem::remove(GameConfig::EventDataPath(), ignored);
        CreateDefault();
        return;
    }
    userEvent = std::make_shared<UserTimeEvent>(std::move(*read));
    // The loops over the records dereference them unchecked, so null entries must go before
    // CompleteRecords runs.
    std::erase(userEvent->eventItems, nullptr);
    CompleteRecords(*row);
    // Any other calendar day counts, whatever the hour. Only the daily tasks start over;
    // achieveCount and the received gifts stay.
    if (userEvent->resetDate.Date() != now.Date()) {
        userEvent->dayOfYear = now.DayOfYear();
        userEvent->resetDate = now.Date();
        for (const auto& record : userEvent->eventItems) {
            auto task = record->Data();
            if (!task || task->eventType != DAILY_EVENT_TYPE) continue;
            record->progress = 0;
            record->gotReward = false;
        }
        firstDisplayToday = true;
        // Saved at once: a second start the same day must find the reset done and show no popup.
        SaveUserEvent();
    }
}

void TimeEventManager::CreateDefault() {
    if (!userEvent) {
        auto event = ConfigManager::GetTimeEventByTime();
        // With no event to start, userEvent stays null and nothing is saved.
        if (!event) return;
        userEvent = std::make_shared<UserTimeEvent>();
        userEvent->eventId = event->id;
        DateTime now = Clock::Now();
        userEvent->dayOfYear = now.DayOfYear();
        userEvent->resetDate = now.Date();
    }
    if (auto event = userEvent->Data()) CompleteRecords(*event);
    firstDisplayToday = true;
    SaveUserEvent();
}

// Brings a stored event up to the present config. Missing tasks get a new record and the gift
// flags only grow, two flags for four gifts becoming four with the last two false, so progress and
// claims already held survive.
void TimeEventManager::CompleteRecords(const DataTimeEvent& event) {
    auto& records = userEvent->eventItems;
    for (const auto& task : ConfigManager::dataTimeEventItems.datas) {
        if (task->eventId != event.id) continue;
        bool held =
            std::any_of(records.begin(), records.end(), [&](const auto& r) { return r->id == task->id; });
        if (!held) records.push_back(std::make_shared<UserTimeEventItem>(task->id));
    }
    size_t gifts = Milestones(event).size();
    if (userEvent->giftReceived.size() < gifts) userEvent->giftReceived.resize(gifts, false);
}

bool TimeEventManager::IsEventActivity() const {
    auto event = userEvent ? userEvent->Data() : nullptr;
    return event && event->IsCounting(Clock::Now());
}

bool TimeEventManager::Complete(const UserTimeEventItem& record) const {
    auto task = record.Data();
    return task && record.progress >= task->value;
}

// Adds a report to each unfinished task of its type. Finishing one is itself reported as an
// achievement, so this method calls itself with that type.
void TimeEventManager::UpdateEventItem(AchievementType type, int value) {
    if (!inited || !userEvent || !IsEventActivity()) return;
    std::string_view name = AchievementManager::TypeName(type);
    auto& records = userEvent->eventItems;
    // By position: a nested report walks the same list, which keeps its length.
    for (size_t i = 0; i < records.size(); ++i) {
        auto record = records[i];
        auto task = record->Data();
        if (!task || task->type != name || record->progress >= task->value) continue;
        // Summed in 64 bits so a large value cannot overflow, then capped at the target: 8 + 5
        // with a target of 10 gives 10.
        record->progress =
            static_cast<int>(std::min<int64_t>(int64_t{record->progress} + value, task->value));
        onProgressUpdate.Raise(record);
        if (record->progress < task->value) continue;
        // The type test ends the nesting: finishing an achievement task sends no further report.
        if (type != AchievementType::achievement) UpdateEventItem(AchievementType::achievement, 1);
        RefreshStatus(true);
        ZorvicStatisticsManager::Instance().GameAnalytics(ZorvicConst::Event::TIMEEVENT_COMPLETE,
                                                          {{ZorvicConst::Param::TIME_EVENT, task->id}});
    }
    SaveUserEvent();
}

void TimeEventManager::UpdateEventItem(std::string_view strType, int value) {
    auto event = userEvent ? userEvent->Data() : nullptr;
    auto end = event ? event->EndTime() : std::nullopt;
    // An event without an end time takes no progress by this route.
    if (!end || !(Clock::Now() < *end)) return;
    if (auto type = AchievementManager::TypeFromName(strType)) UpdateEventItem(*type, value);
}

void TimeEventManager::UpdateEventItem(const UserTimeEventItem& item, int value) {
    auto task = item.Data();
    if (!task) return;
    // Only the type of the task is passed on, so other unfinished tasks of that type advance as
    // well.
    if (auto type = AchievementManager::TypeFromName(task->type)) UpdateEventItem(*type, value);
}

void TimeEventManager::ReceiveReward(UserTimeEventItem& userData) {
    auto task = userData.Data();
    // The claim button shows only then; a second tap or a stale row must not pay twice.
    if (!userEvent || !task || userData.gotReward || userData.progress < task->value) {
        Log::Warning(FString::Format("TimeEventManager: task {0} has nothing to claim", userData.id));
        return;
    }
    // Counts claimed tasks, not finished ones; the gifts' thresholds are compared with it.
    userEvent->achieveCount += 1;
    // Marked and saved before paying, so that an interruption afterwards cannot leave the claim
    // open for a second payment.
    userData.gotReward = true;
    SaveUserEvent();

    IAwardPopup::AwardList shown;
    auto* profile = UserInfoManager::Instance();
    // An empty or unreadable id means no item; coins and tickets below are paid regardless.
    auto rewardId = task->rewardId.empty() ? std::nullopt : ConfigText::ParseInt(task->rewardId);
    if (auto row = rewardId ? ConfigManager::dataAwards.Get(*rewardId) : nullptr) {
        // The popup gets a copy carrying the count, while AddReward takes the untouched row and
        // the count apart.
        auto copy = DataAward::DeepCopy(*row);
        copy->itemNum = task->rewardCount;
        shown.push_back(copy);
        profile->AddReward(*row, task->rewardCount);
    }
    if (task->coin > 0) {
        // A missing award row only leaves the coins out of the popup; they are paid all the same.
        if (auto coin = AwardCopy(DataAward::kCoinId, task->coin)) shown.push_back(coin);
        profile->AddCoin(task->coin);
    }
    if (task->ticket > 0) {
        if (auto ticket = AwardCopy(DataAward::kTicketId, task->ticket)) shown.push_back(ticket);
        profile->AddTicket(task->ticket);
    }
    UIManager::ShowAward(shown, 0);
    onReceiveReward.Raise();
    RefreshStatus(false);
    ZorvicStatisticsManager::Instance().GameAnalytics(ZorvicConst::Event::TIMEEVENT_REWARD,
                                                      {{ZorvicConst::Param::TIME_EVENT, task->id}});
}

void TimeEventManager::ReceiveGiftReward(int index) {
    if (!userEvent || index < 0 || index >= static_cast<int>(userEvent->giftReceived.size()) ||
        userEvent->giftReceived[index])
        return;
    auto event = userEvent->Data();
    auto milestones = event ? Milestones(*event) : std::vector<Milestone>{};
    // Only an open gift: the track's cell asks only then, a stale one must not pay early.
    if (index >= static_cast<int>(milestones.size()) ||
        userEvent->achieveCount < milestones[index].achieveCount)
        return;
    // Flag and save come before the payout, as in ReceiveReward.
    userEvent->giftReceived[index] = true;
    SaveUserEvent();
    const Milestone& gift = milestones[index];
    if (auto award = ConfigManager::dataAwards.Get(gift.reward)) {
        UserInfoManager::Instance()->AddReward(*award, gift.rewardCount);
        UIManager::ShowAward(award, gift.rewardCount);
    }
    onReceiveReward.Raise();
    RefreshStatus(false);
    ZorvicStatisticsManager::Instance().GameAnalytics(
        ZorvicConst::Event::TIMEEVENT_GIFT,
        {{ZorvicConst::Param::GIFT_INDEX, index}, {ZorvicConst::Param::TIME_EVENT, userEvent->eventId}});
}

// Tells listeners whether a reward waits. A caller that has just seen a task finish passes true
// and saves the scan.
void TimeEventManager::RefreshStatus(bool hasNew) {
    if (!userEvent) return;
    if (hasNew) {
        OnStatusTipsChanged.Raise(true);
        return;
    }
    for (const auto& record : userEvent->eventItems) {
        if (!record->gotReward && Complete(*record)) {
            OnStatusTipsChanged.Raise(true);
            return;
        }
    }
    OnStatusTipsChanged.Raise(false);
}

std::shared_ptr<UserTimeEventItem> TimeEventManager::GetUserEventItem(int eid) const {
    if (!userEvent) return nullptr;
    for (const auto& record : userEvent->eventItems)
        if (record->id == eid) return record;
    return nullptr;
}

void TimeEventManager::SaveUserEvent() {
    if (userEvent) userEvent->Save();
}

// Clears the daily and the other tasks alike, but leaves achieveCount and the received gifts.
void TimeEventManager::ResetAllEventItems() {
    if (!userEvent) return;
    for (const auto& record : userEvent->eventItems) {
        record->progress = 0;
        record->gotReward = false;
    }
    SaveUserEvent();
}

void TimeEventManager::OnDestroy() {
    // The connected handler uses this object, so it must be disconnected before the object goes.
    if (AchievementManager::IsInstantiated())
        AchievementManager::Instance()->onReport.Disconnect(m_reportToken);
    Singleton::OnDestroy();
}
