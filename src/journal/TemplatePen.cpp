/*
 * Gives the shared stroke code what is particular to a pen: its texture, its stamp mode and the
 * record it edits. Create arms the element for a new stroke, Committed stores the drawn one and
 * arms the next, and SetPen shows a stroke that already exists. The size and opacity panel follows
 * the selection and is closed only by the pen it currently shows.
 */
#include "journal/TemplatePen.h"

#include "data/ConfigManager.h"
#include "framework/ColorUtil.h"
#include "framework/ResourcesManager.h"
#include "framework/UIManager.h"
#include "journal/NotepadManager.h"
#include "journal/NotepadPenData.h"
#include "journal/SizeAndAlphaPanel.h"
#include "journal/StrokeCanvas.h"
#include "journal/TemplateEditorPanel.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(TemplatePen);

namespace {
// The width a pen is armed with before the record's own size is applied.
constexpr float kArmedWidth{80};
}

TexturePtr TemplatePen::StyleTexture(int style) const {
    auto row = ConfigManager::dataPenItems.Get(style);
    if (!row) {
        Log::Warning("TemplatePen: no pen row " + std::to_string(style));
        return nullptr;
    }
    // The prefix keeps this key apart from that of a brush line whose image has the same name.
    return StrokeCanvas::Shared("ColorBrush/" + row->image,
                                [&] { return ResourcesManager::GetColorBrushTexture(row->image); });
}

bool TemplatePen::FourStamp(int style) const {
    auto row = ConfigManager::dataPenItems.Get(style);
    return row && row->mix == 1;
}

void TemplatePen::Create(const std::shared_ptr<NotepadPenData>& record) {
    penData = record;
    if (!record) return;
    lineWidth = kArmedWidth;
    Arm(record, kArmedWidth);
    // The record's own size, as the size buttons and a commit set it.
    if (record->size > 0) SetPenWidth(record->size);
}

// With `maintainSelect` the stroke is redrawn without cancelling its selection, so a selected pen
// can be refreshed in place.
void TemplatePen::SetPen(const std::shared_ptr<NotepadPenData>& record, bool maintainSelect) {
    penData = record;
    lineWidth = kArmedWidth;
    Show(record);
    if (!maintainSelect) CancleSelect();
}

void TemplatePen::Committed() {
    NotepadManager* manager = NotepadManager::Instance();
    // The finished record is stored first, then the next one is created and armed, and the history
    // step is pushed last.
    manager->AddPen(penData);
    if (auto next = manager->CreatePen(static_cast<const DataPenItem*>(nullptr))) {
        auto* editor = node()->GetComponentInParent<TemplateEditorPanel>();
        // The next stroke is armed only in an editor that is on screen.
        if (editor && editor->node()->activeInHierarchy()) {
            editor->CreatePen(next);
            // Pens carry their own colours: white at the pen's opacity.
            editor->SetPenColor({1, 1, 1, next->alpha});
            editor->SetPenSize(next->size);
        }
        // An open panel moves on to the coming stroke; the null pen means that none on the page is
        // being edited.
        if (auto* panel = UIManager::GetUIPanel<SizeAndAlphaPanel>()) panel->Show(next, nullptr);
    }
    manager->PushStack("pen_create");
}

void TemplatePen::SetSelect() {
    TemplateBase::SetSelect();
    if (auto* panel = UIManager::ShowPanel<SizeAndAlphaPanel>()) panel->Show(penData, this);
}

void TemplatePen::ClearSelect() {
    TemplateBase::ClearSelect();
    // The panel may already show another pen, and then it must stay open.
    if (auto* panel = UIManager::GetUIPanel<SizeAndAlphaPanel>(); panel && panel->currentPen == this)
        panel->ClosePanel();
}

void TemplatePen::Delete() {
    TemplateBase::Delete();
    // Uses penData, so the pointer is cleared only further down.
    NotepadManager::Instance()->DeletePen(penData);
    if (auto* panel = UIManager::GetUIPanel<SizeAndAlphaPanel>(); panel && panel->currentPen == this)
        panel->ClosePanel();
    penData = nullptr;
    Clear();
}

void TemplatePen::Copy() {
    if (!penData) return;
    auto copy = std::make_shared<NotepadPenData>();
    // Copies into a separate record, so that editing the copy leaves this pen as it is.
    StrokeCanvas::CopyStroke(*copy, *penData);
    NotepadManager* manager = NotepadManager::Instance();
    manager->AddPen(copy);
    if (auto* editor = node()->GetComponentInParent<TemplateEditorPanel>()) {
        // Cancels the stroke still waiting to be drawn before the copy takes its place on the
        // page.
        editor->CancelCreateLine();
        editor->CopyPen(copy);
    }
    manager->PushStack("pen_copy");
}

void TemplatePen::SetPenWidth(float width) {
    if (line) SetWidth(width);
}

void TemplatePen::SetPenColor(const Color& color) {
    if (!line || !penData) return;
    // The argument's alpha is left out of the record; opacity changes go through SetPenAlpha.
    penData->color = ColorUtil::Color2RGB(color);
    Recolour();
}

void TemplatePen::SetPenAlpha(float alpha) {
    if (!line || !penData) return;
    penData->alpha = alpha;
    Recolour();
}
