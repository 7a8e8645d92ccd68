/*
 * Keeps a thing's badge in one of three states and turns a tap into the matching action. Init
 * looks up the config and the ownership and places the badge, then UpdateState shows the lock, the
 * shaking badge or neither. Both buttons lead to Unlock, which branches on the owned flag that
 * Init stored.
 */
#include "yard/YardThingUI.h"

#include "data/ConfigManager.h"
#include "data/Lang.h"
#include "framework/ResourcesManager.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "yard/YardCell.h"
#include "yard/YardManager.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(YardThingUI);

void YardThingUI::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("unlockImage", unlockImage);
    v.Field("lockImage", lockImage);
}

void YardThingUI::Awake() {
    if (unlockImage) unlockImage->onClick.Connect(this, &YardThingUI::Unlock);
    if (lockImage) lockImage->onClick.Connect(this, &YardThingUI::Unlock);
}

void YardThingUI::Init(int id, Vec2 position) {
    config = ConfigManager::dataYardItems.Get(id);
    // Ownership is read only here, so a purchase shows once Init runs again.
    owned = YardManager::Instance()->IsThingOwned(id);
    if (config) node()->SetName("YardThingUI_" + config->name);
    YardCell::PlaceOver(*node(), YardManager::Instance()->GetThingToUIPosition(id));
    YardCell::Anchor(unlockImage ? unlockImage->node() : nullptr, position);
    YardCell::Anchor(lockImage ? lockImage->node() : nullptr, position);
    UpdateState();
}

void YardThingUI::UpdateState() {
    // A thing that is owned and already unlocked makes both conditions false, so no badge remains.
    bool waiting = config && owned && !YardManager::Instance()->IsThingUnlock(config->id);
    if (lockImage) lockImage->node()->SetActive(!owned);
    if (unlockImage) unlockImage->node()->SetActive(waiting);
    YardCell::Shake(tweener, unlockImage ? unlockImage->node() : nullptr, waiting);
}

void YardThingUI::Unlock() {
    if (!config) return;
    if (owned) {
        YardManager::Instance()->ThingUnlockAndPlay(config->id);
        YardCell::RefreshPanel();
        return;
    }
    // Without a store item the offer is still made, with a null picture.
    auto offer = ConfigManager::GetStoreitemFromYardItem(config->id);
    YardCell::OfferStore("tip_not_got_thing", Lang::Tran("alert_not_got_thing", Lang::Tran(config->name)),
                         offer ? ResourcesManager::GetSprite("Yard_Reward_Thing", offer->icon) : nullptr, 1,
                         config->id);
}
