#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataAccountCover.h"
#include "data/DataAward.h"
#include "data/DataBookCover.h"
#include "data/DataLineItem.h"
#include "data/DataNote.h"
#include "data/DataNoteBg.h"
#include "data/DataPenItem.h"
#include "data/DataPhotoFrame.h"
#include "data/DataPhotoShape.h"
#include "data/DataTagItem.h"
#include "data/DataTapeItem.h"
#include "data/DataYardScene.h"
#include "framework/Singleton.h"
#include "platform/core/Signal.h"
#include "profile/UserInfo.h"

// Owns the profile and is its only writer: the one award road, coins and tickets, ownership,
// inventory, animals, pet packs and the sign-in counters. The operations that change the profile
// save it; the live lists it hands out are saved by their callers through Save.
class UserInfoManager : public Singleton<UserInfoManager> {
    PLATFORM_COMPONENT(UserInfoManager)
public:
    static constexpr int AWARD_ID_COIN{DataAward::kCoinId};

    // After every write of the profile.
    platform::Signal<> onSaved;

    // --- the profile -----------------------------------------------------------------------------
    void Init() {}
    // Reads "UserInfo.json", or builds and saves a new profile when there is none (or it is
    // damaged, in which case the file is set aside first).
    void LoadData();
    void Login();
    bool Save();
    void CreateDefault();
    // A new profile from the configuration's default unlocks, with their reports; not saved and
    // not held.
    std::shared_ptr<UserInfo> DefaultUserInfo() const;
    // Never null. Like the live lists below, good until the profile is replaced (LoadData,
    // CreateDefault); hold the shared records (animals, inventory entries) instead across frames.
    const UserInfo& GetUserInfo() const { return *userInfo; }

    // --- the award road --------------------------------------------------------------------------
    // Each award as AddReward(award, 0); saves after each and once more at the end.
    void AddReward(const std::vector<std::shared_ptr<DataAward>>& award);
    // An overrideCount above 0 replaces the award's count for coins and tickets.
    void AddReward(DataAward& award, int overrideCount = 0);
    // Comma-separated award ids; ids no row has are skipped, a text that does not parse is logged.
    void AddReward(std::string_view awardId);
    void AddReward(int awardId);
    // Whether the award would give something as itself (the card draw refunds the others).
    bool CanGetAward(const DataAward& award) const;

    // --- coins and tickets -----------------------------------------------------------------------
    // Both save; sums stop at the ends of the 32-bit range.
    void AddCoin(int num);
    void AddTicket(int num);
    // False, with nothing changed, when the balance is short or num is negative; save when true.
    bool ConsumeCoin(int num);
    bool ConsumTicket(int num);
    int UserCoin() const { return userInfo->coin; }
    int UserTickets() const { return userInfo->tickets; }

    // --- ownership: the configuration rows owned, in profile order --------------------------------
    std::vector<std::shared_ptr<DataAccountCover>> UserAccountCovers() const;
    std::vector<std::shared_ptr<DataBookCover>> UserNoteCovers() const;
    std::vector<std::shared_ptr<DataNote>> UserSystemTemplates() const;
    std::vector<std::shared_ptr<DataPhotoFrame>> UserPhotoFrames() const;
    std::vector<std::shared_ptr<DataPhotoShape>> UserPhotoShapes() const;
    std::vector<std::shared_ptr<DataNoteBg>> UserNoteBgs() const;
    std::vector<std::shared_ptr<DataTagItem>> UserNoteTags() const;
    std::vector<std::shared_ptr<DataLineItem>> UserNoteLines() const;
    std::vector<std::shared_ptr<DataTapeItem>> UserNoteTapes() const;
    std::vector<std::shared_ptr<DataPenItem>> UserNotePens() const;

    // The profile's live lists.
    std::vector<int>& UnlockScenes() { return userInfo->unlockScenes; }
    std::vector<int>& UserOwnThings() { return userInfo->ownThings; }
    std::vector<int>& UserOwnAnimals() { return userInfo->ownAnimals; }
    std::vector<std::shared_ptr<InventoryItemData>>& UserInventoryItems() { return userInfo->inventoryItems; }
    std::vector<std::shared_ptr<AnimalData>>& UnlockAnimals() { return userInfo->unlockAnimals; }
    std::vector<int>& UnlockThings() { return userInfo->unlockThings; }

    // --- inventory, yard things, animals, pet packs ----------------------------------------------
    // The profile's entry, or a new {id, 0} that the profile does not hold.
    std::shared_ptr<InventoryItemData> GetInventoryItem(int id) const;
    // Takes one; false when none is left. Does not save.
    bool ConsumeInventoryItem(InventoryItemData& item);
    void AddYardThing(int id);
    void UnlcokYardThing(int id);
    void AddAnimal(int id);
    std::shared_ptr<AnimalData> GetAnimal(int id) const { return userInfo->GetAnimal(id); }
    void UnlockAnimal(int id);
    // Whether an unlocked scene offers the animal or thing.
    bool AnimalStoreUnlock(int animalId) const;
    bool ThingStoreUnlock(int thingId) const;
    // Records that the pack gave the item; saves only when that is new.
    void AddPetPackAward(int id, const std::string& itemId);
    bool HasPetPackOwned(int id, std::string_view itemId) const;

    // --- sign-in counters: the sign-in boards set them, then Save ---------------------------------
    platform::DateTime UserLastLoginTime() const { return userInfo->lastLoginTime; }
    void SetUserLastLoginTime(platform::DateTime v) { userInfo->lastLoginTime = v; }
    platform::DateTime UserNextDailyBonusTime() const { return userInfo->nextDailyBonusTime; }
    void SetUserNextDailyBonusTime(platform::DateTime v) { userInfo->nextDailyBonusTime = v; }
    platform::DateTime UserNextMonthlyBonusTime() const { return userInfo->nextMonthlyBonusTime; }
    void SetUserNextMonthlyBonusTime(platform::DateTime v) { userInfo->nextMonthlyBonusTime = v; }
    int DailyBonusDays() const { return userInfo->dailyBonusDays; }
    void SetDailyBonusDays(int v) { userInfo->dailyBonusDays = v; }
    int MonthlyBonusDays() const { return userInfo->monthlyLoginDays; }
    void SetMonthlyBonusDays(int v) { userInfo->monthlyLoginDays = v; }
    int MonthlyAdditionalSignTimes() const { return userInfo->monthlyAdditionalSignTimes; }
    void SetMonthlyAdditionalSignTimes(int v) { userInfo->monthlyAdditionalSignTimes = v; }
    int MonthlyDate() const { return userInfo->monthlyDate; }
    void SetMonthlyDate(int v) { userInfo->monthlyDate = v; }

    // --- debug options ---------------------------------------------------------------------------
    // Every configured award, saving after each.
    void DebugUnlockAll();
    // Unlocks a configured scene with its progress; does not save.
    void UnlockYard(int id);
    void ResetUserInfo() { CreateDefault(); }
    void DebugUnlockAll_Old();
    void UnlockAllNoteItems();
    void UnlockAllYardItems();

private:
    void GrantByType(DataAward& award, int count);
    // Takes num from the balance; the negative and the short are refused.
    bool Consume(int& balance, int num, std::string_view what);
    bool StoreOffers(int id, std::string DataYardScene::*list) const;

    void UnlockAllPens();
    void UnlockAllLines();
    void UnlockAllAccountCover();
    void UnlockAllNoteCover();
    void UnlockAllTapes();
    void UnlockAllTags();
    void UnlockAllTemplates();
    void UnlockAllPhotoFrames();
    void UnlockAllPhotoShapes();
    void UnlockAllYardScenes();
    void UnlockAllYardThings();
    void UnlockAllYardAnimals();

    std::shared_ptr<UserInfo> userInfo{std::make_shared<UserInfo>()};
};
