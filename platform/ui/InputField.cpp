/*
 * Edits text as UTF-32 characters and stores it as UTF-8, so caret steps and erasures never split
 * a character. Typed text, Return in a multi-line field and assigned strings go through Insert,
 * which asks Accepts about each character, and then Commit stores the result and raises
 * onValueChanged if it differs. Refresh derives the shown string, the caret rectangle and the
 * placeholder from m_text, m_composition and m_caret, so code that changes these calls it
 * afterwards. Focus gates Update, and LateUpdate only blinks the caret node.
 */
#include "platform/ui/InputField.h"

#include <cmath>

#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/core/Runtime.h"
#include "platform/render/TextEngine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Utf8.h"

namespace platform {

PLATFORM_REGISTER_COMPONENT(InputField);

namespace {

bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

std::u32string Decode(std::string_view s) {
    auto v = Utf8::Decode(s);
    return {v.begin(), v.end()};
}

std::string Encode(const std::u32string& s) {
    return Utf8::Encode({s.begin(), s.end()});
}

// Top of the laid-out block within the box, by vertical alignment.
float BlockTop(const Rect& box, TextAnchor alignment, float blockHeight) {
    // Anchors are numbered row by row, three to a row, so dividing by 3 gives top, middle or
    // bottom. With y pointing up, a block 40 high in a box 100 high starts 0, 30 or 60 below yMax.
    int row = static_cast<int>(alignment) / 3;
    float spare = box.height - blockHeight;
    return box.yMax() - (row == 0 ? 0 : row == 1 ? spare / 2 : spare);
}

}  // namespace

void InputField::SetCharacterLimit(int limit) {
    m_characterLimit = std::max(0, limit);
    // Filtering the current text again drops what the new limit no longer allows; listeners hear
    // of it only if the text really changed.
    Assign(m_text, true);
}

void InputField::SetContentType(ContentType type) {
    m_contentType = type;
    Assign(m_text, true);
}

void InputField::SetTextComponent(Text* text) {
    m_textComponent = text;
    Refresh();
}

void InputField::SetPlaceholder(Graphic* g) {
    m_placeholder = g;
    Refresh();
}

bool InputField::Accepts(char32_t c, const std::u32string& text, size_t at) const {
    // The length is tested before the insertion, so a text already at the limit takes nothing
    // more; a limit of 0 skips the test.
    if (m_characterLimit > 0 && text.size() >= static_cast<size_t>(m_characterLimit)) return false;
    switch (m_contentType) {
        case ContentType::IntegerNumber:
        case ContentType::DecimalNumber:
            // A digit may not go in front of a leading minus: with "-5" and the caret at 0, typing
            // 3 would otherwise give "3-5".
            if (IsDigit(c)) return !(at == 0 && !text.empty() && text[0] == '-');
            if (c == '-') return at == 0 && (text.empty() || text[0] != '-');
            return m_contentType == ContentType::DecimalNumber && c == '.' &&
                   text.find(U'.') == std::u32string::npos;
        case ContentType::Alphanumeric:
            return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        case ContentType::Pin:
            return IsDigit(c);
        case ContentType::Password:
            return c >= 0x20;
        case ContentType::Standard:
            // Newline and tab lie below 0x20, so they need their own exceptions to the control
            // character rule.
            return c >= 0x20 || (c == '\n' && m_multiLine) || c == '\t';
    }
    return false;
}

// Uses m_caret as the insertion point, so it must lie within `text` on entry. Each accepted
// character moves it on, which keeps a typed run in order. With a limit of 3, "ab" and the caret
// at 1, typing "xy" gives "axb": x fits and y is refused.
bool InputField::Insert(std::u32string& text, std::string_view typed) {
    bool changed = false;
    for (char32_t c : Decode(typed)) {
        // Dropping the carriage return turns a "\r\n" pair into a single line break.
        if (c == '\r') continue;
        size_t at = static_cast<size_t>(m_caret);
        if (!Accepts(c, text, at)) continue;
        text.insert(at, 1, c);
        ++m_caret;
        changed = true;
    }
    return changed;
}

void InputField::Assign(std::string text, bool notify) {
    std::u32string accepted;
    int caret = m_caret;
    // Insert works at m_caret, so the caret is lent to it from 0 while the text is rebuilt and
    // then put back, cut to the new length: a caret at 5 ends at 3 after assigning "abc".
    m_caret = 0;
    Insert(accepted, text);
    m_caret = std::min(caret, static_cast<int>(accepted.size()));
    Commit(std::move(accepted), notify);
}

void InputField::Commit(std::u32string text, bool notify) {
    std::string encoded = Encode(text);
    m_caret = std::clamp(m_caret, 0, static_cast<int>(text.size()));
    bool changed = encoded != m_text;
    m_text = std::move(encoded);
    // The display is brought up to date before the signal, so a handler that reads the field finds
    // text, caret and placeholder in agreement.
    Refresh();
    if (changed && notify) onValueChanged.Raise(m_text);
}

void InputField::SetCaretPosition(int index) {
    m_caret = std::clamp(index, 0, static_cast<int>(Utf8::Length(m_text)));
    // Restarting the blink keeps a caret that has just moved visible at first.
    m_blinkStart = Time::unscaledTime();
    Refresh();
}

std::string InputField::displayText() const {
    auto shown = [this](std::string_view part) {
        // One '*' for each character, not each byte, keeps character positions the same in the
        // masked and the real text.
        return Masked() ? std::string(Utf8::Length(part), '*') : std::string(part);
    };
    size_t split = Utf8::ByteOffset(m_text, static_cast<size_t>(m_caret));
    std::string_view all = m_text;
    return shown(all.substr(0, split)) + shown(m_composition) + shown(all.substr(split));
}

// The caret is drawn behind the composition. The result is a byte offset into displayText(): with
// the caret after a two-byte character and no composition it is 2 unmasked, but 1 masked, as '*'
// takes one byte.
size_t InputField::DisplayCaretByte() const {
    std::string before = Masked() ? std::string(static_cast<size_t>(m_caret), '*')
                                  : m_text.substr(0, Utf8::ByteOffset(m_text, static_cast<size_t>(m_caret)));
    return before.size() + (Masked() ? Utf8::Length(m_composition) : m_composition.size());
}

Rect InputField::caretRect() const {
    Text* text = m_textComponent.get();
    if (!text) return {};
    Rect box = text->rectTransform().rect();
    std::string shown = displayText();
    float wrapWidth = text->wrap() ? box.width : 0;
    // Centred and right-aligned lines need the box width to be placed even without wrapping, while
    // the height below is measured with the wrap width alone.
    float layoutWidth = text->wrap() || static_cast<int>(text->alignment()) % 3 != 0 ? box.width : 0;
    Rect caret = TextEngine::CaretRect(shown, text->style(), layoutWidth, DisplayCaretByte());
    float blockHeight = TextEngine::Measure(shown, text->style(), wrapWidth).y;
    // An empty text still needs the height of one line, or middle and bottom alignment would put
    // the caret a line or half a line too low.
    if (shown.empty()) blockHeight = caret.height;
    float top = BlockTop(box, text->alignment(), blockHeight);
    // TextEngine counts y down from the top of the block, the rectangle's y is its lower edge with
    // y up: top 50, caret y 20 and height 20 give 10.
    return {box.x + caret.x, top - caret.y - caret.height, m_caretWidth, caret.height};
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    if (!m_focused) {
        // Set before the node is selected, so an activation arriving through OnSelect finds the
        // field focused and leaves caret and blink alone.
        m_focused = true;
        m_caret = static_cast<int>(Utf8::Length(m_text));
        m_blinkStart = Time::unscaledTime();
    }
    EventSystem::current().SetSelectedGameObject(node());
    Refresh();
}

void InputField::DeactivateInputField() {
    if (!m_focused) return;
    // Cleared before the selection is given up, so a nested call from OnDeselect returns at once
    // and onEndEdit is raised once.
    m_focused = false;
    m_composition.clear();
    Refresh();
    // If something else has been selected meanwhile, that selection must stay.
    if (EventSystem::current().currentSelectedGameObject() == node())
        EventSystem::current().SetSelectedGameObject(nullptr);
    onEndEdit.Raise(m_text);
}

void InputField::OnPointerDown(const PointerEventData& data) {
    if (!IsInteractable()) return;
    // Activation comes first because it puts the caret of a newly focused field at the end; the
    // press then overrides that, unless there is no text component or the point cannot be
    // converted.
    ActivateInputField();
    Text* text = m_textComponent.get();
    if (!text) return;
    Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(text->rectTransform(), data.position,
                                                                  local))
        return;
    Rect box = text->rectTransform().rect();
    std::string shown = displayText();
    float width = text->wrap() || static_cast<int>(text->alignment()) % 3 != 0 ? box.width : 0;
    float blockHeight = TextEngine::Measure(shown, text->style(), text->wrap() ? box.width : 0).y;
    float top = BlockTop(box, text->alignment(), blockHeight);
    size_t byte = TextEngine::IndexAt(shown, text->style(), width, {local.x - box.x, top - local.y});
    // IndexAt yields a byte offset, so the characters before it are counted to get the unit
    // m_caret uses.
    SetCaretPosition(static_cast<int>(Utf8::Length(std::string_view(shown).substr(0, byte))));
}

void InputField::OnSelect() {
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::Update() {
    if (!m_focused) return;
    const Input& input = Runtime::Current().input();
    // All edits of the frame are made on this copy and committed once, so several keystrokes raise
    // onValueChanged a single time.
    std::u32string text = Decode(m_text);
    int caret = m_caret;
    bool edited = Insert(text, input.inputString());
    if (input.GetKeyDown(Key::Backspace) && m_caret > 0) {
        // The caret steps back first and then names the character to remove: "abc" with the caret
        // at 2 becomes "ac" with the caret at 1.
        text.erase(static_cast<size_t>(--m_caret), 1);
        edited = true;
    }
    if (input.GetKeyDown(Key::Delete) && m_caret < static_cast<int>(text.size())) {
        text.erase(static_cast<size_t>(m_caret), 1);
        edited = true;
    }
    if (input.GetKeyDown(Key::Left)) m_caret = std::max(0, m_caret - 1);
    if (input.GetKeyDown(Key::Right)) m_caret = std::min(static_cast<int>(text.size()), m_caret + 1);
    if (input.GetKeyDown(Key::Home)) m_caret = 0;
    if (input.GetKeyDown(Key::End)) m_caret = static_cast<int>(text.size());
    bool submit = false;
    if (input.GetKeyDown(Key::Return)) {
        if (m_multiLine)
            edited = Insert(text, "\n") || edited;
        else
            submit = true;
    }
    bool compositionChanged = input.compositionString() != m_composition;
    m_composition = input.compositionString();
    if (edited || caret != m_caret) m_blinkStart = Time::unscaledTime();
    if (edited)
        Commit(std::move(text), true);
    else if (caret != m_caret || compositionChanged)
        Refresh();
    // Ending the edit after the commit lets onEndEdit carry what was typed in this same frame.
    if (submit) DeactivateInputField();
}

void InputField::LateUpdate() {
    Node* caret = m_caretNode.get();
    if (!caret) return;
    bool visible = m_focused;
    // The rate is in blinks per second, with the caret shown in the first half of each: 0.85 gives
    // a period of about 1.18 s, 0.59 s of it visible. A rate of 0 or less shows it steadily.
    if (visible && m_caretBlinkRate > 0) {
        double period = 1.0 / m_caretBlinkRate;
        visible = std::fmod(Time::unscaledTime() - m_blinkStart, period) < period / 2;
    }
    caret->SetActive(visible);
}

void InputField::EnsureCaretNode() {
    Text* text = m_textComponent.get();
    // An existing caret is kept while it hangs under the current text node; after a change of text
    // component it is destroyed and made anew.
    if (!text || (m_caretNode && m_caretNode->parent() == text->node())) return;
    if (Node* old = m_caretNode.get()) old->Destroy();
    Node* caret = Node::New("Caret", text->node());
    caret->SetActive(false);
    // With the pivot at the lower left corner, Refresh can use the minimum of caretRect() as the
    // position.
    caret->rectTransform().SetPivot({0, 0});
    Image* image = caret->AddComponent<Image>();
    // The caret lies over the text and must not catch presses meant for the field.
    image->SetRaycastTarget(false);
    m_caretNode = caret;
}

void InputField::Refresh() {
    if (Text* text = m_textComponent.get()) {
        text->SetText(displayText());
        if (m_focused) {
            EnsureCaretNode();
            if (Node* caret = m_caretNode.get()) {
                Rect r = caretRect();
                Rect box = text->rectTransform().rect();
                // The position counts from the centre of the box: in a box from 0 to 100, a caret
                // at x 10 gets -40.
                caret->rectTransform().SetAnchoredPosition(r.min() - box.center());
                caret->rectTransform().SetSizeDelta(r.size());
                caret->GetComponent<Image>()->SetColor(text->color());
            }
        }
    }
    if (Graphic* placeholder = m_placeholder.get())
        placeholder->SetEnabled(m_text.empty() && m_composition.empty());
    if (Node* caret = m_caretNode.get(); caret && !m_focused) caret->SetActive(false);
}

void InputField::OnEnable() {
    Refresh();
}

void InputField::OnDisable() {
    // Disabling a focused field ends its edit, which also raises onEndEdit.
    DeactivateInputField();
}

void InputField::VisitFields(FieldVisitor& v) {
    Selectable::VisitFields(v);
    // The text is visited directly, without Accepts or onValueChanged; focus, caret and
    // composition are not among the visited fields.
    v.Field("text", m_text);
    v.Field("characterLimit", m_characterLimit);
    v.Field("contentType", m_contentType);
    v.Field("multiLine", m_multiLine);
    v.Field("caretBlinkRate", m_caretBlinkRate);
    v.Field("textComponent", m_textComponent);
    v.Field("placeholder", m_placeholder);
}

}  // namespace platform
