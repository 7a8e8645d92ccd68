/*
 * Fills one cell of the cover picker: the row overload fetches the sprite for the icon and passes
 * it to the sprite overload, which sets the picture and then its frame.
 */
#include "journal/BookCoverItem.h"

#include <optional>
#include <string_view>

#include "data/DataBookCover.h"
#include "framework/ResourcesManager.h"
#include "journal/NotepadLevelFrame.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/ui/Image.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(BookCoverItem);

void BookCoverItem::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("cover", cover);
    v.Field("levelFrame", levelFrame);
}

void BookCoverItem::Init(const SpritePtr& sp) {
    if (Image* picture = cover.get()) {
        picture->SetSprite(sp);
        picture->SetEnabled(sp != nullptr);
    }
    std::optional<std::string_view> name;
    // Without a sprite the name stays unset, which differs from a sprite with an empty name.
    if (sp) name = sp->name;
    NotepadLevelFrame::Apply(levelFrame.get(), NotepadLevelFrame::COVER, name);
}

void BookCoverItem::Init(const DataBookCover& data) {
    Init(ResourcesManager::GetCoverUISprite(data.icon));
}
