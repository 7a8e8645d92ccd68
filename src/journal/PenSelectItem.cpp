/*
 * Fills a picker row with a pen style and turns a choice of it into the editor's armed pen.
 * Whether the row is armed is read from the editor's current pen rather than stored here.
 */
#include "journal/PenSelectItem.h"

#include "data/DataPenItem.h"
#include "framework/ResourcesManager.h"
#include "framework/UIManager.h"
#include "journal/NotepadManager.h"
#include "journal/NotepadPenData.h"
#include "journal/SizeAndAlphaPanel.h"
#include "journal/TemplateEditorPanel.h"
#include "journal/TemplateLineSelectPanel.h"
#include "journal/TemplatePen.h"
#include "platform/core/Node.h"
#include "platform/ui/Image.h"

PLATFORM_REGISTER_COMPONENT(PenSelectItem);

void PenSelectItem::Init(const std::shared_ptr<DataPenItem>& row) {
    config = row;
    if (platform::Image* image = icon.get())
        image->SetSprite(row ? ResourcesManager::GetColorBrushUISprite(row->ui) : nullptr);
    if (platform::Node* mark = select.get()) mark->SetActive(false);
}

bool PenSelectItem::IsArmed() const {
    auto* editor = UIManager::GetUIPanel<TemplateEditorPanel>();
    TemplatePen* armed = editor ? editor->currentPen.get() : nullptr;
    // No open editor, no pen or a pen without data counts as not armed; config must be set once a
    // pen with data is found.
    return armed && armed->penData && armed->penData->style == config->id;
}

void PenSelectItem::Arm() {
    // One record goes to both the editor and the size and alpha panel.
    auto record = NotepadManager::Instance()->CreatePen(config.get());
    UIManager::ClosePanel<TemplateLineSelectPanel>();
    if (auto* editor = UIManager::GetUIPanel<TemplateEditorPanel>()) editor->ArmPen(record);
    if (auto* panel = UIManager::ShowPanel<SizeAndAlphaPanel>()) panel->Show(record, nullptr);
}
