#pragma once

#include <string>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace platform {

// An editable text. A press focuses it (it becomes the selected object) and places the caret;
// while focused it takes the frame's typed text, the IME composition in progress (shown at the
// caret, not yet part of the text) and the editing keys. Return ends a single-line edit (and
// breaks the line in a multi-line one); losing the focus ends it too.
// Positions (caret, limit) count characters, not bytes.
class InputField : public Selectable,
                   public PointerDownHandler,
                   public SelectHandler,
                   public DeselectHandler {
    PLATFORM_COMPONENT(InputField)
public:
    // Pin takes digits only and shows each as '*'; Password takes any character on one line and
    // shows each as '*'.
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Pin, Password };

    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    const std::string& text() const { return m_text; }
    // Characters the content type refuses and those past the limit are dropped.
    void SetText(std::string text) { Assign(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Assign(std::move(text), false); }

    int characterLimit() const { return m_characterLimit; }
    // 0: no limit. Shortens the current text when needed.
    void SetCharacterLimit(int limit);
    ContentType contentType() const { return m_contentType; }
    void SetContentType(ContentType type);
    bool multiLine() const { return m_multiLine; }
    void SetMultiLine(bool v) { m_multiLine = v; }
    float caretBlinkRate() const { return m_caretBlinkRate; }
    void SetCaretBlinkRate(float perSecond) { m_caretBlinkRate = perSecond; }

    Text* textComponent() const { return m_textComponent.get(); }
    void SetTextComponent(Text* text);
    Graphic* placeholder() const { return m_placeholder.get(); }
    void SetPlaceholder(Graphic* g);

    bool isFocused() const { return m_focused; }
    void ActivateInputField();
    void DeactivateInputField();

    int caretPosition() const { return m_caret; }
    void SetCaretPosition(int index);
    // What the text component shows: the text (masked for PINs) with the composition at the caret.
    std::string displayText() const;
    // The caret in the text component's local space (height of a line).
    Rect caretRect() const;
    Node* caretNode() const { return m_caretNode.get(); }

    void OnPointerDown(const PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;

    void VisitFields(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Assign(std::string text, bool notify);
    bool Accepts(char32_t c, const std::u32string& text, size_t at) const;
    bool Masked() const {
        return m_contentType == ContentType::Pin || m_contentType == ContentType::Password;
    }
    // Inserts what the content type and the limit allow; true when something changed.
    bool Insert(std::u32string& text, std::string_view typed);
    void Commit(std::u32string text, bool notify);
    void Refresh();
    void EnsureCaretNode();
    size_t DisplayCaretByte() const;

    std::string m_text;
    int m_characterLimit{0};
    ContentType m_contentType{ContentType::Standard};
    bool m_multiLine{false};
    float m_caretBlinkRate{0.85f};
    float m_caretWidth{3};
    Ref<Text> m_textComponent;
    Ref<Graphic> m_placeholder;
    Ref<Node> m_caretNode;
    bool m_focused{false};
    int m_caret{0};
    std::string m_composition;
    double m_blinkStart{0};
};

}  // namespace platform
