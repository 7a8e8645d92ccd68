/*
 * Fills a supplies tile and builds the text of its buy question. InitWithData stores the row, puts
 * the tile into its buyable look, then branches on the row's type: a yard thing may turn out sold
 * out or hidden, a consumable shows the count held. OnClickItem reads the stored row, so a
 * non-null row must have been set before a click.
 */
#include "economy/StoreSupplyItem.h"

#include "data/ConfigManager.h"
#include "data/Lang.h"
#include "framework/ResourcesManager.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/UserInfoManager.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(StoreSupplyItem);

namespace {

constexpr int kYardThing = 5;
constexpr int kConsumable = 6;

// Yard things are drawn in a fixed 300 × 300 box, while consumables take the size of their own
// sprite.
void SetPicture(Image* image, const SpritePtr& sprite, bool fixedSize) {
    if (!image) return;
    image->SetSprite(sprite);
    if (fixedSize)
        image->node()->rectTransform().SetSizeDelta({300, 300});
    else
        image->SetNativeSize();
}

}  // namespace

void StoreSupplyItem::VisitFields(FieldVisitor& v) {
    StoreItem::VisitFields(v);
    v.Field("_bgNew", _bgNew);
    v.Field("_bgNormal", _bgNormal);
    v.Field("_bgSoldOut", _bgSoldOut);
    v.Field("_iconSoldOut", _iconSoldOut);
    v.Field("_txtOwn", _txtOwn);
}

void StoreSupplyItem::InitWithData(const std::shared_ptr<DataStore>& row) {
    config = row;
    // A null row clears config but leaves the tile looking, and shown or hidden, as it was.
    if (!row) return;
    SetPrice(_txtPrice);
    if (_txtTitle) _txtTitle->SetText(Lang::Tran(row->name));
    if (_bgNew) _bgNew->SetActive(row->id == 1);
    if (_bgNormal) _bgNormal->SetActive(row->id != 1);
    if (_btnBuy) _btnBuy->node()->SetActive(true);
    if (_bgSoldOut) _bgSoldOut->SetActive(false);
    if (_soldOut) _soldOut->SetActive(false);
    if (_txtOwn) _txtOwn->node()->SetActive(false);
    if (_iconSoldOut) _iconSoldOut->node()->SetActive(false);
    // The reset matters when a tile is filled again: the code below only turns the sold-out parts
    // on, so those of an earlier row would otherwise stay.
    isSoldOut = false;
    auto award = AwardOf(*row);
    int itemId = award ? award->itemID : 0;
    auto* profile = UserInfoManager::Instance();
    bool visible = true;
    if (row->type == kYardThing) {
        // Without an award nothing can be owned, so the thing does not count as sold out.
        isSoldOut = award && profile->GetUserInfo().HasThing(itemId);
        SpritePtr picture = ResourcesManager::GetSprite("Yard_Reward_Thing", row->icon);
        SetPicture(_icon.get(), picture, true);
        SetPicture(_iconSoldOut.get(), picture, true);
        visible = profile->ThingStoreUnlock(itemId);
    } else if (row->type == kConsumable) {
        SpritePtr picture = ResourcesManager::GetSprite("Store_Item", row->icon);
        SetPicture(_icon.get(), picture, false);
        SetPicture(_iconSoldOut.get(), picture, false);
        if (_txtOwn) {
            _txtOwn->node()->SetActive(true);
            _txtOwn->SetText(Lang::Tran("store_own_count", profile->GetInventoryItem(itemId)->count));
        }
    }
    LowerPicture(_icon.get());
    LowerPicture(_iconSoldOut.get());
    if (isSoldOut) {
        if (_btnBuy) _btnBuy->node()->SetActive(false);
        if (_bgSoldOut) _bgSoldOut->SetActive(true);
        if (_soldOut) _soldOut->SetActive(true);
        if (_iconSoldOut) _iconSoldOut->node()->SetActive(true);
    }
    // _icon and _iconSoldOut take turns: the first shows while the item can be bought, the second
    // once it is sold out.
    if (_icon) _icon->node()->SetActive(!isSoldOut);
    // Set for both outcomes, so a tile hidden for a locked thing comes back when it is given a
    // visible row.
    node()->SetActive(visible);
}

// The loop does not stop at a match: if animals 3 and 9, in that order, both have the preUnlockID
// asked for, the result is 9.
int StoreSupplyItem::GetAnimalByYardItem(int itemId) {
    int found = 0;
    for (const auto& animal : ConfigManager::dataYardAnimals.datas)
        if (animal->preUnlockID == itemId) found = animal->id;
    return found;
}

void StoreSupplyItem::OnClickItem() {
    std::string title = Lang::Tran(config->name);
    std::string text;
    if (config->type == kYardThing) {
        auto award = AwardOf(*config);
        auto thing = award ? ConfigManager::dataYardItems.Get(award->itemID) : nullptr;
        // The description takes the thing's name and, if an animal waits for the thing, that
        // animal's name as well. If the thing is not found, the question is asked with an empty
        // text.
        if (thing) {
            std::string thingName = Lang::Tran(thing->name);
            auto animal = ConfigManager::dataYardAnimals.Get(GetAnimalByYardItem(thing->id));
            text = animal ? Lang::Tran(config->desc, thingName, Lang::Tran(animal->name))
                          : Lang::Tran(config->desc, thingName);
        }
    } else {
        text = Lang::Tran(config->desc);
    }
    AskToBuy(title, text);
}
