/*
 * Shows a sticker record: the config row found by `imageID` gives the picture, and the record
 * gives the placement and, where set, the size. `CreateTags` builds on `SetTags` for a new
 * sticker, while `Copy` has the manager make a second record and passes it to the enclosing
 * editor.
 */
#include "journal/TemplateTags.h"

#include "data/ConfigManager.h"
#include "framework/ResourcesManager.h"
#include "journal/NotepadManager.h"
#include "journal/NotepadTagsData.h"
#include "journal/TemplateEditorPanel.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/ui/Image.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(TemplateTags);

void TemplateTags::VisitFields(FieldVisitor& v) {
    TemplateBase::VisitFields(v);
    v.Field("icon", icon);
}

void TemplateTags::CreateTags(const std::shared_ptr<NotepadTagsData>& record) {
    SetTags(record);
    // Runs after `SetTags` has settled the size, so a side taken from the picture is included.
    // Selecting comes last because `SetTags` ends by clearing the selection.
    UpdateTransform(true);
    SetSelect();
}

void TemplateTags::SetTags(const std::shared_ptr<NotepadTagsData>& record) {
    tagsData = record;
    dataBase = record;
    // A null record only detaches the view; the picture and size stay until `Clear` or the next
    // record.
    if (!record) return;
    SpritePtr sprite;
    if (auto row = ConfigManager::dataTagItems.Get(record->imageID))
        sprite = ResourcesManager::GetStickerSprite(row->atlas, row->image);
    else
        Log::Warning("TemplateTags: no sticker row " + std::to_string(record->imageID));
    if (Image* image = icon.get()) image->SetSprite(sprite);
    ApplyPlacement(*record);
    // Each side on its own: an unset side takes the picture's.
    Vec2 size = rectTransform().sizeDelta();
    // A record of width 120 and height 0 with a 200 by 80 picture becomes 120 by 80. Without a
    // picture, the unset side keeps the element's present size.
    if (record->width > 0)
        size.x = record->width;
    else if (sprite)
        size.x = sprite->rect.width;
    if (record->height > 0)
        size.y = record->height;
    else if (sprite)
        size.y = sprite->rect.height;
    SetSize(size.x, size.y);
    ClearSelect();
}

void TemplateTags::Delete() {
    TemplateBase::Delete();
    NotepadManager::Instance()->DeleteTags(tagsData);
}

void TemplateTags::Copy() {
    CancleSelect();
    if (!tagsData) return;
    NotepadManager* manager = NotepadManager::Instance();
    auto copy = manager->CreateTags(tagsData->imageID);
    CopyTemplate(*copy, *tagsData);
    if (auto* editor = node()->GetComponentInParent<TemplateEditorPanel>()) editor->CreateTags(copy);
    manager->PushStack("tags_copy");
}

void TemplateTags::Clear() {
    tagsData = nullptr;
    dataBase = nullptr;
    if (Image* image = icon.get()) image->SetSprite(nullptr);
}
