#include "economy/StoreAnimalItem.h"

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

PLATFORM_REGISTER_COMPONENT(StoreAnimalItem);

void StoreAnimalItem::VisitFields(FieldVisitor& v) {
    StoreItem::VisitFields(v);
    v.Field("_txtPriceGrey", _txtPriceGrey);
    v.Field("_btnGrey", _btnGrey);
    v.Field("_bgNew", _bgNew);
    v.Field("_bgNormal", _bgNormal);
}

void StoreAnimalItem::InitWithData(const std::shared_ptr<DataStore>& row) {
    config = row;
    if (!row) return;
    SetPrice(_txtPrice);
    SetPrice(_txtPriceGrey);
    if (_icon) {
        _icon->SetSprite(ResourcesManager::GetSprite("Store_Animal", row->icon));
        PlacePicture(_icon.get());
    }
    if (_bgNew) _bgNew->SetActive(row->id == 1);
    if (_bgNormal) _bgNormal->SetActive(row->id != 1);
    auto award = AwardOf(*row);
    int animalId = award ? award->itemID : 0;
    isSoldOut = award && UserInfoManager::Instance()->GetUserInfo().HasAnimal(animalId);
    if (_btnBuy) _btnBuy->node()->SetActive(!isSoldOut);
    if (_btnIcon) _btnIcon->node()->SetActive(true);
    if (_btnGrey) _btnGrey->SetActive(isSoldOut);
    if (_soldOut) _soldOut->SetActive(isSoldOut);
    animalName.clear();
    yardItemName.clear();
    if (auto animal = ConfigManager::dataYardAnimals.Get(animalId)) {
        animalName = Lang::Tran(animal->name);
        if (auto thing = ConfigManager::dataYardItems.Get(animal->preUnlockID))
            yardItemName = Lang::Tran(thing->name);
    }
    if (_txtTitle) _txtTitle->SetText(Lang::Tran(row->name, animalName));
    node()->SetActive(UserInfoManager::Instance()->AnimalStoreUnlock(animalId));
}

void StoreAnimalItem::OnClickItem() {
    std::string title = _txtTitle ? _txtTitle->text() : std::string{};
    AskToBuy(title, Lang::Tran(config->desc, animalName, yardItemName));
}
