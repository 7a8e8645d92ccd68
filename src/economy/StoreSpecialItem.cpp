/*
 * Fills a decoration tile from its store row and asks before buying it. UpdateData sets the price,
 * title and sold-out state, then hands the award to SetIcon, which shows the one picture that fits
 * the award's type. SetIcon also keeps the type text in awardType, which OnClickItem turns into a
 * word for the question. All of this reads config, so the row must be set first; UpdateData
 * returns early without one.
 */
#include "economy/StoreSpecialItem.h"

#include <utility>

#include "data/ConfigManager.h"
#include "data/Lang.h"
#include "framework/ResourcesManager.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(StoreSpecialItem);

namespace {

// A positive size.x replaces the node's size, and the default leaves it as it was. The node ends
// up visible only if the image holds a sprite, so a missing picture shows no empty frame.
void ShowPicture(const Ref<Image>& image, SpritePtr sprite, Vec2 size = {}) {
    if (!image) return;
    image->SetSprite(std::move(sprite));
    if (size.x > 0) image->node()->rectTransform().SetSizeDelta(size);
    image->node()->SetActive(image->sprite() != nullptr);
}

}  // namespace

void StoreSpecialItem::VisitFields(FieldVisitor& v) {
    StoreItem::VisitFields(v);
    v.Field("_iconCover", _iconCover);
    v.Field("_iconTag", _iconTag);
    v.Field("_iconAccountCover", _iconAccountCover);
    v.Field("_iconBackground", _iconBackground);
    v.Field("_iconTape", _iconTape);
}

void StoreSpecialItem::UpdateData() {
    if (!config) return;
    SetPrice(_txtPrice);
    if (_btnBuy) _btnBuy->node()->SetActive(true);
    isSoldOut = false;
    auto award = AwardOf(*config);
    // A row without an award is never sold out: it keeps its buy button, and the pictures and
    // awardType stay as they were.
    if (award) isSoldOut = IsOwned(*config);
    if (_btnBuy) _btnBuy->node()->SetActive(!isSoldOut);
    if (_soldOut) _soldOut->SetActive(isSoldOut);
    if (_txtTitle) _txtTitle->SetText(Lang::Tran(config->name));
    if (award) SetIcon(*award);
}

void StoreSpecialItem::SetIcon(const DataAward& award) {
    // A tile can be filled more than once, so all six pictures are hidden before the matching one
    // is shown again.
    for (const auto& icon : {_icon, _iconCover, _iconTag, _iconAccountCover, _iconBackground, _iconTape})
        if (icon) icon->node()->SetActive(false);
    awardType = award.type;
    const std::string& icon = config->icon;
    switch (award.Type()) {
        case AwardType::photoFrame:
            ShowPicture(_icon, ResourcesManager::GetPhotoFrameUISprite(icon), {420, 420});
            break;
        case AwardType::Shape:
            ShowPicture(_icon, ResourcesManager::GetShapeUISprite(icon), {325, 325});
            break;
        case AwardType::template_: {
            auto texture = ResourcesManager::GetTexture(icon);
            // The sprite covers the whole texture. Without a texture it is null, and ShowPicture
            // then hides the node.
            SpritePtr sprite = texture ? Sprite::Create(texture, {0, 0, static_cast<float>(texture->width()),
                                                                  static_cast<float>(texture->height())})
                                       : nullptr;
            ShowPicture(_icon, sprite, {315, 416});
            break;
        }
        case AwardType::noteCover:
            ShowPicture(_iconCover, ResourcesManager::GetCoverUISprite(icon));
            break;
        case AwardType::tag: {
            auto row = ConfigManager::dataTagItems.Get(award.itemID);
            // A missing tag row only empties the atlas name and the sticker is still looked up by
            // icon; a missing tape row below gives no picture at all.
            ShowPicture(_iconTag, ResourcesManager::GetStickerSprite(row ? row->atlas : std::string{}, icon));
            break;
        }
        case AwardType::chargeCover:
            ShowPicture(_iconAccountCover, ResourcesManager::GetAccountbookBGSprite(icon));
            break;
        case AwardType::noteBG:
            ShowPicture(_iconBackground, ResourcesManager::GetBackground(icon));
            break;
        case AwardType::tape: {
            auto row = ConfigManager::dataTapeItems.Get(award.itemID);
            ShowPicture(_iconTape, row ? ResourcesManager::GetTapeUISprite(row->atlas, row->image) : nullptr);
            break;
        }
        // A type without a case leaves all six pictures hidden; awardType has already been set.
        default:
            Log::Info("<color=white>没有针对[" + award.type + "]的逻辑处理</color>");
            break;
    }
}

// Finds the language key for an award type and translates it: "tag" gives the text of "sticker".
// The match is exact, so "shape" does not find "Shape", and an unknown type gives an empty text.
std::string StoreSpecialItem::GetTypeLangName(const std::string& type) {
    static const std::pair<const char*, const char*> kNames[] = {
        {"photoFrame", "photo_frame"},    {"Shape", "photo_shape"}, {"template", "notepad_template"},
        {"noteCover", "notepad_cover"},   {"tag", "sticker"},       {"chargeCover", "abook_cover"},
        {"noteBG", "notepad_background"}, {"tape", "tape"},
    };
    for (const auto& [kind, key] : kNames)
        if (type == kind) return Lang::Tran(key);
    return {};
}

void StoreSpecialItem::OnClickItem() {
    // The callback tests this reference when it runs, so a tile destroyed in the meantime is not
    // updated.
    Ref<StoreSpecialItem> self(this);
    AskToBuy(Lang::Tran("tip_notice"),
             Lang::Tran("store_buy_confirm", config->price, GetTypeLangName(awardType)), [self] {
                 if (self) self->UpdateData();
             });
}
