/*
 * Shows a page background and, when clicked, makes it the current page's. The click starts a
 * coroutine that stores the id through NotepadManager, closes the picker and has the open editor
 * load the background. Items set up with a sprite alone have no currentData, so their click
 * changes nothing.
 */
#include "journal/TemplateBgItem.h"

#include "data/DataNoteBg.h"
#include "framework/ResourcesManager.h"
#include "framework/UIManager.h"
#include "journal/NotepadLevelFrame.h"
#include "journal/NotepadManager.h"
#include "journal/PickerChoice.h"
#include "journal/TemplateBgSelectPanel.h"
#include "journal/TemplateEditorPanel.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(TemplateBgItem);

void TemplateBgItem::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("icon", icon);
    v.Field("levelFrame", levelFrame);
    v.Field("select", select);
    v.Field("button", button);
}

void TemplateBgItem::Awake() {
    if (Node* mark = select.get()) mark->SetActive(false);
    if (button) button->onClick.Connect(this, &TemplateBgItem::SetBackgroud);
}

void TemplateBgItem::Init(const std::shared_ptr<DataNoteBg>& row) {
    currentData = row;
    Init(row ? ResourcesManager::GetBackground(row->image) : nullptr);
}

void TemplateBgItem::Init(const SpritePtr& sprite) {
    // A missing sprite falls back to the plain page picture here, but the frame below is still
    // told there is no sprite.
    if (icon) icon->SetSprite(sprite ? sprite : ResourcesManager::GetBackground(NOTHING_BACKGROUND));
    NotepadLevelFrame::Apply(levelFrame.get(), NotepadLevelFrame::COVER,
                             sprite ? std::optional<std::string_view>(sprite->name) : std::nullopt);
}

void TemplateBgItem::SetBackgroud() {
    StartRoutine(CR_SetBackgroud());
}

Routine TemplateBgItem::CR_SetBackgroud() {
    PickerChoice choice;
    if (!choice || !currentData) co_return;
    // The id has to be stored before LoadBackgroud, which takes no argument and so cannot be told
    // the new one.
    NotepadManager::Instance()->SetBackgroud(currentData->id);
    UIManager::ClosePanel<TemplateBgSelectPanel>();
    if (auto* editor = UIManager::GetUIPanel<TemplateEditorPanel>())
        editor->LoadBackgroud();
    else
        Log::Warning("TemplateBgItem: no page editor is open to show the background");
    // Keeps the local choice alive for HOLD_SECONDS after the background was set.
    co_await RealSeconds{PickerChoice::HOLD_SECONDS};
}
