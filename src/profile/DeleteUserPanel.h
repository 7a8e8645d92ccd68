#pragma once

#include <string>
#include <string_view>

#include "framework/UIPanelBase.h"

namespace platform {
class Button;
class InputField;
class Node;
}  // namespace platform

// Wipes all user data once the user has typed the confirmation word: the stores, the pictures,
// the shared and captured images and every preference, then offers to quit. Opened from the
// settings.
class DeleteUserPanel : public UIPanelBase {
    PLATFORM_COMPONENT(DeleteUserPanel)
public:
    static constexpr std::string_view CONFIRM_WORD{"DELETE"};

    // --- template ---------------------------------------------------------------------------------
    platform::Ref<platform::InputField> input;
    // The active confirm button's object, and the greyed-out one shown instead.
    platform::Ref<platform::Node> confirmButton;
    platform::Ref<platform::Node> confirmDisable;
    platform::Ref<platform::Button> closeButton;

    // --- operations ---------------------------------------------------------------------------------
    void Init() override;
    // Every frame while shown: the confirm button exactly while the text in upper case is the word.
    void OnInputTextChange();
    void UpdateButtonState(bool enable);
    // The confirm button. Every step runs even when one fails; writes end for the rest of the run.
    void ClearData();

    // The upper-cased whole text equals the word.
    static bool IsConfirmation(std::string_view text);

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnCreated() override;
    void Update() override;

private:
    // Removes the exact child `name` of the data folder (a link as a link); false, logged, when
    // something of it stays.
    static bool RemoveChild(const std::string& folder, std::string_view name);
};
