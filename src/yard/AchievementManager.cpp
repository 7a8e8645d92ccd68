/*
 * Turns progress reports into stored records and pays their rewards. Init loads the store, adds
 * missing records and only then registers the receiver, so reports meet a complete list. A report
 * advances the unfinished records of its type, then is saved and passed on by signal;
 * ReceiveReward later marks a completed record as claimed and pays it. The achievement panel sorts
 * the same record list in place, so a position kept from one call to the next may name another
 * record.
 */
#include "yard/AchievementManager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "data/ConfigManager.h"
#include "data/ConfigText.h"
#include "data/FString.h"
#include "data/FileUtil.h"
#include "data/GameConfig.h"
#include "framework/UIManager.h"
#include "platform/core/Log.h"
#include "profile/UserInfoManager.h"
#include "profile/ZorvicConst.h"
#include "profile/ZorvicStatisticsManager.h"
#include "yard/AchievementPanel.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(AchievementManager);

namespace {

using Type = AchievementManager::AchievementType;

// Both name lookups read this table, and the texts must equal the type field of the configuration
// rows, which UpdateAchievement compares with them. Adding a type means raising the size as well;
// a size above the number of entries would leave blank names at the end.
constexpr std::array<std::pair<Type, std::string_view>, 17> kTypeNames{{
    {Type::charge, "charge"},
    {Type::notepad, "notepad"},
    {Type::share, "share"},
    {Type::petUnlock, "petUnlock"},
    {Type::buildingUnlock, "buildingUnlock"},
    {Type::yardUnlock, "yardUnlock"},
    {Type::tags, "tags"},
    {Type::tape, "tape"},
    {Type::noteCover, "noteCover"},
    {Type::noteTemplate, "noteTemplate"},
    {Type::chargeCover, "chargeCover"},
    {Type::petInteractive, "petInteractive"},
    {Type::petReward, "petReward"},
    {Type::login, "login"},
    {Type::gacha, "gacha"},
    {Type::achievement, "achievement"},
    {Type::social, "social"},
}};

// Reaching the goal exactly is enough: 5 of 5 is complete.
bool Complete(const UserAchievementData& record, const DataAchievement& row) {
    return record.progress >= row.value;
}

}  // namespace

std::string_view AchievementManager::TypeName(AchievementType type) {
    for (const auto& [t, name] : kTypeNames)
        if (t == type) return name;
    return {};
}

std::optional<AchievementManager::AchievementType> AchievementManager::TypeFromName(std::string_view name) {
    for (const auto& [t, n] : kTypeNames)
        if (n == name) return t;
    return std::nullopt;
}

void AchievementManager::Init() {
    auto read = FileUtil::ReadStore<UserAchievements>(GameConfig::AchievementDataPath());
    // When nothing could be read the pointer stays null, and CreateDefault starts from an empty
    // list.
    userAchievements = read ? std::make_shared<UserAchievements>(std::move(*read)) : nullptr;
    // Null entries go first, because CreateDefault and the later loops dereference each record
    // without a check.
    if (userAchievements) std::erase(userAchievements->achievements, nullptr);
    // A store written before achievements were added to the configuration gets their records too.
    CreateDefault();
    inited = true;
    AchievementProgress::SetReceiver(
        [this](AchievementType type, int value) { UpdateAchievement(type, value); });
}

void AchievementManager::CreateDefault() {
    if (!userAchievements) userAchievements = std::make_shared<UserAchievements>();
    auto& records = userAchievements->achievements;
    for (const auto& row : ConfigManager::dataAchievements.datas) {
        // The search sees records added earlier in this loop, so an id configured twice still gets
        // a single record. Records already held keep their progress.
        bool held =
            std::any_of(records.begin(), records.end(), [&](const auto& r) { return r->id == row->id; });
        if (!held) records.push_back(std::make_shared<UserAchievementData>(row->id));
    }
}

void AchievementManager::UpdateAchievement(AchievementType type, int value) {
    if (!inited || !userAchievements) return;
    std::string_view name = TypeName(type);
    auto& records = userAchievements->achievements;
    // By position: a nested report walks the same list, which keeps its length.
    for (size_t i = 0; i < records.size(); ++i) {
        // A copy of the shared pointer keeps the record alive while the signals below run other
        // code.
        auto record = records[i];
        auto row = record->Data();
        // Records that are already complete are skipped, so the completion steps below run only
        // for the report that reaches the goal.
        if (!row || row->type != name || Complete(*record, *row)) continue;
        // The sum is made in 64 bits so it cannot wrap, then capped at the goal: 8 + 5 towards 10
        // gives 10.
        record->progress = static_cast<int>(std::min<int64_t>(int64_t{record->progress} + value, row->value));
        onProgressUpdate.Raise(record);
        if (!Complete(*record, *row)) continue;
        // Finishing any other type counts as one step for the records of type achievement. Those
        // do not report themselves again, which stops the recursion after one level.
        if (type != AchievementType::achievement) UpdateAchievement(AchievementType::achievement, 1);
        // A record has just been completed, so the badge can be lit without a scan.
        RefreshStatus(true);
        ZorvicStatisticsManager::Instance().GameAnalytics(ZorvicConst::Event::ACHIEVEMENT_COMPLETE,
                                                          {{ZorvicConst::Param::ACHIEVEMENT, row->id}});
    }
    // Saving and reporting happen once, after the loop, and even when no record took the value, so
    // listeners also hear of types with nothing left to finish.
    SaveUserAchievements();
    onReport.Raise(type, value);
}

void AchievementManager::UpdateAchievements(std::string_view strType, int value) {
    if (auto type = TypeFromName(strType)) UpdateAchievement(*type, value);
}

// The record only supplies the type: the value goes to every unfinished record of that type, not
// just to this one.
void AchievementManager::UpdateAchievement(const UserAchievementData& achi, int value) {
    if (auto row = achi.Data()) UpdateAchievements(row->type, value);
}

// False does not mean that nothing is waiting; it asks for a scan, which stops at the first record
// that can be claimed.
void AchievementManager::RefreshStatus(bool hasNew) {
    if (hasNew) {
        OnStatusTipsChanged.Raise(true);
        return;
    }
    if (userAchievements) {
        for (const auto& record : userAchievements->achievements) {
            auto row = record->Data();
            if (row && !record->gotReward && Complete(*record, *row)) {
                OnStatusTipsChanged.Raise(true);
                return;
            }
        }
    }
    OnStatusTipsChanged.Raise(false);
}

void AchievementManager::ReceiveReward(UserAchievementData& userData) {
    auto row = userData.Data();
    // The claim button shows only then; a second tap or a stale row must not pay twice.
    if (!row || userData.gotReward || !Complete(userData, *row)) {
        Log::Warning(
            FString::Format("AchievementManager: achievement {0} has nothing to claim", userData.id));
        return;
    }
    // The claim is marked and saved before the award is given, so another call made while the
    // award is being shown is refused by the check above.
    userData.gotReward = true;
    SaveUserAchievements();
    // The configured id is text, so the award is added and shown only when it parses as a number
    // and names a known award.
    auto rewardId = ConfigText::ParseInt(row->rewardId);
    if (auto award = rewardId ? ConfigManager::dataAwards.Get(*rewardId) : nullptr) {
        Log::Info(FString::Format("Get Achievement Reward: {0} : {1}", row->rewardId, row->rewardCount));
        UserInfoManager::Instance()->AddReward(*award, row->rewardCount);
        UIManager::ShowAward(award, row->rewardCount);
    }
    onReceiveReward.Raise();
    // Other records may still be waiting, so the badge is worked out again by a scan.
    RefreshStatus(false);
    ZorvicStatisticsManager::Instance().GameAnalytics(ZorvicConst::Event::ACHIEVEMENT_REWARD,
                                                      {{ZorvicConst::Param::ACHIEVEMENT, row->id}});
}

std::shared_ptr<UserAchievementData> AchievementManager::GetUserAchievement(int id) const {
    if (!userAchievements) return nullptr;
    for (const auto& record : userAchievements->achievements)
        if (record->id == id) return record;
    return nullptr;
}

void AchievementManager::SaveUserAchievements() {
    if (userAchievements) userAchievements->Save();
}

void AchievementManager::ShowAchievement() {
    UIManager::ShowPanel<AchievementPanel>();
}

void AchievementManager::ResetAllAchievements() {
    if (!userAchievements) return;
    // Records are reset in place rather than replaced, so rows that share them still point at the
    // live objects.
    for (const auto& record : userAchievements->achievements) {
        record->progress = 0;
        record->gotReward = false;
    }
    SaveUserAchievements();
}

// Only a manager that ran Init has registered a receiver, so only then is it cleared.
void AchievementManager::OnDestroy() {
    // The receiver holds this manager: it must not outlive it.
    if (inited) AchievementProgress::SetReceiver({});
    Singleton::OnDestroy();
}
