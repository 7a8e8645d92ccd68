/*
 * Gives the shared stroke code what is particular to a brush line: its texture, its stamp mode and
 * the record it edits. Create arms the element with a record; once the stroke is drawn, Committed
 * puts that record on the page and prepares the next one, so the user can go on drawing. SetLine
 * is the way in for strokes that already exist.
 */
#include "journal/TemplateLine.h"

#include "data/ConfigManager.h"
#include "framework/ColorUtil.h"
#include "framework/ResourcesManager.h"
#include "framework/UIManager.h"
#include "journal/LineEditorPanel.h"
#include "journal/NotepadLineData.h"
#include "journal/NotepadManager.h"
#include "journal/StrokeCanvas.h"
#include "journal/TemplateEditorPanel.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/lines/VectorLine.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(TemplateLine);

TexturePtr TemplateLine::StyleTexture(int style) const {
    auto row = ConfigManager::dataLineItems.Get(style);
    if (!row) {
        Log::Warning("TemplateLine: no brush row " + std::to_string(style));
        return nullptr;
    }
    // The prefix keeps this key apart from that of a pen whose image has the same name.
    return StrokeCanvas::Shared("Brush/" + row->image,
                                [&] { return ResourcesManager::GetBrushTexture(row->image); });
}

// A style without a row counts as not mixed, so this is false rather than an error.
bool TemplateLine::FourStamp(int style) const {
    auto row = ConfigManager::dataLineItems.Get(style);
    return row && row->mix == 1;
}

void TemplateLine::Create(const std::shared_ptr<NotepadLineData>& record) {
    lineData = record;
    if (record) Arm(record, record->size);
}

void TemplateLine::SetLine(const std::shared_ptr<NotepadLineData>& record) {
    lineData = record;
    Show(record);
    CancleSelect();
}

void TemplateLine::Committed() {
    NotepadManager* manager = NotepadManager::Instance();
    manager->AddLine(lineData);
    // The typed null selects the overload that takes a line style.
    if (auto next = manager->CreateLine(static_cast<const DataLineItem*>(nullptr))) {
        auto* editor = node()->GetComponentInParent<TemplateEditorPanel>();
        // An editor that is closed or hidden gets no new stroke to arm.
        if (editor && editor->node()->activeInHierarchy()) {
            editor->CreateLine(next);
            editor->SetLineColor(StrokeCanvas::Colour(next->color, next->alpha));
            editor->SetLineSize(next->size);
        }
        // GetUIPanel is used here where SetSelect uses ShowPanel. The null line tells the panel
        // that it edits the coming stroke, not one on the page.
        if (auto* panel = UIManager::GetUIPanel<LineEditorPanel>()) panel->Show(next, nullptr, nullptr);
    }
    manager->PushStack("line_create");
}

void TemplateLine::SetSelect() {
    TemplateBase::SetSelect();
    if (auto* panel = UIManager::ShowPanel<LineEditorPanel>()) panel->Show(lineData, this, nullptr);
}

void TemplateLine::ClearSelect() {
    TemplateBase::ClearSelect();
    // Closes the panel only while it belongs to this line; another line may have taken it over by
    // now.
    if (auto* panel = UIManager::GetUIPanel<LineEditorPanel>(); panel && panel->currentLine == this)
        panel->ClosePanel();
}

void TemplateLine::Delete() {
    TemplateBase::Delete();
    // The manager needs the record, so lineData is cleared only after this call and the panel
    // check.
    NotepadManager::Instance()->DeleteLine(lineData);
    if (auto* panel = UIManager::GetUIPanel<LineEditorPanel>(); panel && panel->currentLine == this)
        panel->ClosePanel();
    lineData = nullptr;
    Clear();
}

void TemplateLine::Copy() {
    if (!lineData) return;
    // The copy gets a record of its own, so later changes to one stroke do not reach the other.
    auto copy = std::make_shared<NotepadLineData>();
    StrokeCanvas::CopyStroke(*copy, *lineData);
    NotepadManager* manager = NotepadManager::Instance();
    manager->AddLine(copy);
    if (auto* editor = node()->GetComponentInParent<TemplateEditorPanel>()) {
        // The stroke still waiting to be drawn is cancelled before the copy is placed.
        editor->CancelCreateLine();
        editor->CopyLine(copy);
    }
    manager->PushStack("line_copy");
}

void TemplateLine::SetLineWidth(float width) {
    if (line) SetWidth(width);
}

void TemplateLine::SetLineColor(const Color& color) {
    if (!line || !lineData) return;
    // Only the colour is stored; the alpha of the argument is not written to the record, whose
    // opacity is set by SetLineAlpha. Recolour takes no argument, so the record must be up to date
    // first.
    lineData->color = ColorUtil::Color2RGB(color);
    Recolour();
}

void TemplateLine::SetLineAlpha(float alpha) {
    if (!line || !lineData) return;
    lineData->alpha = alpha;
    Recolour();
}
