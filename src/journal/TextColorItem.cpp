/*
 * Runs one tappable colour cell. An Init call paints the swatch, sets at most one target record
 * and decides the first mark; a tap then goes through SetRGB to ApplyColor, which changes the
 * target, and on to the OnSelectColor signal. The swatches connected to that signal, this one
 * included, compare the sent colour with their own, so the mark moves without any swatch knowing
 * its neighbours. Without a target ApplyColor changes nothing.
 */
#include "journal/TextColorItem.h"

#include "data/GameConfig.h"
#include "framework/ColorUtil.h"
#include "framework/UIManager.h"
#include "framework/UIMessage.h"
#include "journal/LineEditorPanel.h"
#include "journal/NotepadLineDataBase.h"
#include "journal/NotepadManager.h"
#include "journal/NotepadTextData.h"
#include "journal/PickerChoice.h"
#include "journal/TemplateEditorPanel.h"
#include "journal/TemplateLine.h"
#include "journal/TemplateTape.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(TextColorItem);

void TextColorItem::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("icon", icon);
    v.Field("select", select);
    v.Field("button", button);
}

void TextColorItem::Awake() {
    // Subscribed for the swatch's whole life, shown or not.
    m_colorToken = UIMessage::OnSelectColor.Connect(this, &TextColorItem::OnSelectColor);
    if (button) button->onClick.Connect(this, &TextColorItem::SetRGB);
}

// Pairs with Awake: without it the signal would go on calling a destroyed swatch.
void TextColorItem::OnDestroy() {
    UIMessage::OnSelectColor.Disconnect(m_colorToken);
}

void TextColorItem::OnSelectColor(Color chosen) {
    Mark(ColorUtil::Equals(chosen, color));
}

// The full colour is kept for applying and comparing, while the icon is drawn opaque: a colour
// with alpha 0.5 keeps 0.5 in `color` but shows at 1.
void TextColorItem::Tint(const Color& colour) {
    color = colour;
    if (Image* image = icon.get()) image->SetColor({colour.r, colour.g, colour.b, 1});
}

void TextColorItem::Mark(bool shown) {
    if (Node* mark = select.get()) mark->SetActive(shown);
}

// Clear comes first because a row can be set up again: a swatch that last served a stroke would
// otherwise keep it beside the new text.
void TextColorItem::Init(const std::shared_ptr<NotepadTextData>& text, const Color& colour) {
    Clear();
    Tint(colour);
    textData = text;
    Mark(text && ColorUtil::Equals(ColorUtil::RGB2Color(text->color), colour));
}

void TextColorItem::Init(const std::shared_ptr<NotepadLineDataBase>& stroke, const Color& colour,
                         TemplateLine* line, TemplateTape* tape) {
    Clear();
    Tint(colour);
    lineData = stroke;
    currentLine = line;
    currentTape = tape;
    Mark(stroke && stroke->color && ColorUtil::Equals(ColorUtil::RGB2Color(*stroke->color), colour));
}

void TextColorItem::Init(const Color& colour, const std::string& selectColor) {
    Clear();
    Tint(colour);
    Mark(!selectColor.empty() && ColorUtil::Equals(ColorUtil::RGB2Color(selectColor), colour));
}

void TextColorItem::Clear() {
    textData = nullptr;
    lineData = nullptr;
    currentLine = nullptr;
    currentTape = nullptr;
}

void TextColorItem::SetRGB() {
    // A tap while another choice is being carried out is ignored.
    PickerChoice choice;
    if (!choice) return;
    ApplyColor(textData, lineData, currentLine.get(), currentTape.get(), color);
    // Raised after the change, and even with no target, so a swatch set up from a colour alone
    // still reports its choice.
    UIMessage::OnSelectColor.Raise(color);
}

void TextColorItem::ApplyColor(const std::shared_ptr<NotepadTextData>& text,
                               const std::shared_ptr<NotepadLineDataBase>& stroke, TemplateLine* line,
                               TemplateTape* tape, const Color& colour) {
    NotepadManager* manager = NotepadManager::Instance();
    auto* editor = UIManager::GetUIPanel<TemplateEditorPanel>();
    // A text wins: when both records are given, the stroke is left alone.
    if (text) {
        NotepadManager::SetTextColorRgb(*text, colour);
        if (editor) editor->UpdateText(text);
        return;
    }
    if (!stroke) return;
    switch (stroke->kind) {
        case NotepadDataLineEnum::Line:
            // A selected element alone takes the colour; without one it goes to the manager's
            // style and to the template editor, if there is one.
            if (line) {
                line->SetLineColor(colour);
            } else {
                manager->SetLineColor(*stroke, colour);
                if (editor) editor->SetLineColor(colour);
            }
            break;
        case NotepadDataLineEnum::Tape:
            if (tape) {
                tape->SetBackgroundColor(colour);
            } else {
                manager->SetTapeColor(*stroke, colour);
                if (editor) editor->SetTapeBackgroundColor(colour);
            }
            break;
        // Returns rather than breaks, so a pen does not refresh the line editor below.
        case NotepadDataLineEnum::Pen:
            return;
    }
    if (auto* panel = UIManager::GetUIPanel<LineEditorPanel>()) panel->UpdateColor(panel->m_data);
}
