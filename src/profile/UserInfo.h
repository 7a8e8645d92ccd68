#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/StoreFields.h"
#include "platform/core/DateTime.h"
#include "profile/AnimalData.h"
#include "profile/InventoryItemData.h"
#include "profile/PetPackData.h"

// The profile: balances, login and sign-in counters, everything the user owns or has unlocked,
// the animals' state, what each reward box has given and the consumables. Written whole to
// "UserInfo.json" under these member names. Only UserInfoManager changes it.
//
// Animals, pet packs and inventory entries are shared records: the yard and the store change them
// in place and the profile's lists keep them alive, so a reference taken from a list never
// dangles when the list grows.
struct UserInfo {
    int coin{0};
    int tickets{0};
    // Unspecified kind (written without an offset), like the other two defaults below.
    platform::DateTime lastLoginTime{platform::DateTime::Make(1970, 1, 1)};
    int loginTimes{0};
    int loginDays{0};
    int dailyBonusDays{0};
    platform::DateTime nextDailyBonusTime{platform::DateTime::Make(1970, 1, 1)};
    int monthlyLoginDays{0};
    platform::DateTime nextMonthlyBonusTime{};
    int monthlyAdditionalSignTimes{0};
    // The month (1-12) the two monthly counters belong to; 0 until the monthly board first runs.
    int monthlyDate{0};
    std::vector<int> userAccountCovers;
    std::vector<int> userNoteCovers;
    std::vector<int> userSystemTemplates;
    std::vector<int> userPhotoFrames;
    std::vector<int> userPhotoShapes;
    std::vector<int> userNoteBgs;
    std::vector<int> userNoteTags;
    std::vector<int> userNoteLine;
    std::vector<int> userNoteTape;
    std::vector<int> userNotePen;
    std::vector<int> unlockScenes;
    // Owned (bought or awarded) and unlocked (placed in the yard) are separate for things and animals.
    std::vector<int> ownThings;
    std::vector<int> ownAnimals;
    std::vector<std::shared_ptr<AnimalData>> unlockAnimals;
    std::vector<int> unlockThings;
    std::vector<std::shared_ptr<PetPackData>> ownPetPacks;
    std::vector<std::shared_ptr<InventoryItemData>> inventoryItems;

    STORE_FIELDS(coin, tickets, lastLoginTime, loginTimes, loginDays, dailyBonusDays, nextDailyBonusTime,
                 monthlyLoginDays, nextMonthlyBonusTime, monthlyAdditionalSignTimes, monthlyDate,
                 userAccountCovers, userNoteCovers, userSystemTemplates, userPhotoFrames, userPhotoShapes,
                 userNoteBgs, userNoteTags, userNoteLine, userNoteTape, userNotePen, unlockScenes, ownThings,
                 ownAnimals, unlockAnimals, unlockThings, ownPetPacks, inventoryItems)

    // --- additions: an id already held changes nothing and reports nothing; none saves ---------
    void AddAccountCover(int coverID, bool enableAchievement);
    void AddNoteCover(int id, bool enableAchievement);
    void AddSystemTemplate(int id, bool enableAchievement);
    void AddTags(int tag, bool enableAchievement);
    void AddTape(int id, bool enableAchievement);
    void AddScenes(int id, bool enableAchievement);
    void AddPhotoFrame(int id);
    void AddPhotoShape(int id);
    void AddBg(int bg);
    void AddLine(int id);
    void AddPen(int id);
    void AddThing(int id);
    void UnlockThing(int id, bool enableAchievement);
    void AddAnimal(int id);
    // Skipped when an animal of the same id is unlocked already.
    void UnlcokAnimal(std::shared_ptr<AnimalData> data, bool enableAchievement);
    // Adds to the first entry of the id, or appends one.
    void AddInventoryItem(int id, int count);
    // Add in 64 bits and stop at the ends of the 32-bit range.
    void AddCoin(int num);
    void AddTickets(int num);
    void BindSocialAccount();

    // --- queries ---------------------------------------------------------------------------------
    bool HasAccountCover(int id) const;
    bool HasSystemTemplate(int id) const;
    bool HasPhotoFrame(int id) const;
    bool HasPhotoShape(int id) const;
    bool HasNoteCover(int id) const;
    bool HasNoteBg(int id) const;
    bool HasTag(int id) const;
    bool HasLine(int id) const;
    bool HasTape(int id) const;
    bool HasPen(int id) const;
    bool HasScene(int id) const;
    bool HasAnimal(int id) const;
    bool HasThing(int id) const;
    // The first entry of the id, or null.
    std::shared_ptr<AnimalData> GetAnimal(int id) const;
    std::shared_ptr<PetPackData> GetPetPackData(int id) const;
    // A copy of what the pack has given; nullopt when it has given nothing yet.
    std::optional<std::vector<std::string>> GetOwnedPetPackAwards(int id) const;
    std::shared_ptr<InventoryItemData> GetnventoryItemData(int id) const;

    // Counts this start-up: a new login day when the calendar day moved on since the last one.
    // Does not save.
    void Login();
    // Writes the whole record; false (logged) when the file could not be written.
    bool Save() const;
    // A store edited by hand may hold null entries in the record lists: they are dropped.
    void DropNullEntries();

    // Appends an id that is not in the list yet; whether it did.
    static bool AddOnce(std::vector<int>& list, int id);
    static bool Holds(const std::vector<int>& list, int id);
};
