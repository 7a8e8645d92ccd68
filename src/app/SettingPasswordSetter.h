#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Button;
class InputField;
class Text;
}  // namespace platform

// Sets or changes one of the two PINs in steps: the current PIN when one is stored, the new one,
// the new one again. A PIN once set can be changed here but not removed.
class SettingPasswordSetter : public platform::Component {
    PLATFORM_COMPONENT(SettingPasswordSetter)
public:
    static inline const std::string PASSWORD_TYPE_FOR_BOOK{"password_book"};
    static inline const std::string PASSWORD_TYPE_FOR_ACCOUNT{"password_account"};

    static inline const std::string InfoInputOriginalPw{"set_original_pwd"};
    static inline const std::string InfoSetNewPw{"set_new_pwd"};
    static inline const std::string InfoConfirmNewPw{"set_new_pwd_again"};
    static inline const std::string InfoWrongPw{"set_pwd_wrong"};
    static inline const std::string InfoNotMatchPw{"set_pwd_twice_not_same"};
    static inline const std::string InfoSetSuccess{"set_pwd_success"};
    static inline const std::string InfoLengthError{"set_pwd_length_wrong"};

    static constexpr float CLOSE_DELAY{1.0f};

    // --- template --------------------------------------------------------------------------------
    platform::Ref<platform::InputField> inputPassword;
    platform::Ref<platform::Text> labelInfo;
    platform::Ref<platform::Button> btnOK;
    platform::Ref<platform::Button> btnCancel;

    // --- state -----------------------------------------------------------------------------------
    // What OK does in the current step.
    std::function<void()> onInputHandle;
    // The stored PIN in its stored form; absent or empty when none is set.
    std::optional<std::string> oldPassword;
    std::string newPassword;
    std::string curPasswordHost;

    // --- operations ------------------------------------------------------------------------------
    // Starts over for "password_book" or "password_account"; any other host is ignored.
    void Open(const std::string& host);
    void OnOK();
    void Cancel();

    std::string CurPassword() const;
    void SetCurPassword(const std::string& text);
    std::string InfoText() const;
    // Shows the translation of `key`.
    void SetInfoText(const std::string& key);

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    void AskOriginal();
    void AskNew();
    void AskConfirm();
    bool MatchOriginal(const std::string& typed) const;
    // Saves the PIN into its own store; false when the store refused it.
    bool Store(const std::string& pin) const;
    void Finish();
    void ShowButtons(bool shown);
};
