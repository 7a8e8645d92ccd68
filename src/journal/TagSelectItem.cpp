/*
 * Shows a sticker and, when clicked, turns its row into an element on the page. The click starts a
 * coroutine that creates the record through NotepadManager, hands it to the open editor, closes
 * the picker and pushes an undo-stack entry named "tags_create". An item set up with a sprite
 * alone has no config, so its click creates nothing.
 */
#include "journal/TagSelectItem.h"

#include "data/DataTagItem.h"
#include "framework/ResourcesManager.h"
#include "framework/UIManager.h"
#include "journal/NotepadLevelFrame.h"
#include "journal/NotepadManager.h"
#include "journal/PickerChoice.h"
#include "journal/TagsSelectPanel.h"
#include "journal/TemplateEditorPanel.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(TagSelectItem);

void TagSelectItem::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("icon", icon);
    v.Field("levelFrame", levelFrame);
    v.Field("button", button);
}

void TagSelectItem::Awake() {
    if (button) button->onClick.Connect(this, &TagSelectItem::Create);
}

void TagSelectItem::Init(const std::shared_ptr<DataTagItem>& row) {
    config = row;
    // Without a row this passes a null sprite on, which hides the icon.
    Init(row ? ResourcesManager::GetStickerSprite(row->atlas, row->image) : nullptr);
}

void TagSelectItem::Init(const SpritePtr& sprite) {
    if (Image* image = icon.get()) {
        image->SetSprite(sprite);
        // An image without a sprite would draw a plain box.
        image->node()->SetActive(sprite != nullptr);
    }
    NotepadLevelFrame::Apply(levelFrame.get(), NotepadLevelFrame::STICKER,
                             sprite ? std::optional<std::string_view>(sprite->name) : std::nullopt);
    rectTransform_ = &node()->rectTransform();
}

void TagSelectItem::Create() {
    StartRoutine(CR_Create());
}

Routine TagSelectItem::CR_Create() {
    PickerChoice choice;
    // Nothing has changed yet at this point, so leaving here needs no clean-up.
    if (!choice || !config) co_return;
    NotepadManager* manager = NotepadManager::Instance();
    auto tags = manager->CreateTags(*config);
    if (auto* editor = UIManager::GetUIPanel<TemplateEditorPanel>())
        editor->CreateTags(tags);
    else
        Log::Warning("TagSelectItem: no page editor is open to show the sticker");
    UIManager::ClosePanel<TagsSelectPanel>();
    manager->PushStack("tags_create");
    // The choice is a local of the coroutine, so this wait keeps it alive for HOLD_SECONDS after
    // the sticker was made.
    co_await RealSeconds{PickerChoice::HOLD_SECONDS};
}
