/*
 * Fills a container with one tile per gacha row, once. UpdateData looks up each row's award,
 * creates a tile from the template and writes its icon and rarity label; TileSprite finds the
 * picture through the config table that fits the award's type. Rows whose award cannot be found
 * are passed over, and an award without a picture still gets a tile.
 */
#include "economy/LotteryRuleGroup.h"

#include "data/ConfigManager.h"
#include "data/FString.h"
#include "framework/ResourcesManager.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(LotteryRuleGroup);

void LotteryRuleGroup::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("itemTemplate", itemTemplate);
    v.Field("content", content);
}

SpritePtr LotteryRuleGroup::TileSprite(const DataAward& award) {
    // The tables are keyed by itemID, not by the award's own id: a tape award with id 12 and
    // itemID 305 reads tape row 305.
    int id = award.itemID;
    switch (award.Type()) {
        case AwardType::noteBG:
            if (auto row = ConfigManager::dataNoteBgs.Get(id))
                return ResourcesManager::GetBackground(row->image);
            // A missing row leaves the switch and ends in the shared error below, while an
            // unsupported type logs its own and returns at once.
            break;
        case AwardType::noteCover:
            if (auto row = ConfigManager::dataBookCovers.Get(id))
                return ResourcesManager::GetCoverUISprite(row->icon);
            break;
        case AwardType::tag:
            if (auto row = ConfigManager::dataTagItems.Get(id))
                return ResourcesManager::GetStickerSprite(row->atlas, row->image);
            break;
        case AwardType::tape:
            if (auto row = ConfigManager::dataTapeItems.Get(id))
                return ResourcesManager::GetTapeUISprite(row->atlas, row->image);
            break;
        case AwardType::chargeCover:
            if (auto row = ConfigManager::dataAccountCovers.Get(id))
                return ResourcesManager::GetAccountbookBGSprite(row->icon);
            break;
        default:
            Log::Error(FString::Format("LotteryRuleGroup: no tile for the award type [{0}]", award.type));
            return nullptr;
    }
    Log::Error(FString::Format("LotteryRuleGroup: award {0} names the missing {1} row {2}", award.id,
                               award.type, id));
    return nullptr;
}

void LotteryRuleGroup::UpdateData(const std::vector<std::shared_ptr<DataGacha>>& list) {
    // Only the first call fills the container; a repeated one would add a second set of tiles. The
    // flag is set before the checks that follow, so that first call counts even if it creates
    // nothing.
    if (m_filled) return;
    m_filled = true;
    Node* parent = content.get();
    if (!parent) return;
    for (const auto& row : list) {
        auto award = row ? ConfigManager::dataAwards.Get(row->awardID) : nullptr;
        if (!award) continue;
        Node* tile = ResourcesManager::Instantiate(itemTemplate, parent);
        if (!tile) {
            Log::Error("LotteryRuleGroup: no item template " + itemTemplate);
            // The same template serves every row, so the loop ends after one error instead of
            // logging it again for each.
            return;
        }
        tile->SetName(FString::Format("[{0}]_{1}", award->type, award->id));
        tile->rectTransform().SetLocalScale({1, 1, 1});
        tile->SetActive(true);
        if (Node* icon = tile->Find("Icon"))
            if (auto* image = icon->GetComponent<Image>()) {
                SpritePtr sprite = TileSprite(*award);
                image->SetSprite(sprite);
                // Without a sprite the icon node is hidden, so the tile shows no blank image.
                icon->SetActive(sprite != nullptr);
            }
        if (Node* rare = tile->Find("Rare/Label"))
            if (auto* text = rare->GetComponent<Text>()) text->SetText(row->rare);
    }
}
