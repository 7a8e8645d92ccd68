/*
 * Runs one selectable row: Init gives it an id, a label and a callback, and a tap sends the id
 * back through that callback. Click does not touch the mark; the owner decides and calls
 * SetSelected.
 */
#include "app/SettingLangListItem.h"

#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(SettingLangListItem);

void SettingLangListItem::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("btnSelect", btnSelect);
    v.Field("selectMark", selectMark);
    v.Field("labelLang", labelLang);
}

void SettingLangListItem::Awake() {
    if (btnSelect) btnSelect->onClick.Connect(this, &SettingLangListItem::Click);
}

void SettingLangListItem::Init(int id, const std::string& name, std::function<void(int)> onClicked,
                               bool selected) {
    _id = id;
    OnClicked = std::move(onClicked);
    if (labelLang) labelLang->SetText(name);
    SetSelected(selected);
}

void SettingLangListItem::SetSelected(bool selected) {
    _selected = selected;
    if (selectMark) selectMark->SetActive(selected);
}

void SettingLangListItem::Click() {
    // Runs a copy, so the function stays alive even if OnClicked is replaced during the call.
    if (auto clicked = OnClicked) clicked(_id);
}
