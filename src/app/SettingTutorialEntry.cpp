/*
 * Shows a choice of three tutorials and replays the one tapped. Awake connects the buttons, and
 * the three click methods differ just in the pair they give Replay: a function that clears the
 * tutorial's record and the tab method to call next. A tap on the background hides the choice and
 * clears nothing.
 */
#include "app/SettingTutorialEntry.h"

#include "app/FunctionButtonPanel.h"
#include "framework/TutorialManager.h"
#include "framework/UIManager.h"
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
    Replay(&TutorialManager::ClearAccoutTutorial, &FunctionButtonPanel::ChargeClick);
}

void SettingTutorialEntry::ClickNotepad() {
    Replay(&TutorialManager::ClearNotepadTutorial, &FunctionButtonPanel::BookClick);
}

void SettingTutorialEntry::ClickYard() {
    Replay(&TutorialManager::ClearYardTutorial, &FunctionButtonPanel::YardClick);
}

// The order matters: clear() runs before the tab opens, since a tab opened first would still find
// its tour marked as done. clear is a plain static function, while openTab is a member pointer and
// needs the panel it is called on.
void SettingTutorialEntry::Replay(void (*clear)(), void (FunctionButtonPanel::*openTab)()) {
    Hide();
    clear();
    // The tab opens its tour as it opens; without the tab bar the tour waits for the next visit.
    if (auto* bar = UIManager::GetUIPanel<FunctionButtonPanel>(false)) (bar->*openTab)();
}
