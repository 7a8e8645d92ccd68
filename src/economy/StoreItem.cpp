#include "economy/StoreItem.h"

#include <string>
#include <utility>

#include "data/ConfigManager.h"
#include "data/DataAwards.h"
#include "framework/MessageBox.h"
#include "framework/UIManager.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/UserInfoManager.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(StoreItem);

void StoreItem::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("_btnIcon", _btnIcon);
    v.Field("_icon", _icon);
    v.Field("_txtTitle", _txtTitle);
    v.Field("_txtPrice", _txtPrice);
    v.Field("_btnBuy", _btnBuy);
    v.Field("_soldOut", _soldOut);
}

void StoreItem::Awake() {
    if (_btnIcon) _btnIcon->onClick.Connect(this, &StoreItem::OnTap);
    if (_btnBuy) _btnBuy->onClick.Connect(this, &StoreItem::OnTap);
}

void StoreItem::OnTap() {
    // A sold-out tile's picture stays tappable in the template; it must not offer the sale again.
    if (isSoldOut || !config) return;
    OnClickItem();
}

std::shared_ptr<DataAward> StoreItem::AwardOf(const DataStore& row) {
    auto awards = ConfigManager::dataAwards.GetDataAwards(row.award);
    return awards.empty() ? nullptr : awards.front();
}

bool StoreItem::IsOwned(const DataStore& row) {
    auto award = AwardOf(row);
    if (!award) return false;
    const UserInfo& info = UserInfoManager::Instance()->GetUserInfo();
    int id = award->itemID;
    switch (row.type) {
        case 4:
            return info.HasAnimal(id);
        case 5:
            return info.HasThing(id);
        case 6:
            return false;
        default:
            break;
    }
    switch (award->Type()) {
        case AwardType::photoFrame:
            return info.HasPhotoFrame(id);
        case AwardType::Shape:
            return info.HasPhotoShape(id);
        case AwardType::template_:
            return info.HasSystemTemplate(id);
        case AwardType::noteCover:
            return info.HasNoteCover(id);
        case AwardType::tag:
            return info.HasTag(id);
        case AwardType::chargeCover:
            return info.HasAccountCover(id);
        case AwardType::noteBG:
            return info.HasNoteBg(id);
        case AwardType::tape:
            return info.HasTape(id);
        case AwardType::line:
            return info.HasLine(id);
        case AwardType::pen:
            return info.HasPen(id);
        default:
            return info.HasThing(id);
    }
}

void StoreItem::AskToBuy(const std::string& title, const std::string& text, std::function<void()> after) {
    auto row = config;
    Ref<StoreItem> self(this);
    UIManager::ShowMessage(
        MessageBoxStyle::Confirm, title, text,
        [self, row, after = std::move(after)] {
            if (self && self->OnBuyHandle) self->OnBuyHandle(row);
            if (self && after) after();
        },
        {}, {}, {}, nullptr, row ? row->price : 0);
}

void StoreItem::PlacePicture(Image* picture) {
    if (!picture) return;
    picture->SetNativeSize();
    LowerPicture(picture);
}

void StoreItem::LowerPicture(Image* picture) {
    if (!picture) return;
    float height = picture->node()->rectTransform().rect().height;
    if (height < PICTURE_HEIGHT) {
        Vec2 at = picture->node()->rectTransform().anchoredPosition();
        picture->node()->rectTransform().SetAnchoredPosition({at.x, (height - PICTURE_HEIGHT) * 0.5f});
    }
}

void StoreItem::SetPrice(const Ref<Text>& label) const {
    if (label && config) label->SetText(std::to_string(config->price));
}
