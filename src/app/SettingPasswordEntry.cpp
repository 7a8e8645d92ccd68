/*
 * Offers two password settings and passes the choice on through a callback, one for each button.
 * Show and Hide switch the component's own node, and the background button closes the choice
 * without calling either callback.
 */
#include "app/SettingPasswordEntry.h"

#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(SettingPasswordEntry);

void SettingPasswordEntry::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("btnAccount", btnAccount);
    v.Field("btnBook", btnBook);
    v.Field("background", background);
}

void SettingPasswordEntry::Awake() {
    if (btnAccount) btnAccount->onClick.Connect(this, &SettingPasswordEntry::ClickAccount);
    if (btnBook) btnBook->onClick.Connect(this, &SettingPasswordEntry::ClickBook);
    if (background) background->onClick.Connect(this, &SettingPasswordEntry::Hide);
}

void SettingPasswordEntry::Show() {
    node()->SetActive(true);
}

void SettingPasswordEntry::Hide() {
    node()->SetActive(false);
}

void SettingPasswordEntry::ClickAccount() {
    // Hidden first, so the callback runs with the choice already closed; if no callback is set,
    // the tap just closes it.
    Hide();
    if (OnOpenAccountPassowrd) OnOpenAccountPassowrd();
}

void SettingPasswordEntry::ClickBook() {
    Hide();
    if (OnOpenBookPassword) OnOpenBookPassword();
}
