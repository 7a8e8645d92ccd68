// Script commands that reach the yard the way its tab and its cells do, and the award road the way
// the debug options do, so that the tour can play the yard's days.

#include <string>

#include "data/ConfigManager.h"
#include "framework/UIManager.h"
#include "platform/host/ScriptCommands.h"
#include "platform/host/ScriptContext.h"
#include "platform/host/ScriptLine.h"
#include "profile/UserInfoManager.h"
#include "yard/YardManager.h"

using namespace platform;

namespace {

using P = ScriptParam;
using Kind = ScriptArgKind;

constexpr double kBuildTimeout = 10;

bool MainSceneRuns(ScriptContext& ctx, const std::string& command) {
    if (UIManager::IsInstantiated() && UIManager::Instance()->MainRoot && YardManager::IsInstantiated())
        return true;
    return ctx.Fail(command + ": the main scene is not running yet");
}

int Id(const ScriptLine& line) {
    return static_cast<int>(line.Count(0));
}

// yard: what the yard tab does: the panels of the other tab close and the current scene is built.
const ScriptCommands::Registrar kYard{
    ScriptCommand{"yard", {}, [](ScriptContext& ctx, const ScriptLine&) {
                      if (!MainSceneRuns(ctx, "yard")) return false;
                      UIManager::Instance()->CleanPrefabs(UIParentType::Main);
                      YardManager* yard = YardManager::Instance();
                      yard->LoadScene();
                      return ctx.WaitUntil([yard] { return !yard->IsLoadingScene(); }, kBuildTimeout,
                                           "yard: the scene was not built");
                  }}};

// yard-play ID: a tap on the animal's play button, which plays only while the day's plays and the
// love allow it.
const ScriptCommands::Registrar kYardPlay{ScriptCommand{
    "yard-play", {P::Required("ID", Kind::Count)}, [](ScriptContext& ctx, const ScriptLine& line) {
        if (!MainSceneRuns(ctx, "yard-play")) return false;
        YardManager* yard = YardManager::Instance();
        auto animal = yard->GetPlayAnimal(Id(line));
        if (!animal) return ctx.Fail("yard-play: animal " + line.Text(0) + " is not unlocked");
        if (!yard->IsAnimalOut(animal->id) && !animal->IsDirty() &&
            animal->playCount < YardManager::ANIMAL_DAILY_PLAY_COUNT &&
            animal->love < YardManager::ANIMAL_LOVE_MAX)
            yard->Play(*animal, false);
        return ctx.Frame();
    }}};

// yard-wash ID: the end of the wash screen: one of the animal's wash items used up.
const ScriptCommands::Registrar kYardWash{ScriptCommand{
    "yard-wash", {P::Required("ID", Kind::Count)}, [](ScriptContext& ctx, const ScriptLine& line) {
        if (!MainSceneRuns(ctx, "yard-wash")) return false;
        YardManager* yard = YardManager::Instance();
        auto animal = yard->GetPlayAnimal(Id(line));
        auto row = ConfigManager::dataYardAnimals.Get(Id(line));
        if (!animal || !row) return ctx.Fail("yard-wash: animal " + line.Text(0) + " is not unlocked");
        if (!yard->Wash(*animal, UserInfoManager::Instance()->GetInventoryItem(row->washItem)))
            return ctx.Fail("yard-wash: nothing to wash animal " + line.Text(0) + " with");
        yard->UpdateAnimalState(animal->id);
        return ctx.Frame();
    }}};

// yard-gift ID: a tap on the gift an animal brought back.
const ScriptCommands::Registrar kYardGift{ScriptCommand{
    "yard-gift", {P::Required("ID", Kind::Count)}, [](ScriptContext& ctx, const ScriptLine& line) {
        if (!MainSceneRuns(ctx, "yard-gift")) return false;
        YardManager* yard = YardManager::Instance();
        if (!yard->IsAnimalUnlock(Id(line)) || !yard->CanAnimalComeBack(Id(line)))
            return ctx.Fail("yard-gift: animal " + line.Text(0) + " has brought nothing back");
        yard->ReceiveBackAward(Id(line));
        return ctx.Frame();
    }}};

// yard-unlock thing|animal ID: a tap on the badge of an owned thing or animal that is not in the yard
// yet.
const ScriptCommands::Registrar kYardUnlock{ScriptCommand{
    "yard-unlock",
    {P::OneOf("KIND", {"thing", "animal"}), P::Required("ID", Kind::Count)},
    [](ScriptContext& ctx, const ScriptLine& line) {
        if (!MainSceneRuns(ctx, "yard-unlock")) return false;
        YardManager* yard = YardManager::Instance();
        int id = static_cast<int>(line.Count(1));
        bool thing = line.Text(0) == "thing";
        if (!(thing ? yard->IsThingOwned(id) : yard->IsAnimalOwned(id)))
            return ctx.Fail("yard-unlock: " + line.Text(0) + " " + line.Text(1) + " is not owned");
        if (thing)
            yard->ThingUnlockAndPlay(id);
        else
            yard->AnimalUnlockAndPlay(id);
        return ctx.Frame();
    }}};

// yard-expect ID WHAT VALUE: an animal's plays today, its love, or whether it is out or back (0 or 1).
const ScriptCommands::Registrar kYardExpect{ScriptCommand{
    "yard-expect",
    {P::Required("ID", Kind::Count), P::OneOf("WHAT", {"plays", "love", "out", "back"}),
     P::Required("VALUE", Kind::Count)},
    [](ScriptContext& ctx, const ScriptLine& line) {
        if (!MainSceneRuns(ctx, "yard-expect")) return false;
        YardManager* yard = YardManager::Instance();
        auto animal = yard->GetPlayAnimal(Id(line));
        if (!animal) return ctx.Fail("yard-expect: animal " + line.Text(0) + " is not unlocked");
        const std::string& what = line.Text(1);
        long long actual = what == "plays"  ? animal->playCount
                           : what == "love" ? animal->love
                           : what == "out"
                               ? yard->IsAnimalOut(animal->id) && !yard->CanAnimalComeBack(animal->id)
                               : yard->CanAnimalComeBack(animal->id);
        if (actual != line.Count(2))
            return ctx.Fail("yard-expect: animal " + line.Text(0) + " " + what + " is " +
                            std::to_string(actual) + ", not " + line.Text(2));
        return true;
    }}};

// award ID: grants a configured award through the award road, as the debug options do.
const ScriptCommands::Registrar kAward{
    ScriptCommand{"award", {P::Required("ID", Kind::Count)}, [](ScriptContext& ctx, const ScriptLine& line) {
                      if (!UserInfoManager::IsInstantiated())
                          return ctx.Fail("award: the profile is not loaded yet");
                      if (!ConfigManager::dataAwards.Get(Id(line)))
                          return ctx.Fail("award: no award " + line.Text(0));
                      UserInfoManager::Instance()->AddReward(Id(line));
                      // A change outside the screens that show the balances.
                      UIManager::UpdateCoinAndTicket();
                      return ctx.Frame();
                  }}};

}  // namespace
