/*
 * Places an animal's badges over the yard and switches them between locked, waiting and out. Init
 * takes the animal's data and ownership once and then calls UpdateState, which can be called again
 * to follow changes in the yard. Both buttons lead to Unlock, which uses `owned` to choose between
 * bringing the animal in and offering the store.
 */
#include "yard/YardAnimalUI.h"

#include "data/ConfigManager.h"
#include "data/Lang.h"
#include "framework/ResourcesManager.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "yard/YardCell.h"
#include "yard/YardManager.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(YardAnimalUI);

void YardAnimalUI::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("unlockImage", unlockImage);
    v.Field("lockImage", lockImage);
    v.Field("outImage", outImage);
}

void YardAnimalUI::Awake() {
    if (unlockImage) unlockImage->onClick.Connect(this, &YardAnimalUI::Unlock);
    if (lockImage) lockImage->onClick.Connect(this, &YardAnimalUI::Unlock);
}

void YardAnimalUI::Init(int id, Vec2 position) {
    auto* yard = YardManager::Instance();
    animalData = yard->GetPlayAnimal(id);
    config = ConfigManager::dataYardAnimals.Get(id);
    // UpdateState doesn't read ownership again, so after an adoption the badge needs a new Init to
    // lose its lock.
    owned = yard->IsAnimalOwned(id);
    if (config) node()->SetName("YardAnimalUI_" + config->name);
    YardCell::PlaceOver(*node(), yard->GetAnimalToUIPosition(id));
    YardCell::Anchor(unlockImage ? unlockImage->node() : nullptr, position);
    YardCell::Anchor(lockImage ? lockImage->node() : nullptr, position);
    YardCell::Anchor(outImage.get(), yard->GetAnimalOutPosition(id));
    UpdateState();
}

void YardAnimalUI::UpdateState() {
    auto* yard = YardManager::Instance();
    int id = config ? config->id : 0;
    // Owned but not yet unlocked in the yard. Without a configuration this is false, so the
    // placeholder id 0 is never looked up.
    bool waiting = config && owned && !yard->IsAnimalUnlock(id);
    if (lockImage) lockImage->node()->SetActive(!owned);
    if (unlockImage) unlockImage->node()->SetActive(waiting);
    // Called in both cases, with `waiting` telling whether the badge should shake.
    YardCell::Shake(tweener, unlockImage ? unlockImage->node() : nullptr, waiting);
    // The sign disappears as soon as the animal can come back, even while it still counts as out.
    if (outImage) outImage->SetActive(config && yard->IsAnimalOut(id) && !yard->CanAnimalComeBack(id));
}

void YardAnimalUI::Unlock() {
    if (!config) return;
    if (owned) {
        YardManager::Instance()->AnimalUnlockAndPlay(config->id);
        YardCell::RefreshPanel();
        return;
    }
    auto offer = ConfigManager::GetStoreAnimalFromYardAnimal(config->id);
    // An animal without a store entry is still offered, with a null picture.
    YardCell::OfferStore("tip_notice", Lang::Tran("alert_not_got_animal", Lang::Tran(config->name)),
                         offer ? ResourcesManager::GetSprite("Store_Animal", offer->icon) : nullptr, 0,
                         config->id);
}
