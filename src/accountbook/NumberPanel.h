#pragma once

#include <string>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SignalToken.h"

namespace platform {
class Button;
class InputField;
class Text;
}  // namespace platform

// The entry screen's keypad: the amount expression with one pending "+" or "-", the currency
// symbol, the date label, the note field and the enter key that stores the pending entry.
class NumberPanel : public platform::Component {
    PLATFORM_COMPONENT(NumberPanel)
public:
    static constexpr float TEXT_HEIGHT{73};
    static constexpr float WIDTH_PER_CHARACTER{25};
    static constexpr float WIDTH_MARGIN{45};

    platform::Ref<platform::Text> numText;
    platform::Ref<platform::Text> symbolText;
    platform::Ref<platform::Text> enterText;
    platform::Ref<platform::InputField> noteInput;
    platform::Ref<platform::Text> dateText;
    platform::Ref<platform::Button> enterButton;

    // Resets the amount, the enter label and the note, and refreshes the symbol and the date.
    void Init();
    void UpdateCureency();
    void OnChargeDateChange();
    void UpdateChargeDate() { OnChargeDateChange(); }
    void GetInput(const std::string& num);
    // Through the private gate, then OnEnter.
    void EnterButton();
    void OnEnter();
    // The note to store: the typed note, else a placeholder other than the prompt, else "".
    std::string GetDefaultRewark() const;
    void SetPlaceholdInfo(const std::string& info, bool isSystem);

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetAmountText(const std::string& text);
    // "=" while an operation waits for enter, else the done label.
    void SetEnterLabel(bool pending);
    platform::Text* Placeholder() const;

    platform::SignalToken m_kindToken{};
    platform::SignalToken m_dateToken{};
};
