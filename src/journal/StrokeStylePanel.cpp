/*
 * Keeps the opacity slider, its percentage text and the edited record in step. A slider move
 * passes through OnSliderChanged to the subclass's OnAlpha, and UpdateAlpha then reads m_data back
 * into the controls. AddListener and RemoveListener pair up around the panel's listening time,
 * during which a saved note closes it.
 */
#include "journal/StrokeStylePanel.h"

#include "data/FString.h"
#include "framework/UIMessage.h"
#include "journal/LineSizeItem.h"
#include "journal/NotepadLineDataBase.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using namespace platform;

void StrokeStylePanel::VisitFields(FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
    v.Field("sizeItems", sizeItems);
    v.Field("colorSlider", colorSlider);
    v.Field("alphaText", alphaText);
    v.Field("sizeText", sizeText);
}

void StrokeStylePanel::AddListener() {
    m_saveToken = UIMessage::OnSaveNote.Connect(this, &StrokeStylePanel::OnSaveNote);
    if (Slider* slider = colorSlider.get())
        m_sliderToken = slider->onValueChanged.Connect(this, &StrokeStylePanel::OnSliderChanged);
}

void StrokeStylePanel::RemoveListener() {
    UIMessage::OnSaveNote.Disconnect(m_saveToken);
    // DisconnectAll drops every handler on the slider, so the token is merely reset afterwards.
    if (Slider* slider = colorSlider.get()) slider->onValueChanged.DisconnectAll();
    m_sliderToken = {};
}

void StrokeStylePanel::OnSaveNote(std::shared_ptr<BookData>) {
    ClosePanel();
}

void StrokeStylePanel::OnSliderChanged(float value) {
    if (Text* text = alphaText.get()) text->SetText(FString::Format("{0}%", value));
    OnAlpha(value);
    // Runs after OnAlpha, so slider and text end on what the record holds, not on the raw value.
    UpdateAlpha(m_data);
}

void StrokeStylePanel::UpdateAlpha(const std::shared_ptr<NotepadLineDataBase>& record) {
    if (!record) return;
    Slider* slider = colorSlider.get();
    if (!slider) return;
    // The record stores a fraction and the slider a percentage: 0.35 becomes 35. A notifying set
    // would call OnSliderChanged again from within itself.
    slider->SetValueWithoutNotify(record->alpha * 100.0f);
    if (Text* text = alphaText.get()) text->SetText(FString::Format("{0}%", slider->value()));
}

void StrokeStylePanel::ShowSizeCaption(bool element) {
    if (Text* caption = sizeText.get()) caption->SetAlpha(element ? LineSizeItem::DIMMED : 1.0f);
}
