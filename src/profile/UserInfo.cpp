/*
 * Keeps what the player owns, has unlocked and can spend, and reports the changes. Lists of ids
 * are filled through AddOnce, whose result decides whether progress or an analytics event follows,
 * so a repeated id reports nothing. The Has and Get methods search these lists and the record
 * lists. Coins, tickets and the counts of items already held change through ClampedSum. Save hands
 * the whole object to the server when online, and to the file.
 */
#include "profile/UserInfo.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/FileUtil.h"
#include "platform/core/Clock.h"
#include "profile/AchievementProgress.h"
#include "profile/ZorvicConst.h"
#include "profile/ZorvicServer.h"
#include "profile/ZorvicStatisticsManager.h"

using Type = AchievementType;

namespace {

void Progress(Type type) {
    AchievementProgress::UpdateAchievement(type, 1);
}

// Adds the id and, when it is new and the caller asks for it, reports one progress.
void AddWithProgress(std::vector<int>& list, int id, bool enableAchievement, Type type) {
    // AddOnce stands first in the condition, so the id is stored even when enableAchievement is
    // false; the flag only decides about the progress.
    if (UserInfo::AddOnce(list, id) && enableAchievement) Progress(type);
}

void Analytics(const std::string& event, const std::string& param, int id) {
    ZorvicStatisticsManager::Instance().GameAnalytics(event, AnalyticsDictionary{{param, id}});
}

// Adds in 64 bits and clamps to the range of int: 2147483647 plus 1 stays 2147483647, where int
// arithmetic would overflow. A negative num subtracts, and the result may fall below zero.
int ClampedSum(int balance, int num) {
    int64_t sum = static_cast<int64_t>(balance) + num;
    return static_cast<int>(
        std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Skips null records and returns the first match, or null when there is none. The caller shares
// the record with the list, so a change made through the result shows up in the list.
template <class Record>
std::shared_ptr<Record> FirstOf(const std::vector<std::shared_ptr<Record>>& list, int id) {
    for (const auto& record : list) {
        if (record && record->id == id) return record;
    }
    return nullptr;
}

}  // namespace

// True only when the id was new, which callers use to report an addition once. New ids go to the
// end, so the list keeps the order in which they were added.
bool UserInfo::AddOnce(std::vector<int>& list, int id) {
    if (Holds(list, id)) return false;
    list.push_back(id);
    return true;
}

bool UserInfo::Holds(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

void UserInfo::AddAccountCover(int coverID, bool enableAchievement) {
    AddWithProgress(userAccountCovers, coverID, enableAchievement, Type::chargeCover);
}
void UserInfo::AddNoteCover(int id, bool enableAchievement) {
    AddWithProgress(userNoteCovers, id, enableAchievement, Type::noteCover);
}
void UserInfo::AddSystemTemplate(int id, bool enableAchievement) {
    AddWithProgress(userSystemTemplates, id, enableAchievement, Type::noteTemplate);
}
void UserInfo::AddTags(int tag, bool enableAchievement) {
    AddWithProgress(userNoteTags, tag, enableAchievement, Type::tags);
}
void UserInfo::AddTape(int id, bool enableAchievement) {
    AddWithProgress(userNoteTape, id, enableAchievement, Type::tape);
}
void UserInfo::AddScenes(int id, bool enableAchievement) {
    AddWithProgress(unlockScenes, id, enableAchievement, Type::yardUnlock);
}
void UserInfo::AddPhotoFrame(int id) {
    AddOnce(userPhotoFrames, id);
}
void UserInfo::AddPhotoShape(int id) {
    AddOnce(userPhotoShapes, id);
}
void UserInfo::AddBg(int bg) {
    AddOnce(userNoteBgs, bg);
}
void UserInfo::AddLine(int id) {
    AddOnce(userNoteLine, id);
}
void UserInfo::AddPen(int id) {
    AddOnce(userNotePen, id);
}

void UserInfo::AddThing(int id) {
    if (AddOnce(ownThings, id)) Analytics(ZorvicConst::Event::BUILDING_GET, ZorvicConst::Param::BUILDING, id);
}

// Fills unlockThings, not the ownThings list of AddThing: a thing that is only unlocked still
// gives false from HasThing.
void UserInfo::UnlockThing(int id, bool enableAchievement) {
    if (!AddOnce(unlockThings, id)) return;
    if (enableAchievement) Progress(Type::buildingUnlock);
    Analytics(ZorvicConst::Event::BUILDING_UNLOCK, ZorvicConst::Param::BUILDING, id);
}

void UserInfo::AddAnimal(int id) {
    if (AddOnce(ownAnimals, id)) Analytics(ZorvicConst::Event::PET_GET, ZorvicConst::Param::PET, id);
}

void UserInfo::UnlcokAnimal(std::shared_ptr<AnimalData> data, bool enableAchievement) {
    // Duplicates are judged by id alone: the record already in the list stays, even if the new one
    // differs in its other fields.
    if (!data || GetAnimal(data->id)) return;
    // Copied before the move below, which leaves data empty while the analytics event still needs
    // the id.
    int id = data->id;
    unlockAnimals.push_back(std::move(data));
    if (enableAchievement) Progress(Type::petUnlock);
    Analytics(ZorvicConst::Event::PET_UNLOCK, ZorvicConst::Param::PET, id);
}

void UserInfo::AddInventoryItem(int id, int count) {
    // A known id gains the count in its existing record, so adding 5 and then 3 to it raises it by
    // 8 without a second entry. An unknown id gets a new record from the count as given, with no
    // check for zero or negative values.
    if (auto item = GetnventoryItemData(id)) {
        item->count = ClampedSum(item->count, count);
        return;
    }
    inventoryItems.push_back(std::make_shared<InventoryItemData>(id, count));
}

void UserInfo::AddCoin(int num) {
    coin = ClampedSum(coin, num);
}
void UserInfo::AddTickets(int num) {
    tickets = ClampedSum(tickets, num);
}
// Stores nothing about the binding, so each call reports one progress and the caller decides when
// a binding counts.
void UserInfo::BindSocialAccount() {
    Progress(Type::social);
}

bool UserInfo::HasAccountCover(int id) const {
    return Holds(userAccountCovers, id);
}
bool UserInfo::HasSystemTemplate(int id) const {
    return Holds(userSystemTemplates, id);
}
bool UserInfo::HasPhotoFrame(int id) const {
    return Holds(userPhotoFrames, id);
}
bool UserInfo::HasPhotoShape(int id) const {
    return Holds(userPhotoShapes, id);
}
bool UserInfo::HasNoteCover(int id) const {
    return Holds(userNoteCovers, id);
}
bool UserInfo::HasNoteBg(int id) const {
    return Holds(userNoteBgs, id);
}
bool UserInfo::HasTag(int id) const {
    return Holds(userNoteTags, id);
}
bool UserInfo::HasLine(int id) const {
    return Holds(userNoteLine, id);
}
bool UserInfo::HasTape(int id) const {
    return Holds(userNoteTape, id);
}
bool UserInfo::HasPen(int id) const {
    return Holds(userNotePen, id);
}
bool UserInfo::HasScene(int id) const {
    return Holds(unlockScenes, id);
}
// Asks about ownership; an animal that is unlocked but not owned is found through GetAnimal
// instead.
bool UserInfo::HasAnimal(int id) const {
    return Holds(ownAnimals, id);
}
bool UserInfo::HasThing(int id) const {
    return Holds(ownThings, id);
}

std::shared_ptr<AnimalData> UserInfo::GetAnimal(int id) const {
    return FirstOf(unlockAnimals, id);
}
std::shared_ptr<PetPackData> UserInfo::GetPetPackData(int id) const {
    return FirstOf(ownPetPacks, id);
}
std::shared_ptr<InventoryItemData> UserInfo::GetnventoryItemData(int id) const {
    return FirstOf(inventoryItems, id);
}

std::optional<std::vector<std::string>> UserInfo::GetOwnedPetPackAwards(int id) const {
    // No value means the pack is not owned, while an empty list means an owned pack without
    // entries, so callers can tell the two apart.
    auto pack = GetPetPackData(id);
    if (!pack) return std::nullopt;
    return pack->packs;
}

void UserInfo::Login() {
    platform::DateTime now = platform::Clock::Now();
    // Calendar days only: a clock set back counts nothing until it passes the stored day again.
    if (lastLoginTime.Date() < now.Date()) {
        // Example: after a login at 23:50, one at 00:10 counts a new day although only 20 minutes
        // have passed; another later that day raises loginTimes alone.
        ++loginDays;
        Progress(Type::login);
    }
    ++loginTimes;
    lastLoginTime = now;
}

bool UserInfo::Save() const {
    // The cloud copy is sent first, without waiting; the file is written whatever it answers.
    if (GameConfig::Network == GameConfig::NetworkType::Online) ZorvicServer::Instance()->SaveUserInfo(*this);
    // The result speaks for the file alone; how the server copy fared is not part of it.
    return FileUtil::SaveUserinfo(*this);
}

// Only the three lists of shared records can hold nulls, as the id lists store plain numbers. The
// remaining records keep their order.
void UserInfo::DropNullEntries() {
    std::erase(unlockAnimals, nullptr);
    std::erase(ownPetPacks, nullptr);
    std::erase(inventoryItems, nullptr);
}
