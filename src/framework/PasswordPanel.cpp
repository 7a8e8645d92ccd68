/*
 * Asks for a PIN and leaves the comparison to the matcher that Show receives. Show must come
 * before Enter, as it stores both the matcher and the action to run. The buttons are connected
 * once, in OnCreated, and read those stored members when pressed, so a later Show needs no new
 * connection.
 */
#include "framework/PasswordPanel.h"

#include "data/Lang.h"
#include "framework/MessageBox.h"
#include "framework/UIManager.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(PasswordPanel);

void PasswordPanel::VisitFields(FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
    v.Field("inputField", inputField);
    v.Field("txtTips", txtTips);
    v.Field("confirmButton", confirmButton);
    v.Field("closeButton", closeButton);
}

void PasswordPanel::OnCreated() {
    UIPanelBase::OnCreated();
    if (confirmButton) confirmButton->onClick.Connect(this, &PasswordPanel::Enter);
    if (closeButton) closeButton->onClick.Connect(this, &PasswordPanel::ClosePanel);
}

void PasswordPanel::Show(const std::string& promptKey, PinMatcher matcher, std::function<void()> onCallback) {
    matchPassword = std::move(matcher);
    if (txtTips) txtTips->SetText(Lang::Tran(promptKey));
    // The field starts empty for each prompt.
    if (inputField) inputField->SetText("");
    onCorrectCallback = std::move(onCallback);
}

void PasswordPanel::Enter() {
    // Read before the action or the closing can clear the field; a missing field counts as an
    // empty entry.
    std::string typed = inputField ? inputField->text() : std::string{};
    // The action may show this prompt again, which replaces the kept action.
    std::function<void()> action = onCorrectCallback;
    // Without a matcher the entry is refused like a wrong PIN.
    if (matchPassword && matchPassword(typed)) {
        if (action) action();
    } else {
        UIManager::ShowMessage(MessageBoxStyle::Tip, Lang::Tran("tip_notice"), Lang::Tran("alert_pwd_error"));
    }
    ClosePanel();
}

void PasswordPanel::OnClosePanel() {
    // The typed PIN does not outlive the prompt.
    if (inputField) inputField->SetText("");
}
