/*
 * Applies one fixed size to the style record of the next stroke and marks the button whose size
 * the record has. Init stores the record and any selected element; a tap then updates the record
 * through the manager, tells the template editor, and has the open style panel run Init again on
 * its buttons so the mark moves.
 */
#include "journal/LineSizeItem.h"

#include "framework/UIManager.h"
#include "journal/LineEditorPanel.h"
#include "journal/NotepadLineDataBase.h"
#include "journal/NotepadManager.h"
#include "journal/SizeAndAlphaPanel.h"
#include "journal/TemplateEditorPanel.h"
#include "journal/TemplateLine.h"
#include "journal/TemplatePen.h"
#include "journal/TemplateTape.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(LineSizeItem);

void LineSizeItem::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("select", select);
    v.Field("size", size);
    v.Field("button", button);
}

void LineSizeItem::Awake() {
    image = GetComponent<Image>();
    if (button) button->onClick.Connect(this, &LineSizeItem::SetSize);
}

void LineSizeItem::Init(const std::shared_ptr<NotepadLineDataBase>& record, TemplateLine* line,
                        TemplateTape* tape, TemplatePen* pen) {
    m_data = record;
    currentLine = line;
    currentTape = tape;
    currentPen = pen;
    // The comparison is exact, so a record size of 41 leaves a button of 40 unmarked. A null
    // record also clears the mark.
    if (Node* mark = select.get()) mark->SetActive(record && record->size == size);
    if (Image* own = image.get()) own->SetAlpha(line || tape || pen ? DIMMED : 1.0f);
}

void LineSizeItem::SetSize() {
    if (!m_data) return;
    NotepadManager* manager = NotepadManager::Instance();
    auto* editor = UIManager::GetUIPanel<TemplateEditorPanel>();
    // The record's kind decides which element reference counts: a line record is blocked only by a
    // selected line, for example.
    switch (m_data->kind) {
        case NotepadDataLineEnum::Line:
            if (currentLine) return;
            manager->SetLineSize(*m_data, size);
            if (editor) editor->SetLineSize(size);
            break;
        case NotepadDataLineEnum::Tape:
            if (currentTape) return;
            manager->SetTapeSize(*m_data, size);
            if (editor) editor->SetTapeSize(size);
            break;
        case NotepadDataLineEnum::Pen:
            if (currentPen) return;
            manager->SetPenSize(*m_data, size);
            if (editor) editor->SetPenSize(size);
            if (auto* panel = UIManager::GetUIPanel<SizeAndAlphaPanel>()) panel->UpdateSize(m_data);
            // Pens have their own style panel, refreshed just above, so the line panel's refresh
            // below is skipped.
            return;
    }
    if (auto* panel = UIManager::GetUIPanel<LineEditorPanel>()) panel->UpdateSize(m_data);
}
