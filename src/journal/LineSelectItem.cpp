/*
 * Shows one brush line style and makes it the style of the next line. Arm creates a record from
 * the style, and the template editor and the line style panel then share it.
 */
#include "journal/LineSelectItem.h"

#include "data/DataLineItem.h"
#include "framework/ResourcesManager.h"
#include "framework/UIManager.h"
#include "journal/LineEditorPanel.h"
#include "journal/NotepadLineData.h"
#include "journal/NotepadManager.h"
#include "journal/TemplateEditorPanel.h"
#include "journal/TemplateLine.h"
#include "journal/TemplateLineSelectPanel.h"
#include "platform/ui/Image.h"

PLATFORM_REGISTER_COMPONENT(LineSelectItem);

void LineSelectItem::Init(const std::shared_ptr<DataLineItem>& row) {
    config = row;
    if (platform::Image* image = icon.get())
        image->SetSprite(row ? ResourcesManager::GetBrushUISprite(row->ui) : nullptr);
}

bool LineSelectItem::IsArmed() const {
    auto* editor = UIManager::GetUIPanel<TemplateEditorPanel>();
    TemplateLine* armed = editor ? editor->currentLine.get() : nullptr;
    // The match is by style id, so config must be set before this is called.
    return armed && armed->lineData && armed->lineData->style == config->id;
}

void LineSelectItem::Arm() {
    auto record = NotepadManager::Instance()->CreateLine(config.get());
    UIManager::ClosePanel<TemplateLineSelectPanel>();
    if (auto* editor = UIManager::GetUIPanel<TemplateEditorPanel>()) editor->ArmLine(record);
    // Null elements tell the panel that the style belongs to the next stroke, which leaves the
    // size buttons active.
    if (auto* panel = UIManager::ShowPanel<LineEditorPanel>()) panel->Show(record, nullptr, nullptr);
}
