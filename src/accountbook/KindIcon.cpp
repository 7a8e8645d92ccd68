/*
 * Turns a kind into a sprite name through the configuration tables and puts a named sprite on an
 * image.
 */
#include "accountbook/KindIcon.h"

#include "accountbook/KindItemData.h"
#include "data/ConfigManager.h"
#include "framework/ResourcesManager.h"
#include "platform/core/Node.h"
#include "platform/ui/Image.h"

using namespace platform;

void KindIcon::Show(Image* image, std::string_view spriteName, float scale) {
    if (!image) return;
    SpritePtr sprite = spriteName.empty() ? nullptr : ResourcesManager::GetChargeSprite(spriteName);
    image->SetSprite(sprite);
    image->node()->SetActive(sprite != nullptr);
    if (!sprite) return;
    // The sprite is set before this, since the native size is taken from it. The scale is set on
    // each showing, so a reused image does not keep an earlier one.
    image->SetNativeSize();
    image->rectTransform().SetLocalScale({scale, scale, scale});
}

std::string KindIcon::IconName(const KindItemData& data) {
    // isSystem picks the table, as the same iconID can belong to a different row in each.
    if (data.isSystem) return SystemIconName(data.iconID);
    auto row = ConfigManager::dataCreateKinds.Get(data.iconID);
    return row ? row->icon : std::string{};
}

std::string KindIcon::SystemIconName(int id) {
    auto row = ConfigManager::dataSystemKinds.Get(id);
    return row ? row->icon : std::string{};
}
