/*
 * Edits one text record through a bar and three sub-pages. Show stores the record first, then
 * opens a page, and the tap, hold and slider handlers work on that shared `textData`, passing
 * changes to NotepadManager and writing nothing while it is null. Button clicks are connected in
 * OnCreated, hold signals in OnEnable, and the slider and save signals in AddListener; the last
 * two groups have matching disconnects. The swatches in `itemList` get the same record, so a
 * tapped colour reaches it without coming back through this panel.
 */
#include "journal/TextEditorPanel.h"

#include <algorithm>
#include <cmath>

#include "data/ConfigManager.h"
#include "data/FString.h"
#include "framework/ColorUtil.h"
#include "framework/ResourcesManager.h"
#include "framework/UIButtonHold.h"
#include "framework/UIManager.h"
#include "framework/UIMessage.h"
#include "journal/ColorPickPanel.h"
#include "journal/NotepadManager.h"
#include "journal/NotepadTextData.h"
#include "journal/PickerList.h"
#include "journal/TemplateEditorPanel.h"
#include "journal/TemplateInputPanel.h"
#include "journal/TextColorItem.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(TextEditorPanel);

namespace {

// Splits at the first slash: "icons/text/left" gives atlas "icons" and sprite "text/left". A name
// without a slash gives null.
SpritePtr Named(const std::string& path) {
    size_t slash = path.find('/');
    if (slash == std::string::npos) return nullptr;
    return ResourcesManager::GetSprite(path.substr(0, slash), path.substr(slash + 1));
}

void SetPicture(const Ref<Button>& button, const SpritePtr& sprite) {
    if (Button* b = button.get())
        if (Image* image = b->GetComponent<Image>()) image->SetSprite(sprite);
}

}  // namespace

void TextEditorPanel::VisitFields(FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
    v.Field("bg", bg);
    v.Field("fontPanel", fontPanel);
    v.Field("colorPanel", colorPanel);
    v.Field("formatPanel", formatPanel);
    v.Field("fontSizeText", fontSizeText);
    v.Field("colorContent", colorContent);
    v.Field("colorSlider", colorSlider);
    v.Field("alphaText", alphaText);
    v.Field("formatButton", formatButton);
    v.Field("formatSprites", formatSpriteNames);
    v.Field("formatPressSprites", formatPressSpriteNames);
    v.Field("formatButtons", formatButtons);
    v.Field("formatHoldButton", formatHoldButton);
    v.Field("sizeSmallHoldButton", sizeSmallHoldButton);
    v.Field("sizeBigHoldButton", sizeBigHoldButton);
    v.Field("fontTabButton", fontTabButton);
    v.Field("colorTabButton", colorTabButton);
    v.Field("inputButton", inputButton);
    v.Field("colorPickButton", colorPickButton);
    v.Field("closeButton", closeButton);
    v.Field("closeFormatButton", closeFormatButton);
    v.Field("fontButtons", fontButtons);
    v.Field("fontNames", fontNames);
}

void TextEditorPanel::OnCreated() {
    UIPanelBase::OnCreated();
    formatSprites.clear();
    formatPressSprites.clear();
    // A name that gives null still takes its place, so each index keeps matching its TextFormat
    // value. The clearing above keeps a second run from appending doubles.
    for (const auto& name : formatSpriteNames) formatSprites.push_back(Named(name));
    for (const auto& name : formatPressSpriteNames) formatPressSprites.push_back(Named(name));
    if (fontTabButton) fontTabButton->onClick.Connect(this, &TextEditorPanel::ShowFont);
    if (colorTabButton) colorTabButton->onClick.Connect(this, &TextEditorPanel::ShowColor);
    if (inputButton) inputButton->onClick.Connect(this, &TextEditorPanel::ShowInput);
    if (colorPickButton) colorPickButton->onClick.Connect(this, &TextEditorPanel::ShowColorPickPanel);
    if (closeButton) closeButton->onClick.Connect(this, &TextEditorPanel::ClosePanel);
    if (closeFormatButton) closeFormatButton->onClick.Connect(this, &TextEditorPanel::CloseFormatPopup);
    if (formatButton) formatButton->onClick.Connect(this, &TextEditorPanel::ChangeFormat);
    if (formatButtons.size() > 0 && formatButtons[0])
        formatButtons[0]->onClick.Connect(this, &TextEditorPanel::FirstFormat);
    if (formatButtons.size() > 1 && formatButtons[1])
        formatButtons[1]->onClick.Connect(this, &TextEditorPanel::SecondFormat);
    // The third button shows the current alignment, so choosing it only has to close the popup.
    if (formatButtons.size() > 2 && formatButtons[2])
        formatButtons[2]->onClick.Connect(this, &TextEditorPanel::CloseFormatPopup);
    // The hold component and a Button share a node: the click makes one step, and the hold signal
    // connected in OnEnable repeats it.
    if (sizeBigHoldButton)
        if (Button* plus = sizeBigHoldButton->GetComponent<Button>())
            plus->onClick.Connect(this, &TextEditorPanel::AddFontSize);
    if (sizeSmallHoldButton)
        if (Button* minus = sizeSmallHoldButton->GetComponent<Button>())
            minus->onClick.Connect(this, &TextEditorPanel::CutdownFontSize);
    // Stops at the shorter list, so a button without a name stays unconnected. The name is
    // captured by value, which keeps each handler independent of later changes to `fontNames`.
    for (size_t i = 0; i < fontButtons.size() && i < fontNames.size(); ++i)
        if (Button* font = fontButtons[i].get())
            font->onClick.Connect(this, [this, name = fontNames[i]] { SetFont(name); });
}

void TextEditorPanel::AddListener() {
    m_saveToken = UIMessage::OnSaveNote.Connect(this, &TextEditorPanel::OnSaveNote);
    if (Slider* slider = colorSlider.get())
        slider->onValueChanged.Connect(this, &TextEditorPanel::OnSliderChanged);
}

void TextEditorPanel::RemoveListener() {
    UIMessage::OnSaveNote.Disconnect(m_saveToken);
    // Drops every listener on the slider, not just this panel's, so a handler connected elsewhere
    // would be lost too.
    if (Slider* slider = colorSlider.get()) slider->onValueChanged.DisconnectAll();
}

// Tokens 0, 1 and 2 belong to plus, minus and format. OnDisable uses the same places, so the two
// methods must change together.
void TextEditorPanel::OnEnable() {
    UIPanelBase::OnEnable();
    if (UIButtonHold* plus = sizeBigHoldButton.get())
        m_holdTokens[0] = plus->onButtonHold.Connect(
            this, [this, plus] { StartRoutine(CR_HoldSize(1, plus), "CR_HoldSize"); });
    if (UIButtonHold* minus = sizeSmallHoldButton.get())
        m_holdTokens[1] = minus->onButtonHold.Connect(
            this, [this, minus] { StartRoutine(CR_HoldSize(-1, minus), "CR_HoldSize"); });
    if (UIButtonHold* format = formatHoldButton.get())
        m_holdTokens[2] = format->onButtonHold.Connect(this, &TextEditorPanel::OpenFormatPopup);
}

void TextEditorPanel::OnDisable() {
    if (UIButtonHold* plus = sizeBigHoldButton.get()) plus->onButtonHold.Disconnect(m_holdTokens[0]);
    if (UIButtonHold* minus = sizeSmallHoldButton.get()) minus->onButtonHold.Disconnect(m_holdTokens[1]);
    if (UIButtonHold* format = formatHoldButton.get()) format->onButtonHold.Disconnect(m_holdTokens[2]);
    // A hold may still be running when the panel is disabled. Plus and minus start their routine
    // under this one name, so a single call covers both.
    StopRoutine("CR_HoldSize");
    UIPanelBase::OnDisable();
}

void TextEditorPanel::OnSaveNote(std::shared_ptr<BookData>) {
    ClosePanel();
}

// The rows stay in `itemList` after closing, so they let go of their record here; ShowColor gives
// them one again.
void TextEditorPanel::OnClosePanel() {
    for (auto& row : itemList)
        if (row) row->Clear();
}

// --- pages ---------------------------------------------------------------------------------------

void TextEditorPanel::Show(const std::shared_ptr<NotepadTextData>& record, TextEditorBtn page) {
    textData = record;
    switch (page) {
        case TextEditorBtn::Format:
            OpenFormatPopup();
            break;
        case TextEditorBtn::Color:
            ShowColor();
            break;
        case TextEditorBtn::Default:
            ShowSubPage(nullptr);
            if (Node* back = bg.get()) back->SetActive(false);
            break;
        case TextEditorBtn::Font:
            ShowFont();
            break;
    }
    // Puts the matching picture on the bar button. SetFormat also sends the same value through the
    // manager, so showing a record with a valid alignment sets it once more.
    if (textData) SetFormat(textData->format);
}

// Leaves at most one of the three nodes active; null hides them all and the background with them.
void TextEditorPanel::ShowSubPage(Node* page) {
    for (const auto& sub : {fontPanel, colorPanel, formatPanel})
        if (Node* n = sub.get()) n->SetActive(n == page);
    if (Node* back = bg.get()) back->SetActive(page != nullptr);
}

void TextEditorPanel::ShowSize() {
    // A stored size between whole numbers shows its whole part.
    if (Text* text = fontSizeText.get(); text && textData)
        text->SetText(std::to_string(static_cast<int>(textData->fontSize)));
}

void TextEditorPanel::ShowFont() {
    ShowSize();
    ShowSubPage(fontPanel.get());
}

void TextEditorPanel::ShowColor() {
    ShowSize();
    PickerList::Show(colorContent.get(), itemList, ConfigManager::dataTextColors.datas,
                     [this](TextColorItem& row, const auto& colour) {
                         row.Init(textData, ColorUtil::RGB2Color(colour->rgb));
                     });
    if (Slider* slider = colorSlider.get(); slider && textData) {
        // The record holds a fraction and the slider a percentage: 0.5 becomes 50. Setting it
        // without notifying keeps OnSliderChanged from writing to the record merely because the
        // page was opened.
        slider->SetValueWithoutNotify(textData->alpha * 100.0f);
        if (Text* text = alphaText.get()) text->SetText(FString::Format("{0}%", slider->value()));
    }
    ShowSubPage(colorPanel.get());
}

void TextEditorPanel::ShowInput() {
    // Held in a local first, so the input panel gets the record whatever closing does to this
    // panel's state.
    auto record = textData;
    ClosePanel();
    if (auto* input = UIManager::ShowPanel<TemplateInputPanel>()) input->Show(record);
}

void TextEditorPanel::ShowColorPickPanel() {
    if (auto* picker = UIManager::ShowPanel<ColorPickPanel>()) picker->ShowTextColor(textData);
}

// The label follows the slider even without a record. SetTextAlpha gets the slider's percentage,
// not the fraction ShowColor reads from the record.
void TextEditorPanel::OnSliderChanged(float value) {
    if (Text* text = alphaText.get()) text->SetText(FString::Format("{0}%", value));
    if (!textData) return;
    NotepadManager::SetTextAlpha(*textData, value);
    if (auto* editor = UIManager::GetUIPanel<TemplateEditorPanel>()) editor->UpdateText(textData);
}

void TextEditorPanel::SetFont(const std::string& fontName) {
    if (textData) NotepadManager::Instance()->SetTextFont(textData, fontName);
}

// --- size ----------------------------------------------------------------------------------------

void TextEditorPanel::StepSize(float by) {
    if (!textData) return;
    // A step past a limit lands on it: 199.5 + 1 gives 200, and 20 - 1 stays 20.
    float size = std::clamp(textData->fontSize + by, MIN_SIZE, MAX_SIZE);
    NotepadManager::Instance()->SetTextSize(textData, size);
    ShowSize();
}

void TextEditorPanel::AddFontSize() {
    StepSize(1);
}

void TextEditorPanel::CutdownFontSize() {
    StepSize(-1);
}

// Steps at once and then waits, so a hold makes about ten steps a second: 20 to 200 takes 180
// steps, some 18 seconds. The conditions are tested again after each wait, so a release or an
// emptied reference ends the loop.
Routine TextEditorPanel::CR_HoldSize(float by, UIButtonHold* hold) {
    Ref<UIButtonHold> held(hold);
    while (held && held->isHoldStart && !held->isHoldFinish) {
        StepSize(by);
        co_await Seconds{HOLD_STEP_SECONDS};
    }
}

// --- alignment -----------------------------------------------------------------------------------

int TextEditorPanel::CurrentFormat() const {
    return textData ? textData->format : 0;
}

void TextEditorPanel::SetFormat(int format) {
    // The bound is the number of loaded entries, not the enum, so with an empty sprite list no
    // alignment can be set.
    if (format < 0 || format >= static_cast<int>(formatSprites.size())) return;
    SetPicture(formatButton, formatSprites[static_cast<size_t>(format)]);
    if (textData) NotepadManager::Instance()->SetTextFromat(textData, format);
}

void TextEditorPanel::ChangeFormat() {
    // The release that ends a hold is no tap.
    if (UIButtonHold* hold = formatHoldButton.get(); hold && hold->isHoldStart) return;
    // Goes Left, Middle, Right and round again: from Right, 2 + 1 is 3, and 3 % 3 is 0.
    SetFormat((CurrentFormat() + 1) % 3);
}

// With SecondChoice this offers the two alignments that are not current: Left gives Middle and
// Right, Middle gives Left and Right, Right gives Left and Middle.
TextEditorPanel::TextFormat TextEditorPanel::FirstChoice(TextFormat current) {
    return current == TextFormat::Left ? TextFormat::Middle : TextFormat::Left;
}

TextEditorPanel::TextFormat TextEditorPanel::SecondChoice(TextFormat current) {
    return current == TextFormat::Right ? TextFormat::Middle : TextFormat::Right;
}

// Opens over the page already showing, since unlike ShowSubPage it hides nothing. The pictures are
// set first, so the popup does not appear with those of an earlier alignment.
void TextEditorPanel::OpenFormatPopup() {
    UpdateFormatPopup();
    if (Node* popup = formatPanel.get()) popup->SetActive(true);
}

void TextEditorPanel::UpdateFormatPopup() {
    // A stored value outside the enum is brought into range before the cast: 7 counts as Right and
    // -1 as Left.
    auto current = static_cast<TextFormat>(std::clamp(CurrentFormat(), 0, 2));
    TextFormat shown[3] = {FirstChoice(current), SecondChoice(current), current};
    for (size_t i = 0; i < formatButtons.size() && i < 3; ++i) {
        size_t f = static_cast<size_t>(shown[i]);
        if (f < formatSprites.size()) SetPicture(formatButtons[i], formatSprites[f]);
    }
}

void TextEditorPanel::FirstFormat() {
    // Must use the same clamp and choice function as UpdateFormatPopup, or the button would apply
    // another alignment than the one it shows.
    SetFormat(static_cast<int>(FirstChoice(static_cast<TextFormat>(std::clamp(CurrentFormat(), 0, 2)))));
    CloseFormatPopup();
}

void TextEditorPanel::SecondFormat() {
    SetFormat(static_cast<int>(SecondChoice(static_cast<TextFormat>(std::clamp(CurrentFormat(), 0, 2)))));
    CloseFormatPopup();
}

void TextEditorPanel::CloseFormatPopup() {
    if (Node* popup = formatPanel.get()) popup->SetActive(false);
}
