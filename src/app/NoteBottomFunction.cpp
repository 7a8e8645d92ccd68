/*
 * Forwards the page editor's tab buttons to the main tab bar. Each click handler passes SwitchTo a
 * pointer to the matching FunctionButtonPanel method, and SwitchTo wraps it in a callback for the
 * editor's draft check. The switch happens only when the editor runs that callback. A new tab
 * needs a button field, its connection in Awake and a one-line handler.
 */
#include "app/NoteBottomFunction.h"

#include "app/FunctionButtonPanel.h"
#include "journal/TemplateEditorPanel.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/ui/Button.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(NoteBottomFunction);

void NoteBottomFunction::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("panel", panel);
    v.Field("chargeButton", chargeButton);
    v.Field("bookButton", bookButton);
    v.Field("yardButton", yardButton);
    v.Field("toyButton", toyButton);
    v.Field("settingButton", settingButton);
}

void NoteBottomFunction::Awake() {
    if (chargeButton) chargeButton->onClick.Connect(this, &NoteBottomFunction::ChargeClick);
    if (bookButton) bookButton->onClick.Connect(this, &NoteBottomFunction::BookClick);
    if (yardButton) yardButton->onClick.Connect(this, &NoteBottomFunction::YardClick);
    if (toyButton) toyButton->onClick.Connect(this, &NoteBottomFunction::ToyClick);
    if (settingButton) settingButton->onClick.Connect(this, &NoteBottomFunction::SettingClick);
}

void NoteBottomFunction::SwitchTo(Tab tab) {
    TemplateEditorPanel* editor = panel.get();
    // With no editor set the tap does nothing at all: the tab is not switched either.
    if (!editor) return;
    editor->CheckDraftSave([tab] {
        // The bar is looked up when the callback runs, so no panel pointer is held while the
        // question is open; if there is no bar by then, nothing happens.
        if (auto* bar = UIManager::GetUIPanel<FunctionButtonPanel>(false)) (bar->*tab)();
    });
}

void NoteBottomFunction::ChargeClick() {
    SwitchTo(&FunctionButtonPanel::ChargeClick);
}

void NoteBottomFunction::BookClick() {
    SwitchTo(&FunctionButtonPanel::BookClick);
}

void NoteBottomFunction::YardClick() {
    SwitchTo(&FunctionButtonPanel::YardClick);
}

void NoteBottomFunction::ToyClick() {
    SwitchTo(&FunctionButtonPanel::ToyClick);
}

void NoteBottomFunction::SettingClick() {
    SwitchTo(&FunctionButtonPanel::SettingClick);
}
