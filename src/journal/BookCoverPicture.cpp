/*
 * Finds a cover's row by id, fetches its icon's sprite at the asked size and puts it on the image.
 */
#include "journal/BookCoverPicture.h"

#include "data/ConfigManager.h"
#include "framework/ResourcesManager.h"
#include "platform/ui/Image.h"

void BookCoverPicture::Show(platform::Image* image, int coverId, Size size) {
    if (!image) return;
    platform::SpritePtr sprite;
    if (auto row = ConfigManager::dataBookCovers.Get(coverId)) {
        switch (size) {
            case Size::Full:
                sprite = ResourcesManager::GetCoverSprite(row->icon);
                break;
            case Size::Medium:
                sprite = ResourcesManager::GetCoverUISprite(row->icon);
                break;
            case Size::Small:
                sprite = ResourcesManager::GetSmallCoverSprite(row->icon);
                break;
        }
    }
    // A missing row arrives here with a null sprite too, so a reused image drops its earlier
    // cover.
    image->SetSprite(sprite);
    image->SetEnabled(sprite != nullptr);
}
