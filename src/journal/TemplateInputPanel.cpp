/*
 * Edits one text record at a time, held in notepadTextData, with isCreate telling whether it still
 * has to join the page. Create or Show loads the record first; the complete, font and colour
 * buttons then all go through Continue, which runs Check and hands the record to the text editor.
 * The words reach the record only in Check, while a size step is passed on at once.
 */
#include "journal/TemplateInputPanel.h"

#include <algorithm>
#include <cctype>

#include "data/Lang.h"
#include "framework/MessageBox.h"
#include "framework/UIManager.h"
#include "journal/NotepadManager.h"
#include "journal/NotepadTextData.h"
#include "journal/TemplateEditorPanel.h"
#include "journal/TextEditorPanel.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(TemplateInputPanel);

void TemplateInputPanel::VisitFields(FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
    v.Field("inputField", inputField);
    v.Field("sizeText", sizeText);
    v.Field("completeButton", completeButton);
    v.Field("fontButton", fontButton);
    v.Field("colorButton", colorButton);
    v.Field("clearButton", clearButton);
    v.Field("addSizeButton", addSizeButton);
    v.Field("cutSizeButton", cutSizeButton);
    v.Field("closeButton", closeButton);
}

void TemplateInputPanel::OnCreated() {
    UIPanelBase::OnCreated();
    if (completeButton) completeButton->onClick.Connect(this, &TemplateInputPanel::CompleteBtn);
    if (fontButton) fontButton->onClick.Connect(this, &TemplateInputPanel::ShowFont);
    if (colorButton) colorButton->onClick.Connect(this, &TemplateInputPanel::ShowColor);
    if (clearButton) clearButton->onClick.Connect(this, &TemplateInputPanel::ClearText);
    if (addSizeButton) addSizeButton->onClick.Connect(this, &TemplateInputPanel::AddSize);
    if (cutSizeButton) cutSizeButton->onClick.Connect(this, &TemplateInputPanel::CutdownSize);
    if (closeButton) closeButton->onClick.Connect(this, &TemplateInputPanel::ClosePanel);
}

// Skips leading white space, then reads digits up to the first other character. A sign is not a
// digit, so "-5" gives nothing.
std::optional<int> TemplateInputPanel::ReadSize(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    int value = 0;
    size_t digits = 0;
    // The cap is applied after each digit, so the product never exceeds 1,000,009 and cannot
    // overflow an int. "1234567" reaches 123456, is cut to 100000, becomes 1000007 with the last
    // digit and is cut to 100000 again.
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i, ++digits)
        value = std::min(value * 10 + (text[i] - '0'), 100000);
    // Counting the digits tells a real "0" from text without a number.
    if (digits == 0) return std::nullopt;
    return value;
}

void TemplateInputPanel::Create() {
    if (InputField* field = inputField.get()) field->SetText("");
    if (Text* size = sizeText.get()) size->SetText(std::to_string(static_cast<int>(defaultSize)));
    notepadTextData = NotepadManager::Instance()->CreateText("", defaultSize);
    isCreate = true;
}

void TemplateInputPanel::Show(const std::shared_ptr<NotepadTextData>& record) {
    notepadTextData = record;
    isCreate = false;
    // Without a record the fields keep their former contents, and Check refuses to go on because
    // notepadTextData is null.
    if (!record) return;
    if (InputField* field = inputField.get()) field->SetText(record->word);
    // The cast cuts off the fraction: a record of 40.5 shows "40" and keeps 40.5 until a size
    // button is pressed.
    if (Text* size = sizeText.get()) size->SetText(std::to_string(static_cast<int>(record->fontSize)));
}

bool TemplateInputPanel::Check() {
    std::string words = inputField ? inputField->text() : std::string{};
    // Only a wholly empty string is refused; a single space passes. A null record gets the same
    // message.
    if (words.empty() || !notepadTextData) {
        UIManager::ShowMessage(MessageBoxStyle::Tip, Lang::Tran("tip_notice"),
                               Lang::Tran("alert_input_text"));
        return false;
    }
    NotepadManager* manager = NotepadManager::Instance();
    // The words go into the record before either branch, because both views are given only the
    // record to draw from.
    NotepadManager::SetTextWord(*notepadTextData, words);
    auto* editor = UIManager::GetUIPanel<TemplateEditorPanel>();
    if (isCreate) {
        // The record joins the page, then gets its view, and the history step is pushed last, so
        // that step comes after the finished change. Editing an existing text pushes no step here.
        manager->AddText(notepadTextData);
        if (editor) editor->CreatText(notepadTextData);
        manager->PushStack("text_create");
        // On the page from now on: a second step onward only redraws it.
        isCreate = false;
    } else if (editor) {
        editor->UpdateText(notepadTextData);
    }
    return true;
}

void TemplateInputPanel::Continue(int page) {
    if (!Check()) return;
    // This copy keeps the record alive and unchanged for the call below, whatever opening the
    // other panel does to the member.
    auto record = notepadTextData;
    if (auto* styles = UIManager::ShowPanel<TextEditorPanel>())
        styles->Show(record, static_cast<TextEditorPanel::TextEditorBtn>(page));
    ClosePanel();
}

void TemplateInputPanel::CompleteBtn() {
    Continue(static_cast<int>(TextEditorPanel::TextEditorBtn::Default));
}

void TemplateInputPanel::ShowFont() {
    Continue(static_cast<int>(TextEditorPanel::TextEditorBtn::Font));
}

void TemplateInputPanel::ShowColor() {
    Continue(static_cast<int>(TextEditorPanel::TextEditorBtn::Color));
}

void TemplateInputPanel::ClearText() {
    if (InputField* field = inputField.get()) field->SetText("");
}

// Steps from the number on the label, not from the record, and holds the result within MIN_SIZE
// and MAX_SIZE. At 200 a plus leaves 200; a label without a number counts as 40, so a plus gives
// 41.
void TemplateInputPanel::StepSize(int by) {
    int shown = sizeText ? ReadSize(sizeText->text()).value_or(static_cast<int>(defaultSize))
                         : static_cast<int>(defaultSize);
    int size = std::clamp(shown + by, MIN_SIZE, MAX_SIZE);
    if (Text* text = sizeText.get()) text->SetText(std::to_string(size));
    if (notepadTextData) NotepadManager::Instance()->SetTextSize(notepadTextData, static_cast<float>(size));
}

void TemplateInputPanel::AddSize() {
    StepSize(1);
}

void TemplateInputPanel::CutdownSize() {
    StepSize(-1);
}
