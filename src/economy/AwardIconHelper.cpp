/*
 * Maps an award's type to its sprite. Most pictures are fetched by the icon name the award
 * carries, while stickers and tapes first need a configuration row found by item id.
 * GetAwardSprite picks the source, and the smaller functions it calls can also be used alone by
 * callers that lay awards out differently.
 */
#include "economy/AwardIconHelper.h"

#include "data/AwardType.h"
#include "data/ConfigManager.h"
#include "data/DataAward.h"
#include "data/FString.h"
#include "framework/ResourcesManager.h"
#include "platform/core/Log.h"

using namespace platform;

namespace {

// Returns null itself, so a caller can log and give up in one expression.
SpritePtr Missing(const DataAward& award) {
    Log::Error(FString::Format("<color=red>找不到奖励ICON: [{0}]    ID: {1}</color>", award.type, award.id));
    return nullptr;
}

}  // namespace

SpritePtr AwardIconHelper::CoinSprite() {
    return ResourcesManager::GetSprite("Store_Item", "Icon_Coin");
}

SpritePtr AwardIconHelper::TicketSprite() {
    return ResourcesManager::GetSprite("Store_Item", "Icon_Coupons");
}

// The row supplies only the atlas; the sprite's name is the award's own icon. TapeSprite takes
// both from its row.
SpritePtr AwardIconHelper::TagSprite(const DataAward& award) {
    auto tag = ConfigManager::dataTagItems.Get(award.itemID);
    return tag ? ResourcesManager::GetStickerSprite(tag->atlas, award.icon) : nullptr;
}

SpritePtr AwardIconHelper::TapeSprite(const DataAward& award) {
    auto tape = ConfigManager::dataTapeItems.Get(award.itemID);
    return tape ? ResourcesManager::GetTapeUISprite(tape->atlas, tape->image) : nullptr;
}

SpritePtr AwardIconHelper::TemplateSprite(const DataAward& award) {
    return ResourcesManager::TextureToSprite(ResourcesManager::GetTexture(award.icon));
}

// Cases that return at once hand back the manager's answer as it is. Those that break go through
// the null test at the end, and so can reach Missing.
SpritePtr AwardIconHelper::GetAwardSprite(const DataAward& award) {
    SpritePtr sprite;
    switch (award.Type()) {
        case AwardType::coin:
            return CoinSprite();
        case AwardType::ticket:
            return TicketSprite();
        case AwardType::chargeCover:
            return ResourcesManager::GetAccountbookBGSprite(award.icon);
        case AwardType::photoFrame:
            return ResourcesManager::GetPhotoFrameUISprite(award.icon);
        case AwardType::tag:
            sprite = TagSprite(award);
            break;
        case AwardType::tape:
            sprite = TapeSprite(award);
            break;
        case AwardType::Shape:
            return ResourcesManager::GetShapeUISprite(award.icon);
        case AwardType::noteCover:
            return ResourcesManager::GetCoverUISprite(award.icon);
        case AwardType::noteBG:
            return ResourcesManager::GetBackground(award.icon);
        case AwardType::line:
            return ResourcesManager::GetBrushUISprite(award.icon);
        case AwardType::template_:
            return TemplateSprite(award);
        // Leaves the sprite null, so an unhandled type is logged like a missing row.
        default:
            break;
    }
    return sprite ? sprite : Missing(award);
}
