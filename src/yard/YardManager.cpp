/*
 * Drives the pet yard from two sides: a repeating routine that sends animals out, and a scene
 * build that creates one object per configured id. Both end in UpdateAnimalOutState, which
 * compares the stored out list with the current time, shows or hides the animals and draws boxes
 * for those that are back. Ownership, love and play counts sit in the user profile, while yardData
 * holds the scene number, the out list and the clock's times, so the two are saved separately.
 * Init has to run first, since it loads the store and finds the node under which objects are
 * built.
 */
#include "yard/YardManager.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <functional>

#include "data/ConfigManager.h"
#include "data/ConfigText.h"
#include "data/FString.h"
#include "data/FileUtil.h"
#include "data/GameConfig.h"
#include "framework/ResourcesManager.h"
#include "framework/SoundManager.h"
#include "framework/TimeUtil.h"
#include "framework/TutorialManager.h"
#include "framework/UIManager.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/services/Preferences.h"
#include "profile/UserInfoManager.h"
#include "profile/ZorvicConst.h"
#include "profile/ZorvicStatisticsManager.h"
#include "yard/AchievementManager.h"
#include "yard/YardAnimal.h"
#include "yard/YardCamera.h"
#include "yard/YardThing.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(YardManager);

namespace {

// The constant exists for its initialiser, which registers the reset at program start. yardData is
// static, so a new manager object alone would not give it fresh values.
[[maybe_unused]] const bool kStoreReset = Runtime::AddReset([] { YardManager::yardData = UserYardData{}; });

const char* const kCheckAnimal = "CR_CheckAnimal";
const char* const kLoadScene = "CR_LoadScene";

// One pass of the clock ends alone: the clock goes on with the next one.
void Guarded(const char* what, const std::function<void()>& pass) {
    // An exception that left the clock's routine would end its loop, and no more animals would go
    // out until the next Init.
    try {
        pass();
    } catch (const std::exception& e) {
        Log::Error(std::string("YardManager: the minute clock's ") + what + " failed: " + e.what());
    } catch (...) {
        Log::Error(std::string("YardManager: the minute clock's ") + what + " failed");
    }
}

bool SameDay(DateTime a, DateTime b) {
    return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day();
}

// Award ids held in text: a positive whole number, or nothing.
std::optional<int> PositiveId(std::string_view text) {
    int id = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole text has to be digits: "12" gives 12, while "12a", " 12", "0", "-3", an empty text
    // and a number too large for int give nothing.
    if (ec != std::errc{} || end != text.data() + text.size() || id <= 0) return std::nullopt;
    return id;
}

// The search is linear so that entries keep the order in which their keys first came. With 50
// coins under "1" and a drawn item "1", the result is one entry of 51.
void Add(YardManager::AwardCounts& counts, const std::string& key, int count) {
    // A box whose items repeat the coin or ticket id gives the sum under one key.
    for (auto& [k, n] : counts)
        if (k == key) {
            n += count;
            return;
        }
    counts.emplace_back(key, count);
}

UserInfoManager& Profile() {
    return *UserInfoManager::Instance();
}

}  // namespace

// --- start and store --------------------------------------------------------------------------------

void YardManager::Init() {
    StopRoutine(kCheckAnimal);
    StopRoutine(kLoadScene);
    // A build stopped halfway never reaches the line that clears this flag. Left set, it would
    // make LoadScene ignore every later request.
    m_loadingScene = false;
    if (!LoadData()) CreateDefault();
    auto& scenes = Runtime::Current().scenes();
    yardContent = scenes.FindNode(K_YARD_PATH);
    Node* camera = scenes.FindNode(K_YARD_CAMERA_PATH);
    yardCamera = camera ? camera->GetComponent<YardCamera>() : nullptr;
    if (!yardContent) Log::Error("YardManager: no yard root at " + K_YARD_PATH);
    isFirst = true;
    animalList.clear();
    thingList.clear();
    playAwards.clear();
    playAwards.reserve(20);
    backAwards.clear();
    backAwards.reserve(20);
    // The hook looks the manager up at each call instead of capturing this object, so it holds no
    // pointer that could outlive it.
    DataYardAnimals::isThingUnlock = [](int id) { return YardManager::Instance()->IsThingUnlock(id); };
    // The clock starts last because its first pass reads the store and walks animalList, both
    // prepared above. Before a scene is built that list is empty, and the build refreshes the
    // animals itself.
    StartRoutine(CR_CheckAnimal(), kCheckAnimal);
}

bool YardManager::LoadData() {
    auto read = FileUtil::ReadStore<UserYardData>(GameConfig::YardDataPath());
    if (!read) return false;
    // The store is replaced only after a successful read; on failure yardData keeps what it had,
    // and Init then calls CreateDefault.
    yardData = std::move(*read);
    return true;
}

void YardManager::CreateDefault() {
    yardData = UserYardData{};
    yardData.currentScene = 1;
    // With the present moment as its start, a new store leaves the clock's first pass no past
    // minutes to replay.
    yardData.lastTime = Clock::Now();
    // The scene number is kept both in the store and in the preferences. NextScene and PreScene
    // write the two together as well, and a new place that changes the scene should do the same.
    Preferences::Get().SetInt(K_YARD_SCENE, 1);
    Save();
}

bool YardManager::Save() {
    return yardData.Save();
}

// --- scenes -----------------------------------------------------------------------------------------

bool YardManager::SceneIsUnlock(int id) const {
    return UserInfo::Holds(Profile().UnlockScenes(), id);
}

std::vector<int> YardManager::CurrentSceneThings() const {
    return ConfigManager::dataYardScenes.GetYardThings(CurrentScene());
}

std::vector<int> YardManager::CurrentSceneAnimals() const {
    return ConfigManager::dataYardScenes.GetYardAnimals(CurrentScene());
}

void YardManager::LoadScene() {
    if (m_loadingScene) {
        Log::Info("YardManager: a yard scene is being built; this load is ignored");
        return;
    }
    StartRoutine(CR_LoadScene(CurrentScene()), kLoadScene);
}

Routine YardManager::CR_LoadScene(int scene) {
    m_loadingScene = true;
    // The start-up preloaded one scene's templates: the first build uses them when they are this
    // scene's.
    bool preloaded = isFirst && ResourcesManager::loadedYardScene == scene;
    isFirst = false;
    // A preloaded build skips Clean, since Clean also releases the templates that this build is
    // about to use. Otherwise the old objects go first, and the new templates must be loaded
    // before UpdateScene asks for them.
    if (!preloaded) {
        UIManager::OpenLoading(1);
        Clean();
        co_await ResourcesManager::Instance()->LoadYardScene(scene);
    }
    // UpdateScene reads CurrentScene() again instead of taking the argument. The two agree because
    // NextScene and PreScene refuse to change the number while a build is under way.
    UpdateScene();
    onUpdateScenePage.Raise();
    m_loadingScene = false;
}

void YardManager::NextScene() {
    if (m_loadingScene) return;
    const auto& scenes = Profile().UnlockScenes();
    if (scenes.empty()) return;
    auto at = std::find(scenes.begin(), scenes.end(), CurrentScene());
    // With unlocked scenes 1, 3, 2 in that order, scene 3 leads to 2, and scene 2 stays where it
    // is with a warning. A current scene that is not in the list leads to the front one, 1.
    int next = scenes.front();
    if (at != scenes.end()) {
        if (at + 1 == scenes.end()) {
            Log::Warning("YardManager: no unlocked scene after " + std::to_string(CurrentScene()));
            return;
        }
        next = *(at + 1);
    }
    // The number has to change before LoadScene, which takes the scene to build from
    // CurrentScene().
    yardData.currentScene = next;
    Preferences::Get().SetInt(K_YARD_SCENE, next);
    LoadScene();
    Save();
}

void YardManager::PreScene() {
    if (m_loadingScene) return;
    const auto& scenes = Profile().UnlockScenes();
    if (scenes.empty()) return;
    auto at = std::find(scenes.begin(), scenes.end(), CurrentScene());
    // With unlocked scenes 1, 3, 2, scene 2 leads back to 3 and scene 3 to 1. The first scene and
    // one not in the list both give the front entry, so the iterator never steps before the
    // beginning.
    int previous = at == scenes.end() || at == scenes.begin() ? scenes.front() : *(at - 1);
    yardData.currentScene = previous;
    Preferences::Get().SetInt(K_YARD_SCENE, previous);
    LoadScene();
    Save();
}

void YardManager::UpdateScene() {
    PlayYardBGM();
    InstantiateBackdrop(CurrentScene());
    UpdateThingLockState();
    UpdateAnimalLockState();
    // This needs the list filled by the call above. Placing shows every animal that is owned and
    // unlocked, and this step then hides those still away.
    UpdateAnimalOutState();
    if (TutorialManager::CheckTutorialIsComplete(TutorialManager::TutorialType::Yard))
        StartRoutine(OnCheckLogin(), "OnCheckLogin");
}

void YardManager::InstantiateBackdrop(int scene) {
    std::string name = "YardScene_" + std::to_string(scene);
    // A scene may have no backdrop. Looking the name up first keeps that ordinary case from
    // logging InstantiateThing's missing-template warning.
    if (!ResourcesManager::yardDictionary.count(name)) return;
    // As first sibling the backdrop lies behind the things and animals, which share its parent.
    if (Node* backdrop = InstantiateThing(name)) backdrop->SetAsFirstSibling();
}

// One walk serves both things and animals: the caller passes the table, the list to fill and the
// two tests as member pointers. A bad id costs only its own object, and the remaining ids are
// still placed.
template <class Object, class Table>
void YardManager::PlaceObjects(const std::vector<int>& ids, const Table& table, std::string_view missingRow,
                               std::vector<Ref<Object>>& list, bool (YardManager::*owned)(int) const,
                               bool (YardManager::*unlocked)(int) const) {
    for (int id : ids) {
        auto row = table.Get(id);
        if (!row) {
            Log::Warning(std::string(missingRow) + std::to_string(id));
            continue;
        }
        Node* node = InstantiateThing(row->asset);
        Object* object = node ? node->GetComponent<Object>() : nullptr;
        if (!object) {
            // A template without the expected component would otherwise leave a node in the yard
            // that no list knows and no id can reach.
            if (node) node->Destroy();
            continue;
        }
        object->id = id;
        // Hidden objects are listed as well, because a later unlock finds its object through this
        // list and only has to activate it.
        list.emplace_back(object);
        bool visible = (this->*owned)(id) && (this->*unlocked)(id);
        node->SetActive(visible);
        if (visible) object->PlayIdle();
    }
}

void YardManager::UpdateThingLockState() {
    PlaceObjects(CurrentSceneThings(), ConfigManager::dataYardItems,
                 "庭院场景的物体为空,请检查配置表 id: ", thingList, &YardManager::IsThingOwned,
                 &YardManager::IsThingUnlock);
}

void YardManager::UpdateAnimalLockState() {
    PlaceObjects(CurrentSceneAnimals(), ConfigManager::dataYardAnimals,
                 "场景对应的动物为空,请检查配置表 id: ", animalList, &YardManager::IsAnimalOwned,
                 &YardManager::IsAnimalUnlock);
}

Node* YardManager::InstantiateThing(const std::string& asset) {
    auto source = ResourcesManager::GetYardItem(asset);
    if (!source || !yardContent) {
        Log::Warning("庭院场景的资源为空 Name: " + asset);
        return nullptr;
    }
    return Runtime::Current().Service<AssetCatalogue>().Builder().Instantiate(*source, yardContent.get());
}

Routine YardManager::OnCheckLogin() {
    co_await Seconds{0.1f};
    // The yard is checked after the wait, not before, because it may have been emptied in the
    // meantime.
    if (yardContent && yardContent->childCount() > 0) onCheckLogin.Raise();
}

void YardManager::Clean() {
    if (Node* root = yardContent.get()) {
        // Walk a copy: destroying detaches at the end of the frame.
        auto children = root->children();
        for (auto& child : children) child->Destroy();
    }
    // The entries refer to nodes just destroyed. With the lists empty, lookups by id return null
    // until the next build fills them again.
    animalList.clear();
    thingList.clear();
    ResourcesManager::Instance()->ReleaseYard();
}

void YardManager::PlayYardBGM() {
    SoundManager::PlayBGMYard();
}

// --- minute clock -----------------------------------------------------------------------------------

Routine YardManager::CR_CheckAnimal() {
    DateTime now = Clock::Now();
    // The first pass has its own guard, so the loop below still starts when it fails. Whatever the
    // pass had already changed by then stays changed.
    Guarded("first pass", [&] { FirstClockPass(now); });
    while (true) {
        // The first round reuses the first pass's time. The replay moves in whole minutes from
        // lastTime and can stop short of now, so this round covers the present moment.
        Guarded("pass", [&] { ClockPass(now); });
        co_await RealSeconds{CHECK_ANIMAL_SECONDS};
        now = Clock::Now();
    }
}

void YardManager::FirstClockPass(DateTime now) {
    // The replay measures from the stored lastTime, so it has to come before lastTime is
    // overwritten; in the other order it would find no time elapsed.
    CheckOfflineAnimal(now);
    UpdateAnimalOutState();
    yardData.lastTime = now;
    ClearPlayCounts(now);
    Save();
}

void YardManager::ClockPass(DateTime now) {
    for (const auto& animal : GetCanOutAnimals(now)) AddOutAnimal(*animal, now);
    UpdateAnimalOutState();
}

void YardManager::ClearPlayCounts(DateTime now) {
    // The whole date counts: the same day of another month is another day.
    if (SameDay(yardData.animalPlayTime, now)) return;
    // The new date is stored even when no count needed clearing, and the caller saves it with the
    // yard store. The profile is written separately, and only if a count changed. An earlier date,
    // as after the clock is set back, clears the counts too.
    yardData.animalPlayTime = now;
    bool changed = false;
    for (const auto& animal : Profile().UnlockAnimals()) {
        if (!animal || animal->playCount == 0) continue;
        animal->ClearPlayCount();
        changed = true;
    }
    if (changed) Profile().Save();
}

int YardManager::CheckOfflineAnimal(DateTime now) {
    int64_t elapsed = now.ticks - yardData.lastTime.ticks;
    // A clock set back gives a negative difference, which ends here as well.
    if (elapsed < DateTime::kTicksPerMinute) return 0;
    int64_t days = elapsed / DateTime::kTicksPerDay;
    // Whole days after the first are dropped: 5 days and 3 hours become 1 day and 3 hours, or 1620
    // minutes. One full day always remains, so each minute of the day is still tried, and the loop
    // stays below 2880 steps.
    if (days >= 2) elapsed -= (days - 1) * DateTime::kTicksPerDay;
    int64_t minutes = elapsed / DateTime::kTicksPerMinute;
    DateTime from = yardData.lastTime;
    for (int64_t i = 1; i <= minutes; ++i) {
        DateTime t = from.AddTicks(i * DateTime::kTicksPerMinute);
        // The replayed minute is passed on, not the present, so an absence counts from when it
        // would have begun. An animal sent out in one step is on the out list for the following
        // ones and is not sent again.
        for (const auto& animal : GetCanOutAnimals(t)) AddOutAnimal(*animal, t);
    }
    return static_cast<int>(minutes);
}

// --- animals and things -----------------------------------------------------------------------------

bool YardManager::IsAnimalOwned(int id) const {
    return UserInfo::Holds(Profile().UserOwnAnimals(), id);
}

bool YardManager::IsAnimalUnlock(int id) const {
    return Profile().GetAnimal(id) != nullptr;
}

bool YardManager::IsThingOwned(int id) const {
    return UserInfo::Holds(Profile().UserOwnThings(), id);
}

bool YardManager::IsThingUnlock(int id) const {
    return UserInfo::Holds(Profile().UnlockThings(), id);
}

std::shared_ptr<AnimalData> YardManager::GetPlayAnimal(int id) const {
    return Profile().GetAnimal(id);
}

bool YardManager::CanAnimalComeBack(int id) const {
    const OutAnimal* out = yardData.GetOutAnimal(id);
    // An animal at home has no entry and gives false. The present goes through the same conversion
    // that AddOutAnimal used for backTime, so the two numbers are comparable.
    return out && TimeUtil::ConvertDateTimeToInt(Clock::Now()) >= out->backTime;
}

bool YardManager::DidAnimalHasPlayReward(int id) const {
    auto animal = GetPlayAnimal(id);
    return animal && animal->love >= ANIMAL_LOVE_MAX;
}

YardAnimal* YardManager::GetYardAnimal(int id) const {
    for (const auto& animal : animalList)
        if (animal && animal->id == id) return animal.get();
    return nullptr;
}

YardThing* YardManager::GetYardThing(int id) const {
    for (const auto& thing : thingList)
        if (thing && thing->id == id) return thing.get();
    return nullptr;
}

void YardManager::Show(YardAnimal& animal) {
    // UpdateAnimalOutState comes here on every clock pass. Without this test, each pass would
    // restart the idle animation of animals already in view.
    if (animal.node()->activeSelf()) return;
    animal.node()->SetActive(true);
    animal.PlayIdle();
}

void YardManager::AnimalUnlockAndPlay(int id) {
    if (IsAnimalUnlock(id)) return;
    Profile().UnlockAnimal(id);
    // The object exists only if the animal belongs to the scene built last; the unlock in the
    // profile holds either way.
    if (YardAnimal* animal = GetYardAnimal(id)) {
        animal->node()->SetActive(true);
        animal->PlayUnlock();
    }
    UpdateAnimalState(id);
}

void YardManager::ThingUnlockAndPlay(int id) {
    if (IsThingUnlock(id)) return;
    Profile().UnlcokYardThing(id);
    // The profile is saved before the object is looked up, so the unlock is kept even when the
    // thing is not in the current scene.
    Profile().Save();
    if (YardThing* thing = GetYardThing(id)) {
        thing->node()->SetActive(true);
        thing->PlayUnlock();
    }
}

void YardManager::Play(AnimalData& animal, bool fastPlay) {
    if (fastPlay)
        animal.PlayFast();
    else
        animal.Play();
    if (animal.love >= ANIMAL_LOVE_MAX) {
        auto row = ConfigManager::dataYardAnimals.Get(animal.id);
        // A missing row stores an empty text, which GetAnimalPlayAward treats as no box held and
        // looks up again.
        playAwards[animal.id] = row ? row->loveAward : std::string{};
    }
    if (YardAnimal* object = GetYardAnimal(animal.id)) object->PlayTouch();
    Profile().Save();
    AchievementManager::Instance()->UpdateAchievement(AchievementManager::AchievementType::petInteractive, 1);
}

bool YardManager::Wash(AnimalData& animal, const std::shared_ptr<InventoryItemData>& washItem) {
    // The order matters: the pointer is tested before it is read, and the call that uses up the
    // item comes last, so a refused wash changes nothing.
    if (!washItem || washItem->count <= 0 || !Profile().ConsumeInventoryItem(*washItem)) return false;
    animal.Wash();
    Profile().Save();
    ZorvicStatisticsManager::Instance().GameAnalytics(ZorvicConst::Event::PET_CLEAN,
                                                      {{ZorvicConst::Param::PET, animal.id}});
    return true;
}

std::vector<std::shared_ptr<DataYardAnimal>> YardManager::GetCanOutAnimals(DateTime time) {
    auto animals = ConfigManager::dataYardAnimals.GetAnimalsByTime(time);
    // What remains are unlocked animals that are at home, clean and below full love. One at 100
    // love stays in the yard until its play gift is taken and its love reset.
    std::erase_if(animals, [this](const std::shared_ptr<DataYardAnimal>& row) {
        auto animal = GetPlayAnimal(row->id);
        return !animal || IsAnimalOut(row->id) || animal->love >= ANIMAL_LOVE_MAX || animal->IsDirty();
    });
    return animals;
}

void YardManager::AddOutAnimal(const DataYardAnimal& animal, DateTime time) {
    // An id stays once in the list, or its second entry would outlive the first gift.
    if (IsAnimalOut(animal.id)) return;
    auto minutes = DataYardAnimals::GetDuration(animal);
    if (!minutes) {
        Log::Error("YardManager: animal " + std::to_string(animal.id) + " stays home: its duration \"" +
                   animal.duration + "\" does not read");
        return;
    }
    // An animal sent out at 10:00 for 30 minutes is due at 10:30. If a replay adds it when the
    // present is already 12:00, it counts as back at once and its gift is waiting.
    yardData.outAnimals.push_back({animal.id, TimeUtil::ConvertDateTimeToInt(time.AddMinutes(*minutes))});
    Save();
}

void YardManager::UpdateAnimalOutState() {
    for (const auto& animal : animalList) {
        // Locked animals are passed over, so they stay hidden as PlaceObjects left them.
        if (!animal || !IsAnimalUnlock(animal->id)) continue;
        int id = animal->id;
        if (!IsAnimalOut(id)) {
            // Being back does not remove an animal from the out list; only taking its gift does.
            // Hence three states: at home, back with a gift waiting, and still away.
            Show(*animal);
        } else if (CanAnimalComeBack(id)) {
            Show(*animal);
            backAwards[id] = GetAnimalRewardBoxId(id);
        } else {
            animal->node()->SetActive(false);
        }
    }
    // This is raised on each call, whether or not anything changed, so listeners have to cope with
    // repeated refreshes.
    onUpdateYard.Raise();
}

void YardManager::UpdateAnimalState(int id) {
    if (YardAnimal* animal = GetYardAnimal(id)) animal->PlayIdle();
}

std::string YardManager::GetAnimalRewardBoxId(int id) {
    auto row = ConfigManager::dataYardAnimals.Get(id);
    if (!row) {
        Log::Warning(FString::Format("Get Animal Reward Box Id animal is null.(id:{0})", id));
        return {};
    }
    auto boxes = ConfigText::Split(row->award);
    auto rates = ConfigText::Split(row->awardRate);
    // One draw is compared with the running sum of the chances. With chances of 0.2, 0.3 and 0.5
    // and a draw of 0.45, the sums are 0.2 and then 0.5, so the second box is taken.
    float r = Random::value();
    float sum = 0;
    std::string fallback;
    for (size_t i = 0; i < boxes.size(); ++i) {
        // A box without a readable chance is left out; the others keep theirs.
        auto rate = i < rates.size() ? ConfigText::ParseFraction(rates[i]) : std::nullopt;
        if (!rate) {
            Log::Error(FString::Format("YardManager: box {0} of animal {1} has no chance", boxes[i], id));
            continue;
        }
        if (fallback.empty()) fallback = boxes[i];
        sum += *rate;
        if (sum > r) return std::string(boxes[i]);
    }
    // Chances that add up to less than the draw end here: with 0.2 and 0.3 and a draw of 0.9, the
    // first box with a readable chance is given. If none had one, the result is empty and the
    // caller pays nothing.
    return fallback;
}

std::string YardManager::GetAnimalBackAward(int id) {
    auto held = backAwards.find(id);
    // A box already held is returned as it is, so asking again does not draw again. An empty text
    // counts as none held.
    if (held != backAwards.end() && !held->second.empty()) return held->second;
    return backAwards[id] = GetAnimalRewardBoxId(id);
}

std::string YardManager::GetAnimalPlayAward(int id) {
    auto held = playAwards.find(id);
    if (held != playAwards.end() && !held->second.empty()) return held->second;
    auto row = ConfigManager::dataYardAnimals.Get(id);
    if (!row) {
        Log::Warning(FString::Format("Get Animal Reward Box Id animal is null.(id:{0})", id));
        return {};
    }
    // Nothing is drawn here: the box comes straight from the animal's row. That is how a gift
    // earned in an earlier run is found again, since the map is not stored.
    return playAwards[id] = row->loveAward;
}

YardManager::AwardList YardManager::GetBoxAwards(const std::string& box) {
    AwardList list;
    // Reading the contents also draws an item and records it as given, so call this once per gift
    // and not for a preview. A box id that is not a positive number gives an empty list.
    for (const auto& [key, count] : GetPetPackAwardId(std::string_view(box))) {
        for (const auto& row : ConfigManager::dataAwards.GetDataAwards(key)) {
            // The rows belong to the shared configuration table. Writing the count into them
            // directly would change the award for every later reader.
            auto copy = DataAward::DeepCopy(*row);
            copy->itemNum = count;
            list.push_back(std::move(copy));
        }
    }
    return list;
}

void YardManager::ReceiveBackAward(int id) {
    // Removal doubles as the test that a gift is due: a second call for the same return finds no
    // entry and stops before anything is paid.
    if (!yardData.RemoveOutAnimal(id)) {
        Log::Warning("Receive back award animal is null.");
        return;
    }
    Save();
    auto row = ConfigManager::dataYardAnimals.Get(id);
    if (!row || row->award.empty()) {
        Log::Warning("Receive back award dataYardAnimals is null.");
        return;
    }
    std::string box = GetAnimalBackAward(id);
    if (box.empty()) {
        Log::Warning(FString::Format("Receive back award animalBackAward is null.(id:{0})", id));
        return;
    }
    AwardList list = GetBoxAwards(box);
    Profile().AddReward(list);
    AchievementManager::Instance()->UpdateAchievement(AchievementManager::AchievementType::petReward, 1);
    UIManager::ShowPetAward(list, box, false);
    // Now that the animal is off the out list, this pass treats it as at home, and the signal it
    // raises lets the panel update its cells.
    UpdateAnimalOutState();
    Save();
}

void YardManager::ReceivePlayAward(AnimalData& data) {
    auto row = ConfigManager::dataYardAnimals.Get(data.id);
    if (!row || row->award.empty()) {
        Log::Warning("Receive Play Award is null.");
        return;
    }
    if (data.love < ANIMAL_LOVE_MAX) {
        Log::Warning(FString::Format("Receive Play Award: animal {0} has not earned it yet", data.id));
        return;
    }
    std::string box = GetAnimalPlayAward(data.id);
    if (box.empty()) {
        Log::Warning("Receive Play playAward is null.");
        return;
    }
    AwardList list = GetBoxAwards(box);
    Profile().AddReward(list);
    AchievementManager::Instance()->UpdateAchievement(AchievementManager::AchievementType::petReward, 1);
    // The reset closes the gift: love falls below the limit tested above, so a repeated call is
    // refused. The held box goes with it, and the next full love looks its box up afresh.
    data.ResetLove();
    playAwards.erase(data.id);
    // Saved here too: a love left full in the file would pay the gift again after a restart.
    Profile().Save();
    UIManager::ShowPetAward(list, box, true);
}

YardManager::AwardCounts YardManager::GetPetPackAwardId(std::string_view id) {
    auto parsed = PositiveId(id);
    return parsed ? GetPetPackAwardId(*parsed) : AwardCounts{};
}

YardManager::AwardCounts YardManager::GetPetPackAwardId(int id) {
    AwardCounts counts;
    auto box = ConfigManager::dataPetPacks.Get(id);
    if (!box) return counts;
    if (box->coin > 0) Add(counts, K_AWARD_COIN_ID, box->coin);
    if (box->ticket > 0) Add(counts, K_AWARD_TICKET_ID, box->ticket);
    std::vector<std::string> candidates;
    // Items this box has already given are left out. With items 11, 12 and 13 and 11 already
    // given, the draw is between 12 and 13; once all are given, only coins and tickets are paid.
    for (std::string_view item : ConfigText::Split(box->awards))
        if (!Profile().HasPetPackOwned(id, item)) candidates.emplace_back(item);
    if (!candidates.empty()) {
        const std::string& item =
            candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
        // The item is recorded in the profile here but not saved; the gift methods' later steps
        // deal with storage.
        Profile().AddPetPackAward(id, item);
        Add(counts, item, 1);
    }
    return counts;
}

// --- positions --------------------------------------------------------------------------------------

template <class Object>
Vec2 YardManager::OffsetOf(Object* object, Vec2 YardBase::*offset) {
    // The caller picks the field by member pointer, which works for animals and things alike
    // because both classes share YardBase.
    return object ? object->*offset : Vec2{};
}

Vec2 YardManager::GetAnimalUIPosition(int id) const {
    return OffsetOf(GetYardAnimal(id), &YardBase::UIPosition);
}

Vec2 YardManager::GetAnimalPlayPosition(int id) const {
    return OffsetOf(GetYardAnimal(id), &YardBase::PlayPosition);
}

Vec2 YardManager::GetAnimalWashPosition(int id) const {
    return OffsetOf(GetYardAnimal(id), &YardBase::WashPosition);
}

Vec2 YardManager::GetAnimaGiftUI(int id) const {
    return OffsetOf(GetYardAnimal(id), &YardBase::GiftPosition);
}

Vec2 YardManager::GetAnimalOutPosition(int id) const {
    return OffsetOf(GetYardAnimal(id), &YardBase::OutPosition);
}

Vec2 YardManager::GetThingUIPosition(int id) const {
    return OffsetOf(GetYardThing(id), &YardBase::UIPosition);
}

Vec3 YardManager::GetThingToUIPosition(int id) const {
    YardThing* thing = GetYardThing(id);
    return thing ? thing->node()->rectTransform().position() : Vec3{};
}

void YardManager::UnlockAll() {
    if (!GameConfig::IsDebugMode()) return;
    // Objects already built are not touched here: PlaceObjects tests ownership at the next build,
    // and it asks for the unlock as well.
    for (int id : CurrentSceneThings()) Profile().AddYardThing(id);
    for (int id : CurrentSceneAnimals()) Profile().AddAnimal(id);
}

Vec3 YardManager::GetAnimalToUIPosition(int id) const {
    // Both canvases draw in screen pixels: the yard camera's projection is the animal's world
    // position, which the interface's cells take as their own.
    YardAnimal* animal = GetYardAnimal(id);
    // An animal outside the current scene gives (0, 0, 0), which a caller cannot tell from a real
    // position, so check GetYardAnimal first where that matters.
    return animal ? animal->node()->rectTransform().position() : Vec3{};
}
