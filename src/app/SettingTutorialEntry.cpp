#include "app/SettingTutorialEntry.h"

#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(SettingTutorialEntry);

void SettingTutorialEntry::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("btnAccount", btnAccount);
    v.Field("btnNotepad", btnNotepad);
    v.Field("btnYard", btnYard);
    v.Field("background", background);
}

void SettingTutorialEntry::Awake() {
    if (btnAccount) btnAccount->onClick.Connect(this, &SettingTutorialEntry::ClickAccount);
    if (btnNotepad) btnNotepad->onClick.Connect(this, &SettingTutorialEntry::ClickNotepad);
    if (btnYard) btnYard->onClick.Connect(this, &SettingTutorialEntry::ClickYard);
    if (background) background->onClick.Connect(this, &SettingTutorialEntry::Hide);
}

void SettingTutorialEntry::Show() {
    node()->SetActive(true);
}

void SettingTutorialEntry::Hide() {
    node()->SetActive(false);
}

void SettingTutorialEntry::ClickAccount() {
    Hide();
}

void SettingTutorialEntry::ClickNotepad() {
    Hide();
}

void SettingTutorialEntry::ClickYard() {
    Hide();
}
