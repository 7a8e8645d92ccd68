#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/DataAward.h"
#include "data/DataYardAnimal.h"
#include "framework/Singleton.h"
#include "platform/core/DateTime.h"
#include "platform/core/Math.h"
#include "platform/core/Signal.h"
#include "platform/routine/Routine.h"
#include "profile/AnimalData.h"
#include "profile/InventoryItemData.h"
#include "yard/UserYardData.h"

class YardAnimal;
class YardBase;
class YardCamera;
class YardThing;

// The pet yard: its store and minute clock, the scene built from yard templates, and the rules of
// the animals (play, wash, going out, coming back with gifts). What the user owns lives in the
// profile; the yard keeps time and place.
class YardManager : public Singleton<YardManager> {
    PLATFORM_COMPONENT(YardManager)
public:
    static constexpr int ANIMAL_DAILY_PLAY_COUNT{AnimalData::DAILY_PLAY_COUNT};
    static constexpr int ANIMAL_LOVE_MAX{100};
    static constexpr int ANIMAL_LOVE_INC{1};
    static inline const std::string K_AWARD_COIN_ID{"1"};
    static inline const std::string K_AWARD_TICKET_ID{"2"};
    // Where the main scene keeps the yard's camera and, under it, the parent of every yard object.
    static inline const std::string K_YARD_CAMERA_PATH{"YardCamera"};
    static inline const std::string K_YARD_PATH{"YardCamera/Yard"};
    static inline const std::string K_YARD_SCENE{"YardScene"};
    static inline const std::string K_PET_FAST_PLAY{"pet_fast_play"};
    // Seconds of real time between two passes of the minute clock.
    static constexpr float CHECK_ANIMAL_SECONDS{60};

    // A reward box's contents: award id texts with their counts, in the order given.
    using AwardCounts = std::vector<std::pair<std::string, int>>;
    using AwardList = std::vector<std::shared_ptr<DataAward>>;

    // The yard store; the debug options reach it by this name.
    static inline UserYardData yardData{};

    platform::Ref<platform::Node> yardContent{};
    platform::Ref<YardCamera> yardCamera{};
    // The objects of the scene built last, in the order of the scene's id lists; hidden ones too.
    std::vector<platform::Ref<YardAnimal>> animalList{};
    std::vector<platform::Ref<YardThing>> thingList{};
    bool isFirst{true};
    // Gift boxes drawn in this run, by animal id; never stored.
    std::unordered_map<int, std::string> playAwards{};
    std::unordered_map<int, std::string> backAwards{};

    // --- hooks of the screens above ---------------------------------------------------------------
    // Where the yard panel, when shown, refreshes its cells (UpdateYard) and its scene pages.
    platform::Signal<> onUpdateYard;
    platform::Signal<> onUpdateScenePage;
    // Where the sign-in chain starts, 0.1 s after a scene build while the yard holds objects: the
    // daily check, then the monthly check, then the timed-event popup.
    platform::Signal<> onCheckLogin;
    // The yard screen's monthly sign-in button.
    platform::Signal<> onOpenMonthlyBonus;

    // --- start and store --------------------------------------------------------------------------
    // The store (or a new one), the scene roots, empty box maps and the minute clock; a clock
    // started by an earlier Init stops first.
    void Init();
    // False when there is no readable store (a damaged one is set aside).
    bool LoadData();
    void CreateDefault();
    bool Save();

    // --- scenes -----------------------------------------------------------------------------------
    int CurrentScene() const { return yardData.currentScene; }
    bool SceneIsUnlock(int id) const;
    std::vector<int> CurrentSceneThings() const;
    std::vector<int> CurrentSceneAnimals() const;
    // Builds the current scene; ignored while a build is under way.
    void LoadScene();
    bool IsLoadingScene() const { return m_loadingScene; }
    platform::Routine CR_LoadScene(int scene);
    // Move along the profile's unlocked scenes, in the order they were unlocked.
    void NextScene();
    void PreScene();
    void UpdateScene();
    // Destroys every yard object and releases the yard's templates.
    void Clean();
    void PlayYardBGM();

    // --- minute clock -----------------------------------------------------------------------------
    platform::Routine CR_CheckAnimal();
    // Replays the minutes since the stored lastTime, at most just under two days of them; how
    // many it replayed.
    int CheckOfflineAnimal(platform::DateTime now);

    // --- animals and things -----------------------------------------------------------------------
    bool IsAnimalOwned(int id) const;
    bool IsAnimalUnlock(int id) const;
    bool IsThingOwned(int id) const;
    bool IsThingUnlock(int id) const;
    // The profile's record; null while the animal is locked.
    std::shared_ptr<AnimalData> GetPlayAnimal(int id) const;
    bool IsAnimalOut(int id) const { return yardData.IsAnimalOut(id); }
    bool CanAnimalComeBack(int id) const;
    bool DidAnimalHasPlayReward(int id) const;
    YardAnimal* GetYardAnimal(int id) const;

    void AnimalUnlockAndPlay(int id);
    void ThingUnlockAndPlay(int id);
    void Play(AnimalData& animal, bool fastPlay);
    // Uses up one wash item; false, with nothing changed, when there is none to use.
    bool Wash(AnimalData& animal, const std::shared_ptr<InventoryItemData>& washItem);
    std::vector<std::shared_ptr<DataYardAnimal>> GetCanOutAnimals(platform::DateTime time);
    // Sends the animal out from `time` for a drawn duration; an animal already out stays as it is.
    void AddOutAnimal(const DataYardAnimal& animal, platform::DateTime time);
    void UpdateAnimalOutState();
    void UpdateAnimalState(int id);

    std::string GetAnimalBackAward(int id);
    std::string GetAnimalPlayAward(int id);
    // The back gift: the animal comes home (and the store is saved) before its gift is granted.
    void ReceiveBackAward(int id);
    // Only while the play gift waits (love 100 or more).
    void ReceivePlayAward(AnimalData& data);
    // What the box gives now: its coins, its tickets and one item it has not given before, which is
    // recorded as given.
    AwardCounts GetPetPackAwardId(int id);
    AwardCounts GetPetPackAwardId(std::string_view id);

    // --- where the yard panel lays its cells; (0, 0) without such an object ------------------------
    platform::Vec2 GetAnimalUIPosition(int id) const;
    platform::Vec2 GetAnimalPlayPosition(int id) const;
    platform::Vec2 GetAnimalWashPosition(int id) const;
    platform::Vec2 GetAnimaGiftUI(int id) const;
    platform::Vec2 GetAnimalOutPosition(int id) const;
    platform::Vec2 GetThingUIPosition(int id) const;
    // The animal's place on the screen, where the interface puts what sits over it.
    platform::Vec3 GetAnimalToUIPosition(int id) const;
    platform::Vec3 GetThingToUIPosition(int id) const;

    // --- debug builds only ------------------------------------------------------------------------
    // Every thing and animal of the current scene owned; nothing in a release build.
    void UnlockAll();

private:
    void UpdateThingLockState();
    void UpdateAnimalLockState();
    // One object per id, shown when owned and unlocked; missing rows and templates are skipped.
    template <class Object, class Table>
    void PlaceObjects(const std::vector<int>& ids, const Table& table, std::string_view missingRow,
                      std::vector<platform::Ref<Object>>& list, bool (YardManager::*owned)(int) const,
                      bool (YardManager::*unlocked)(int) const);
    // A copy of the yard template under the yard root, or null (logged).
    platform::Node* InstantiateThing(const std::string& asset);
    // The scene's ground and sky, when its templates have one.
    void InstantiateBackdrop(int scene);
    platform::Routine OnCheckLogin();

    void FirstClockPass(platform::DateTime now);
    void ClockPass(platform::DateTime now);
    void ClearPlayCounts(platform::DateTime now);

    std::string GetAnimalRewardBoxId(int id);
    // Copies of the award rows of the box's contents, each with its count.
    AwardList GetBoxAwards(const std::string& box);
    YardThing* GetYardThing(int id) const;
    // Shows a hidden object again, starting its idle.
    static void Show(YardAnimal& animal);
    template <class Object>
    static platform::Vec2 OffsetOf(Object* object, platform::Vec2 YardBase::*offset);

    bool m_loadingScene{false};
};
