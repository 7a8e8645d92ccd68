#pragma once

#include <functional>
#include <string>

#include "framework/UIPanelBase.h"

namespace platform {
class Button;
class InputField;
class Text;
}  // namespace platform

// The one PIN prompt, for a private notebook or a private account book. Each of the two keeps its own
// PIN in its own store, above this room, so the opener names the prompt text and hands over the
// match against its PIN with the action to run when the PIN is right; the prompt compares, runs the
// action or shows an error, and closes.
class PasswordPanel : public UIPanelBase {
    PLATFORM_COMPONENT(PasswordPanel)
public:
    // `NotepadManager::MatchPassword` or `ChargeManager::MatchPassword`, bound by the opener.
    using PinMatcher = std::function<bool(const std::string& typed)>;

    platform::Ref<platform::InputField> inputField;
    platform::Ref<platform::Text> txtTips;
    platform::Ref<platform::Button> confirmButton;
    platform::Ref<platform::Button> closeButton;
    std::function<void()> onCorrectCallback;
    // The target's PIN; with none, nothing matches.
    PinMatcher matchPassword;

    // `promptKey` is "notepad_input_pwd" for a notebook, "abook_input_pwd" for an account book.
    void Show(const std::string& promptKey, PinMatcher matcher, std::function<void()> onCallback);
    // The confirm button: compares, runs the action on a match, and closes in every case.
    void Enter();

    void OnClosePanel() override;
    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnCreated() override;
};
