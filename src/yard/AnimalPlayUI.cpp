/*
 * Runs playing with and washing one yard animal, and keeps its buttons and love bar in step with
 * the animal's data. Init must bind an animal first; a null animalData means it is locked, and the
 * actions then do nothing. Play and PlayFast go through StartPlay into the routine CR_Play, which
 * applies the play, shows the effects for a while and then refreshes the view. Wash asks for
 * confirmation and opens the bath screen, whose callback AnimalWashOver applies the wash.
 */
#include "yard/AnimalPlayUI.h"

#include <string>

#include "data/ConfigManager.h"
#include "data/Lang.h"
#include "framework/MessageBox.h"
#include "framework/ResourcesManager.h"
#include "framework/UIManager.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Bind.h"
#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/UserInfoManager.h"
#include "profile/ZorvicConst.h"
#include "profile/ZorvicStatisticsManager.h"
#include "yard/AnimalWashingUI.h"
#include "yard/YardCell.h"
#include "yard/YardManager.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(AnimalPlayUI);

void AnimalPlayUI::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("play", play);
    v.Field("wash", wash);
    v.Field("playInfo", playInfo);
    v.Field("washInfo", washInfo);
    v.Field("playText", playText);
    v.Field("love", love);
    v.Field("progressBar", progressBar);
    v.Field("progressNode", progressNode);
    v.Field("progressFullObject", progressFullObject);
}

void AnimalPlayUI::Awake() {
    if (play) play->onClick.Connect(this, &AnimalPlayUI::Play);
    if (wash) wash->onClick.Connect(this, &AnimalPlayUI::Wash);
}

void AnimalPlayUI::Init(int id, Vec2 playPos, Vec2 washPos) {
    auto* yard = YardManager::Instance();
    animalData = yard->GetPlayAnimal(id);
    config = ConfigManager::dataYardAnimals.Get(id);
    isProgressFullFinished = false;
    if (config) node()->SetName("AnimalPlayUI_" + config->name);
    dailyPlayCount = YardManager::ANIMAL_DAILY_PLAY_COUNT;
    totalLoveCount = YardManager::ANIMAL_LOVE_MAX;
    YardCell::PlaceOver(*node(), yard->GetAnimalToUIPosition(id));
    YardCell::Anchor(playInfo.get(), playPos);
    YardCell::Anchor(washInfo.get(), washPos);
    UpdateState();
}

void AnimalPlayUI::UpdateState() {
    auto* yard = YardManager::Instance();
    bool unlocked = animalData != nullptr;
    bool out = unlocked && yard->IsAnimalOut(animalData->id);
    if (wash) wash->node()->SetActive(unlocked && animalData->IsDirty() && !out);
    if (playText) playText->SetText({});
    // The plays left are not tested here: with none left and love below the maximum the button
    // stays, and StartPlay turns the tap away.
    bool shown = unlocked && !out && !animalData->IsDirty() && animalData->love < totalLoveCount;
    if (play) play->node()->SetActive(shown);
    if (!shown) return;
    if (playText)
        playText->SetText(Lang::Tran("yard_favorability", animalData->love) + "\n" +
                          Lang::Tran("yard_interactive", dailyPlayCount - animalData->playCount));
    if (progressNode) progressNode->SetActive(true);
    // The cast forces a floating division; 45 love of 100 fills 0.45, where integer division would
    // give 0.
    if (progressBar) progressBar->SetFillAmount(static_cast<float>(animalData->love) / totalLoveCount);
    if (progressFullObject) progressFullObject->SetActive(false);
}

bool AnimalPlayUI::IsUnlockAndWashed() const {
    return animalData && !animalData->IsDirty();
}

bool AnimalPlayUI::CanPlay() const {
    return IsUnlockAndWashed() && !YardManager::Instance()->IsAnimalOut(animalData->id);
}

bool AnimalPlayUI::ChancePlay() const {
    return CanPlay() && animalData->playCount < dailyPlayCount && animalData->love < totalLoveCount;
}

void AnimalPlayUI::Play() {
    StartPlay(false);
}

void AnimalPlayUI::PlayFast() {
    StartPlay(true);
}

void AnimalPlayUI::StartPlay(bool fastPlay) {
    if (!animalData || animalData->IsDirty() || animalData->playCount >= dailyPlayCount ||
        animalData->love >= totalLoveCount)
        return;
    StartRoutine(CR_Play(fastPlay));
}

// Animates the bar to the new love and, at full love, pulses progressFullObject before hiding the
// bar. It needs the bar's node already active, which UpdateState arranges while the animal can
// still gain love.
void AnimalPlayUI::ShowLoveFill() {
    if (!progressNode || !progressNode->activeSelf() || !progressBar) return;
    if (progressFullObject) progressFullObject->SetActive(false);
    Tweens::FillAmount(progressBar.get(), static_cast<float>(animalData->love) / totalLoveCount, 1.5f);
    if (animalData->love < totalLoveCount) return;
    // Once a pulse has completed, or without a node to pulse, the bar is just hidden; Init clears
    // the flag.
    if (isProgressFullFinished || !progressFullObject) {
        progressNode->SetActive(false);
        return;
    }
    Node* full = progressFullObject.get();
    full->SetActive(true);
    // The tweens can finish after this component is gone, so the callback holds a Ref and tests it
    // rather than using this.
    Ref<AnimalPlayUI> self(this);
    Tweens::Scale(full, 1.2f, 0.2f).OnComplete([self, full] {
        Tweens::Scale(full, 1, 0.5f).OnComplete([self] {
            if (!self) return;
            self->isProgressFullFinished = true;
            if (self->progressNode) self->progressNode->SetActive(false);
        });
    });
}

Routine AnimalPlayUI::CR_Play(bool fastPlay) {
    // A copy of the pointer keeps this animal for the report below, even if Init binds another one
    // during the wait.
    auto animal = animalData;
    YardManager::Instance()->Play(*animal, fastPlay);
    if (play) play->node()->SetActive(true);
    if (love) {
        // Switched off and on so that the node is activated afresh, even if an overlapping play
        // left it showing.
        love->SetActive(false);
        love->SetActive(true);
    }
    ShowLoveFill();
    co_await RealSeconds{PLAY_SECONDS};
    if (play) play->node()->SetActive(false);
    if (love) love->SetActive(false);
    // Comes after the effects are hidden, since it brings the play button back when the animal can
    // still gain love.
    UpdateState();
    YardCell::RefreshPanel();
    int pets = 0, petsPlay = 0;
    // Sums today's plays over the unlocked animals: play counts of 2, 0 and 5 are reported as 3
    // pets and 7 plays.
    for (const auto& unlocked : UserInfoManager::Instance()->UnlockAnimals()) {
        ++pets;
        petsPlay += unlocked->playCount;
    }
    ZorvicStatisticsManager::Instance().GameAnalytics(
        ZorvicConst::Event::PET_INTERACTION, {{ZorvicConst::Param::PET, animal->id},
                                              {ZorvicConst::Param::PETS, pets},
                                              {ZorvicConst::Param::PET_PLAY_TODAY, animal->playCount},
                                              {ZorvicConst::Param::PETS_PLAY_TODAY, petsPlay}});
}

void AnimalPlayUI::Wash() {
    if (!animalData || !config) return;
    auto item = ConfigManager::dataInventoryItems.Get(config->washItem);
    // Kept in the member because AnimalWashOver needs the same item once the bath is over.
    washItem = UserInfoManager::Instance()->GetInventoryItem(config->washItem);
    std::string itemName = item ? Lang::Tran(item->name) : std::string{};
    SpritePtr picture = item ? ResourcesManager::GetSprite(item->atlas, item->icon) : nullptr;
    std::string text = Lang::Tran("alert_animal_wash", Lang::Tran(config->name), itemName, washItem->count);
    int animalId = animalData->id;
    if (washItem->count <= 0) {
        UIManager::ShowMessage(
            MessageBoxStyle::Confirm, Lang::Tran("tip_notice"), text, [] { UIManager::StoreShow(1, 0); }, {},
            Lang::Tran("btn_go_store"), Lang::Tran("btn_cancel"), picture);
        return;
    }
    // The box and the bath are answered later, when this component may be gone; the animal id is
    // copied for the same reason.
    Ref<AnimalPlayUI> self(this);
    UIManager::ShowMessage(
        MessageBoxStyle::Confirm, Lang::Tran("tip_notice"), text,
        [self, animalId] {
            if (auto* screen = UIManager::ShowPanel<AnimalWashingUI>())
                screen->Init(animalId, [self](int id) {
                    if (self) self->AnimalWashOver(id);
                });
        },
        {}, Lang::Tran("btn_bath"), Lang::Tran("btn_cancel"), picture);
}

void AnimalPlayUI::AnimalWashOver(int animalId) {
    if (!animalData) return;
    // The outcome is decided only now, after the bath: a refused wash shows a message and leaves
    // the view as it was.
    if (YardManager::Instance()->Wash(*animalData, washItem)) {
        UpdateState();
        YardCell::RefreshPanel();
        YardManager::Instance()->UpdateAnimalState(animalId);
        return;
    }
    UIManager::ShowMessage(MessageBoxStyle::Confirm, Lang::Tran("tip_notice"),
                           Lang::Tran("alert_animal_wash_error"));
}
