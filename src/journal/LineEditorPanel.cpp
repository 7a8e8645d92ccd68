/*
 * Edits the stroke style held in one shared record, and directs opacity changes either to a
 * selected stroke or to the next one. Show stores the record and the optional line or tape, then
 * Open refreshes the size buttons, swatches and opacity from them. The size, swatch and colour
 * picker parts receive the same record and element, so they work on the same target. Closing drops
 * the element references and closes the colour picker.
 */
#include "journal/LineEditorPanel.h"

#include "data/ConfigManager.h"
#include "framework/ColorUtil.h"
#include "framework/UIManager.h"
#include "journal/ColorPickPanel.h"
#include "journal/LineSizeItem.h"
#include "journal/NotepadLineDataBase.h"
#include "journal/NotepadManager.h"
#include "journal/PickerList.h"
#include "journal/StrokeCanvas.h"
#include "journal/TemplateEditorPanel.h"
#include "journal/TemplateLine.h"
#include "journal/TemplateTape.h"
#include "journal/TextColorItem.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/ui/Button.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(LineEditorPanel);

void LineEditorPanel::VisitFields(FieldVisitor& v) {
    StrokeStylePanel::VisitFields(v);
    v.Field("colorContent", colorContent);
    v.Field("colorPickButton", colorPickButton);
    v.Field("closeButton", closeButton);
}

void LineEditorPanel::OnCreated() {
    StrokeStylePanel::OnCreated();
    if (colorPickButton) colorPickButton->onClick.Connect(this, &LineEditorPanel::ShowColorPickPanel);
    if (closeButton) closeButton->onClick.Connect(this, &LineEditorPanel::ClosePanel);
}

// The three members are set before Open, because the updates read them rather than taking
// arguments from here. Both element pointers are null when the style is for the next stroke.
void LineEditorPanel::Show(const std::shared_ptr<NotepadLineDataBase>& record, TemplateLine* line,
                           TemplateTape* tape) {
    m_data = record;
    currentLine = line;
    currentTape = tape;
    Open();
    ShowSizeCaption(line || tape);
}

void LineEditorPanel::Open() {
    UpdateSize(m_data);
    UpdateColor(m_data);
    UpdateAlpha(m_data);
}

void LineEditorPanel::UpdateSize(const std::shared_ptr<NotepadLineDataBase>& record) {
    // The pen argument is null because this panel handles lines and tapes only.
    for (auto& item : sizeItems)
        if (item) item->Init(record, currentLine.get(), currentTape.get(), nullptr);
}

void LineEditorPanel::UpdateColor(const std::shared_ptr<NotepadLineDataBase>& record) {
    PickerList::Show(colorContent.get(), itemList, ConfigManager::dataTextColors.datas,
                     [&](TextColorItem& row, const auto& colour) {
                         row.Init(record, ColorUtil::RGB2Color(colour->rgb), currentLine.get(),
                                  currentTape.get());
                     });
}

// The percentage is divided by 100 for an existing element, so 50 becomes 0.5, while the manager
// receives the 50 unchanged.
void LineEditorPanel::OnAlpha(float percent) {
    if (!m_data) return;
    NotepadManager* manager = NotepadManager::Instance();
    auto* editor = UIManager::GetUIPanel<TemplateEditorPanel>();
    switch (m_data->kind) {
        case NotepadDataLineEnum::Line:
            if (TemplateLine* line = currentLine.get()) {
                line->SetLineAlpha(percent / 100.0f);
            } else {
                // The manager is called before the editor's colour is built, since that colour is
                // read back from the record's alpha. The tape case below keeps the same order.
                manager->SetLineAlpha(*m_data, percent);
                if (editor) editor->SetLineColor(StrokeCanvas::Colour(m_data->color, m_data->alpha));
            }
            break;
        case NotepadDataLineEnum::Tape:
            if (TemplateTape* tape = currentTape.get()) {
                tape->SetBackgroundAlpha(percent / 100.0f);
            } else {
                manager->SetTapeAlpha(*m_data, percent);
                if (editor) editor->SetTapeColor(StrokeCanvas::Colour(m_data->color, m_data->alpha));
            }
            break;
        // Pen records are left unchanged by this panel.
        case NotepadDataLineEnum::Pen:
            break;
    }
}

void LineEditorPanel::ShowColorPickPanel() {
    if (auto* picker = UIManager::ShowPanel<ColorPickPanel>())
        picker->ShowLineColor(m_data, currentLine.get(), currentTape.get());
}

// The references are cleared so that a later refresh cannot aim at a stroke from the previous
// showing. The record itself is kept.
void LineEditorPanel::OnClosePanel() {
    currentLine = nullptr;
    currentTape = nullptr;
    UIManager::ClosePanel<ColorPickPanel>();
}
