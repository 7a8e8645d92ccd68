/*
 * Edits the size and opacity of a colour pen, through a live pen or on a stroke's record. Show
 * stores both before refreshing the controls, because UpdateSize hands currentPen to each size
 * item. OnAlpha then prefers the pen and falls back to the record.
 */
#include "journal/SizeAndAlphaPanel.h"

#include "framework/UIManager.h"
#include "journal/LineSizeItem.h"
#include "journal/NotepadLineDataBase.h"
#include "journal/NotepadManager.h"
#include "journal/StrokeCanvas.h"
#include "journal/TemplateEditorPanel.h"
#include "journal/TemplatePen.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/ui/Button.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(SizeAndAlphaPanel);

void SizeAndAlphaPanel::VisitFields(FieldVisitor& v) {
    StrokeStylePanel::VisitFields(v);
    v.Field("closeButton", closeButton);
}

void SizeAndAlphaPanel::OnCreated() {
    StrokeStylePanel::OnCreated();
    if (closeButton) closeButton->onClick.Connect(this, &SizeAndAlphaPanel::ClosePanel);
}

void SizeAndAlphaPanel::Show(const std::shared_ptr<NotepadLineDataBase>& record, TemplatePen* pen) {
    m_data = record;
    currentPen = pen;
    UpdateSize(record);
    UpdateAlpha(record);
    ShowSizeCaption(pen != nullptr);
}

void SizeAndAlphaPanel::UpdateSize(const std::shared_ptr<NotepadLineDataBase>& record) {
    for (auto& item : sizeItems)
        if (item) item->Init(record, nullptr, nullptr, currentPen.get());
}

void SizeAndAlphaPanel::OnAlpha(float percent) {
    // Records of another kind are ignored. The percentage becomes a fraction below, so 40 is
    // passed on as 0.4.
    if (!m_data || m_data->kind != NotepadDataLineEnum::Pen) return;
    if (TemplatePen* pen = currentPen.get()) {
        pen->SetPenAlpha(percent / 100.0f);
        return;
    }
    NotepadManager::Instance()->SetPenAlpha(*m_data, percent / 100.0f);
    // Colour and alpha are read back from the record, so this has to follow the manager call.
    if (auto* editor = UIManager::GetUIPanel<TemplateEditorPanel>())
        editor->SetPenColor(StrokeCanvas::Colour(m_data->color, m_data->alpha));
}

void SizeAndAlphaPanel::OnClosePanel() {
    // Only the pen is let go; m_data stays set.
    currentPen = nullptr;
}
