/*
 * Shows a tape style and arms it for drawing. Arming creates a fresh record from the row, closes
 * the picker, gives the record to the page editor and opens the line editor on it. The armed state
 * is not stored here but worked out from the editor's current tape.
 */
#include "journal/TapeSelectItem.h"

#include "data/DataTapeItem.h"
#include "framework/ResourcesManager.h"
#include "framework/UIManager.h"
#include "journal/LineEditorPanel.h"
#include "journal/NotepadLevelFrame.h"
#include "journal/NotepadManager.h"
#include "journal/NotepadTapeData.h"
#include "journal/TemplateEditorPanel.h"
#include "journal/TemplateLineSelectPanel.h"
#include "journal/TemplateTape.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Image.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(TapeSelectItem);

void TapeSelectItem::VisitFields(FieldVisitor& v) {
    BrushStyleItem::VisitFields(v);
    v.Field("levelFrame", levelFrame);
}

void TapeSelectItem::Init(const std::shared_ptr<DataTapeItem>& row) {
    config = row;
    Init(row ? ResourcesManager::GetTapeUISprite(row->atlas, row->image) : nullptr);
}

void TapeSelectItem::Init(const SpritePtr& sprite) {
    if (Image* image = icon.get()) image->SetSprite(sprite);
    NotepadLevelFrame::Apply(levelFrame.get(), NotepadLevelFrame::TAPE,
                             sprite ? std::optional<std::string_view>(sprite->name) : std::nullopt);
}

// Compares the style of the editor's tape with this row's id, and is false without an editor, a
// tape or its record. It reads config unchecked once a tape is armed, so call it only when
// HasStyle is true.
bool TapeSelectItem::IsArmed() const {
    auto* editor = UIManager::GetUIPanel<TemplateEditorPanel>();
    TemplateTape* armed = editor ? editor->currentTape.get() : nullptr;
    return armed && armed->tapeData && armed->tapeData->style == config->id;
}

void TapeSelectItem::Arm() {
    auto record = NotepadManager::Instance()->CreateTape(config.get());
    UIManager::ClosePanel<TemplateLineSelectPanel>();
    if (auto* editor = UIManager::GetUIPanel<TemplateEditorPanel>()) editor->ArmTape(record);
    // The panel gets the same shared record as the editor, so both work on one object.
    if (auto* panel = UIManager::ShowPanel<LineEditorPanel>()) panel->Show(record, nullptr, nullptr);
}
