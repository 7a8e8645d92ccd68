/*
 * Loads the user's profile, grants awards to it, spends its balances and answers what it owns.
 * Work is done on one shared record, userInfo, whose add methods ignore ids already held; Save
 * then writes that record and raises onSaved. Awards named by id are first resolved to
 * configuration rows, then go one by one through GrantByType, which picks the balance or list from
 * the award's kind. Ownership queries turn the stored ids back into configuration rows.
 * ConsumeInventoryItem, UnlockYard and the grouped debug unlocks change the record in memory only,
 * so their callers have to Save.
 */
#include "profile/UserInfoManager.h"

#include "data/ConfigManager.h"
#include "data/FString.h"
#include "data/FileUtil.h"
#include "data/GameConfig.h"
#include "platform/core/Log.h"
#include "profile/ZorvicServer.h"

using platform::Log;

PLATFORM_REGISTER_COMPONENT(UserInfoManager);

namespace {

// The rows of the owned ids, in profile order. An id the table lacks is logged with `missing`
// in front and left out.
template <class Table>
std::vector<typename Table::RowPtr> OwnedRows(const Table& table, const std::vector<int>& ids,
                                              std::string_view missing = "Not found item: ") {
    std::vector<typename Table::RowPtr> rows;
    rows.reserve(ids.size());
    for (int id : ids) {
        // The result can be shorter than the id list, so positions in the two need not match: ids
        // {3, 9} with only row 3 configured give one row and the log line "Not found item: 9".
        if (auto row = table.Get(id))
            rows.push_back(row);
        else
            Log::Error(std::string(missing) + std::to_string(id));
    }
    return rows;
}

// Every row of the table whose `unlock` is exactly 1, in document order.
template <class Table, class Add>
void ForEachDefaultUnlock(const Table& table, Add add) {
    for (const auto& row : table.datas) {
        if (row->unlock == 1) add(row->id);
    }
}

// Every row of the table in document order, each logged with `line` when one is given.
template <class Table, class Add>
void ForEveryRow(const Table& table, std::string_view line, Add add) {
    for (const auto& row : table.datas) {
        if (!line.empty()) Log::Info(FString::Format(line, row->id));
        add(row->id);
    }
}

// The pieces of a scene's comma list, as they are written.
bool ListsText(std::string_view list, std::string_view text) {
    // Compares whole pieces, so "1" is not found in "10,21". For the list "3,12" and the text
    // "12", the first pass compares "3", start moves to 2, and the second pass compares "12" and
    // succeeds. Blanks count as part of a piece: "3, 12" holds " 12", not "12".
    size_t start = 0;
    while (true) {
        size_t comma = list.find(',', start);
        if (list.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start) ==
            text)
            return true;
        if (comma == std::string_view::npos) return false;
        // After a trailing comma start equals the list's length, which substr still accepts; the
        // last piece is then empty and the loop ends on the next test.
        start = comma + 1;
    }
}

}  // namespace

// --- the profile ---------------------------------------------------------------------------------

void UserInfoManager::LoadData() {
    auto read = FileUtil::ReadStore<UserInfo>(GameConfig::UserInfoPath());
    // Nulls go before the record is used at all, because both the cloud step and the profile
    // itself may take it from here.
    if (read) read->DropNullEntries();
    if (GameConfig::Network == GameConfig::NetworkType::Online) {
        // The cloud's copy first; what the cloud does not keep (the login and sign-in counters,
        // frames and shapes) comes from the device's file when there is one.
        std::shared_ptr<UserInfo> cloud;
        // The callback has to run before this call returns: it fills a local captured by
        // reference, and the next statement already tests it. The pointer to the device's copy is
        // likewise good only during the call.
        ZorvicServer::Instance()->GetUserInfo(
            [&cloud](std::shared_ptr<UserInfo> copy) { cloud = std::move(copy); }, read ? &*read : nullptr);
        if (cloud) {
            // Neither a cloud copy nor a file copy is saved on loading, so onSaved stays silent;
            // only a newly built profile is written.
            userInfo = std::move(cloud);
            return;
        }
    }
    if (read) {
        // Moving out of the device's copy is left until here because the cloud step above still
        // needed it whole.
        userInfo = std::make_shared<UserInfo>(std::move(*read));
        return;
    }
    CreateDefault();
}

// Call after LoadData. Until then userInfo is the blank record the manager starts with, and saving
// it would replace the stored profile.
void UserInfoManager::Login() {
    userInfo->Login();
    Save();
}

bool UserInfoManager::Save() {
    bool saved = userInfo->Save();
    // Raised even when the write failed, as the change in memory stands either way; only the
    // return value tells the caller about the failure.
    onSaved.Raise();
    return saved;
}

// The old record is replaced, not cleared: an animal or inventory entry someone still holds stays
// alive but no longer belongs to the profile.
void UserInfoManager::CreateDefault() {
    userInfo = DefaultUserInfo();
    Save();
}

// Fills a separate record and leaves userInfo alone, so it can be called without disturbing the
// current profile.
std::shared_ptr<UserInfo> UserInfoManager::DefaultUserInfo() const {
    auto info = std::make_shared<UserInfo>();
    UserInfo& u = *info;
    ForEachDefaultUnlock(ConfigManager::dataBookCovers, [&](int id) { u.AddNoteCover(id, true); });
    ForEachDefaultUnlock(ConfigManager::dataAccountCovers, [&](int id) { u.AddAccountCover(id, true); });
    ForEachDefaultUnlock(ConfigManager::dataNotes, [&](int id) { u.AddSystemTemplate(id, true); });
    ForEachDefaultUnlock(ConfigManager::dataPhotoFrames, [&](int id) { u.AddPhotoFrame(id); });
    ForEachDefaultUnlock(ConfigManager::dataPhotoShapes, [&](int id) { u.AddPhotoShape(id); });
    ForEachDefaultUnlock(ConfigManager::dataNoteBgs, [&](int id) { u.AddBg(id); });
    ForEachDefaultUnlock(ConfigManager::dataTagItems, [&](int id) { u.AddTags(id, true); });
    ForEachDefaultUnlock(ConfigManager::dataTapeItems, [&](int id) { u.AddTape(id, true); });
    ForEachDefaultUnlock(ConfigManager::dataPenItems, [&](int id) { u.AddPen(id); });
    ForEachDefaultUnlock(ConfigManager::dataLineItems, [&](int id) { u.AddLine(id); });
    ForEachDefaultUnlock(ConfigManager::dataYardScenes, [&](int id) { u.AddScenes(id, true); });
    // Default things and animals go into both the owned and the unlocked list, since neither list
    // implies the other. The thing's unlock passes false for enableAchievement, unlike the
    // animal's below.
    ForEachDefaultUnlock(ConfigManager::dataYardItems, [&](int id) {
        u.AddThing(id);
        u.UnlockThing(id, false);
    });
    ForEachDefaultUnlock(ConfigManager::dataYardAnimals, [&](int id) {
        u.AddAnimal(id);
        u.UnlcokAnimal(std::make_shared<AnimalData>(id), true);
    });
    return info;
}

// --- the award road ------------------------------------------------------------------------------

void UserInfoManager::AddReward(const std::vector<std::shared_ptr<DataAward>>& award) {
    // An empty list returns before Save, so it causes no write and no onSaved.
    if (award.empty()) return;
    for (const auto& one : award) {
        // Null entries are skipped. The 0 means no override, so each award gives the count of its
        // own row.
        if (one) AddReward(*one, 0);
    }
    Save();
}

void UserInfoManager::AddReward(DataAward& award, int overrideCount) {
    int awardCount = award.Count();
    Log::Info(
        FString::Format("<color=#88ff00> 获得奖励 [{0}] : <color=orange>{1}</color>  ItemID:[{2}]  Count: "
                        "{3}</color>  Refund: {4}",
                        award.id, award.type, award.itemID, overrideCount, award.refundNum));
    // With a row count of 50, an override of 200 gives 200, while 0 or a negative override gives
    // 50. An award with an empty type grants nothing, yet the profile is still saved below.
    if (!award.type.empty()) GrantByType(award, overrideCount > 0 ? overrideCount : awardCount);
    Save();
}

// Only coins and tickets use count; the kinds below them add a single id, so granting one that is
// already held leaves its list as it was. Saving is left to AddReward.
void UserInfoManager::GrantByType(DataAward& award, int count) {
    UserInfo& u = *userInfo;
    int id = award.itemID;
    // Inventory has no kind of its own and keeps the row's count whatever the caller asks.
    if (award.type == kAwardTypeInventory) {
        u.AddInventoryItem(id, award.Count());
        return;
    }
    switch (award.Type()) {
        case AwardType::coin:
            u.AddCoin(count);
            break;
        case AwardType::ticket:
            u.AddTickets(count);
            break;
        case AwardType::chargeCover:
            u.AddAccountCover(id, true);
            break;
        case AwardType::noteCover:
            u.AddNoteCover(id, true);
            break;
        case AwardType::template_:
            u.AddSystemTemplate(id, true);
            break;
        case AwardType::tag:
            u.AddTags(id, true);
            break;
        case AwardType::tape:
            u.AddTape(id, true);
            break;
        case AwardType::yard:
            u.AddScenes(id, true);
            break;
        case AwardType::photoFrame:
            u.AddPhotoFrame(id);
            break;
        case AwardType::Shape:
            u.AddPhotoShape(id);
            break;
        case AwardType::noteBG:
            u.AddBg(id);
            break;
        case AwardType::line:
            u.AddLine(id);
            break;
        case AwardType::pen:
            u.AddPen(id);
            break;
        // Owned only: the yard unlocks them when the user places them.
        case AwardType::thing:
            u.AddThing(id);
            break;
        case AwardType::animal:
            u.AddAnimal(id);
            break;
        case AwardType::UnKnown:
            break;
    }
}

void UserInfoManager::AddReward(std::string_view awardId) {
    auto awards = ConfigManager::dataAwards.GetDataAwards(awardId);
    // When no id matches a row nothing is granted and nothing is written.
    if (!awards.empty()) AddReward(awards);
}

void UserInfoManager::AddReward(int awardId) {
    // The temporary string lives until the call returns, so the view into it stays valid. The
    // number then takes the same path as a text with one id: 7 becomes "7".
    AddReward(std::string_view(std::to_string(awardId)));
}

// Coins and tickets add up, so they can be given at any time; the kinds checked against a list
// only while it lacks the id. Things and animals are looked up among the owned, not the unlocked,
// so one that was bought but not yet placed counts as held.
bool UserInfoManager::CanGetAward(const DataAward& award) const {
    const UserInfo& u = *userInfo;
    auto notHeld = [&award](const std::vector<int>& list) { return !UserInfo::Holds(list, award.itemID); };
    switch (award.Type()) {
        case AwardType::coin:
        case AwardType::ticket:
            return true;
        case AwardType::line:
            return notHeld(u.userNoteLine);
        case AwardType::yard:
            return notHeld(u.unlockScenes);
        case AwardType::template_:
            return notHeld(u.userSystemTemplates);
        case AwardType::pen:
            return notHeld(u.userNotePen);
        case AwardType::thing:
            return notHeld(u.ownThings);
        case AwardType::noteCover:
            return notHeld(u.userNoteCovers);
        case AwardType::tag:
            return notHeld(u.userNoteTags);
        case AwardType::chargeCover:
            return notHeld(u.userAccountCovers);
        case AwardType::animal:
            return notHeld(u.ownAnimals);
        case AwardType::noteBG:
            return notHeld(u.userNoteBgs);
        case AwardType::tape:
            return notHeld(u.userNoteTape);
        // Frames, shapes and consumables always turn into refunds.
        case AwardType::photoFrame:
        case AwardType::Shape:
        case AwardType::UnKnown:
            return false;
    }
    // Reached only by a kind that matches no case above; it is treated as one that cannot be given
    // as itself.
    return false;
}

// --- coins and tickets ---------------------------------------------------------------------------

void UserInfoManager::AddCoin(int num) {
    userInfo->AddCoin(num);
    Save();
}

void UserInfoManager::AddTicket(int num) {
    userInfo->AddTickets(num);
    Save();
}

bool UserInfoManager::ConsumeCoin(int num) {
    return Consume(userInfo->coin, num, "coins");
}

bool UserInfoManager::ConsumTicket(int num) {
    return Consume(userInfo->tickets, num, "tickets");
}

bool UserInfoManager::Consume(int& balance, int num, std::string_view what) {
    // This test has to come first: with a balance of 10, a num of -5 would pass the shortage test
    // and raise the balance to 15.
    if (num < 0) {
        Log::Warning("UserInfoManager: refused to consume " + std::to_string(num) + " " + std::string(what));
        return false;
    }
    if (balance < num) return false;
    // Here num lies between 0 and the balance, so the subtraction cannot go below zero or
    // overflow. A num of 0 succeeds and still saves.
    balance -= num;
    Save();
    return true;
}

// --- ownership -----------------------------------------------------------------------------------

std::vector<std::shared_ptr<DataAccountCover>> UserInfoManager::UserAccountCovers() const {
    return OwnedRows(ConfigManager::dataAccountCovers, userInfo->userAccountCovers);
}
std::vector<std::shared_ptr<DataBookCover>> UserInfoManager::UserNoteCovers() const {
    return OwnedRows(ConfigManager::dataBookCovers, userInfo->userNoteCovers);
}
std::vector<std::shared_ptr<DataNote>> UserInfoManager::UserSystemTemplates() const {
    return OwnedRows(ConfigManager::dataNotes, userInfo->userSystemTemplates);
}
std::vector<std::shared_ptr<DataPhotoFrame>> UserInfoManager::UserPhotoFrames() const {
    return OwnedRows(ConfigManager::dataPhotoFrames, userInfo->userPhotoFrames);
}
std::vector<std::shared_ptr<DataPhotoShape>> UserInfoManager::UserPhotoShapes() const {
    return OwnedRows(ConfigManager::dataPhotoShapes, userInfo->userPhotoShapes);
}
std::vector<std::shared_ptr<DataNoteBg>> UserInfoManager::UserNoteBgs() const {
    return OwnedRows(ConfigManager::dataNoteBgs, userInfo->userNoteBgs);
}
std::vector<std::shared_ptr<DataTagItem>> UserInfoManager::UserNoteTags() const {
    // With an empty prefix, an id that has no row is logged as the bare number.
    return OwnedRows(ConfigManager::dataTagItems, userInfo->userNoteTags, "");
}
std::vector<std::shared_ptr<DataLineItem>> UserInfoManager::UserNoteLines() const {
    return OwnedRows(ConfigManager::dataLineItems, userInfo->userNoteLine);
}
std::vector<std::shared_ptr<DataTapeItem>> UserInfoManager::UserNoteTapes() const {
    return OwnedRows(ConfigManager::dataTapeItems, userInfo->userNoteTape);
}
std::vector<std::shared_ptr<DataPenItem>> UserInfoManager::UserNotePens() const {
    return OwnedRows(ConfigManager::dataPenItems, userInfo->userNotePen);
}

// --- inventory, yard things, animals, pet packs --------------------------------------------------

std::shared_ptr<InventoryItemData> UserInfoManager::GetInventoryItem(int id) const {
    // The caller gets an entry to read in either case, but a count changed on the placeholder
    // never reaches the profile.
    if (auto item = userInfo->GetnventoryItemData(id)) return item;
    return std::make_shared<InventoryItemData>(id, 0);
}

bool UserInfoManager::ConsumeInventoryItem(InventoryItemData& item) {
    // Works on the entry it is given, with no lookup by id. Taking the last one leaves the entry
    // in its list with a count of 0, and further calls return false.
    if (item.count <= 0) return false;
    --item.count;
    return true;
}

void UserInfoManager::AddYardThing(int id) {
    userInfo->AddThing(id);
    Save();
}

// Does not call AddThing, so ownership has to be recorded separately, through AddYardThing or an
// award.
void UserInfoManager::UnlcokYardThing(int id) {
    userInfo->UnlockThing(id, true);
    Save();
}

void UserInfoManager::AddAnimal(int id) {
    userInfo->AddAnimal(id);
    Save();
}

void UserInfoManager::UnlockAnimal(int id) {
    // For an animal that is already unlocked the new record is dropped and the existing one keeps
    // its state.
    userInfo->UnlcokAnimal(std::make_shared<AnimalData>(id), true);
    Save();
}

bool UserInfoManager::AnimalStoreUnlock(int animalId) const {
    // The pointer to member tells StoreOffers which of the scene's comma lists to search, so
    // animals and things share one search.
    return StoreOffers(animalId, &DataYardScene::animal);
}

bool UserInfoManager::ThingStoreUnlock(int thingId) const {
    return StoreOffers(thingId, &DataYardScene::item);
}

bool UserInfoManager::StoreOffers(int id, std::string DataYardScene::*list) const {
    // Ids are compared as text, without parsing the lists: 12 matches the piece "12" but not
    // "012".
    std::string text = std::to_string(id);
    for (int sceneId : userInfo->unlockScenes) {
        auto scene = ConfigManager::dataYardScenes.Get(sceneId);
        if (!scene) {
            Log::Warning("UserInfoManager: the unlocked scene " + std::to_string(sceneId) +
                         " is not configured");
            // A scene without a row is passed over rather than ending the search, because a later
            // unlocked scene may still list the id.
            continue;
        }
        // The scene is dereferenced first because shared_ptr has no ->* operator.
        if (ListsText((*scene).*list, text)) return true;
    }
    return false;
}

void UserInfoManager::AddPetPackAward(int id, const std::string& itemId) {
    if (auto pack = userInfo->GetPetPackData(id)) {
        // An item already recorded returns before Save, so repeating an award costs no write.
        // Otherwise the push below changes the profile directly, as the record is shared with its
        // list.
        if (std::find(pack->packs.begin(), pack->packs.end(), itemId) != pack->packs.end()) return;
        pack->packs.push_back(itemId);
    } else {
        // A pack gets its record only with its first item, so a pack that has given nothing has no
        // entry at all.
        auto added = std::make_shared<PetPackData>();
        added->id = id;
        added->packs.push_back(itemId);
        userInfo->ownPetPacks.push_back(std::move(added));
    }
    Save();
}

bool UserInfoManager::HasPetPackOwned(int id, std::string_view itemId) const {
    auto pack = userInfo->GetPetPackData(id);
    // A pack without a record has given nothing, so the null test comes first and answers false.
    return pack && std::find(pack->packs.begin(), pack->packs.end(), itemId) != pack->packs.end();
}

// --- debug options -------------------------------------------------------------------------------

void UserInfoManager::DebugUnlockAll() {
    // Every row takes the normal award path, so running this again adds coins, tickets and
    // inventory once more, while ids already held change nothing.
    for (const auto& award : ConfigManager::dataAwards.datas) AddReward(*award, 0);
}

void UserInfoManager::UnlockYard(int id) {
    // An id without a row is ignored, which keeps scenes that StoreOffers could not look up out of
    // the unlocked list.
    if (ConfigManager::dataYardScenes.Get(id)) userInfo->AddScenes(id, true);
}

// Walks the item tables instead of the awards, so it also reaches items no award gives and leaves
// the balances alone. The helpers do not save, so the one Save at the end covers both groups.
void UserInfoManager::DebugUnlockAll_Old() {
    UnlockAllNoteItems();
    UnlockAllYardItems();
    Save();
}

// Changes the record in memory only; a caller using this group on its own has to call Save
// afterwards.
void UserInfoManager::UnlockAllNoteItems() {
    UnlockAllPens();
    UnlockAllLines();
    UnlockAllAccountCover();
    UnlockAllNoteCover();
    UnlockAllTapes();
    UnlockAllTags();
    UnlockAllTemplates();
    UnlockAllPhotoFrames();
    UnlockAllPhotoShapes();
}

void UserInfoManager::UnlockAllYardItems() {
    UnlockAllYardScenes();
    UnlockAllYardThings();
    UnlockAllYardAnimals();
}

void UserInfoManager::UnlockAllPens() {
    ForEveryRow(ConfigManager::dataPenItems, "--- 添加画笔: {0}", [this](int id) { userInfo->AddPen(id); });
}
void UserInfoManager::UnlockAllLines() {
    ForEveryRow(ConfigManager::dataLineItems, "--- 添加图案画笔: {0}",
                [this](int id) { userInfo->AddLine(id); });
}
void UserInfoManager::UnlockAllAccountCover() {
    ForEveryRow(ConfigManager::dataAccountCovers, "--- 添加账本封面: {0}",
                [this](int id) { userInfo->AddAccountCover(id, true); });
}
void UserInfoManager::UnlockAllNoteCover() {
    ForEveryRow(ConfigManager::dataBookCovers, "--- 添加手帐封面: {0}",
                [this](int id) { userInfo->AddNoteCover(id, true); });
}
void UserInfoManager::UnlockAllTapes() {
    ForEveryRow(ConfigManager::dataTapeItems, "--- 添加胶带: {0}",
                [this](int id) { userInfo->AddTape(id, true); });
}
void UserInfoManager::UnlockAllTags() {
    ForEveryRow(ConfigManager::dataTagItems, "--- 添加贴纸: {0}",
                [this](int id) { userInfo->AddTags(id, true); });
}
void UserInfoManager::UnlockAllTemplates() {
    ForEveryRow(ConfigManager::dataNotes, "--- 添加模版: {0}",
                [this](int id) { userInfo->AddSystemTemplate(id, true); });
}
void UserInfoManager::UnlockAllPhotoFrames() {
    ForEveryRow(ConfigManager::dataPhotoFrames, "", [this](int id) { userInfo->AddPhotoFrame(id); });
}
void UserInfoManager::UnlockAllPhotoShapes() {
    ForEveryRow(ConfigManager::dataPhotoShapes, "", [this](int id) { userInfo->AddPhotoShape(id); });
}
void UserInfoManager::UnlockAllYardScenes() {
    ForEveryRow(ConfigManager::dataYardScenes, "", [this](int id) { userInfo->AddScenes(id, true); });
}
void UserInfoManager::UnlockAllYardThings() {
    ForEveryRow(ConfigManager::dataYardItems, "", [this](int id) {
        userInfo->AddThing(id);
        // Passes true for enableAchievement, where the default profile passes false for its
        // things.
        userInfo->UnlockThing(id, true);
    });
}
void UserInfoManager::UnlockAllYardAnimals() {
    ForEveryRow(ConfigManager::dataYardAnimals, "", [this](int id) {
        userInfo->AddAnimal(id);
        // Animals unlocked earlier keep their records; only the missing ones receive a new one.
        userInfo->UnlcokAnimal(std::make_shared<AnimalData>(id), true);
    });
}
