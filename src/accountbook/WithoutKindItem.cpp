/*
 * Shows one system kind by name and icon, and on a click adds it through ChargeManager. Init
 * stores the id and kind type that the click later sends, so it has to run before the button is
 * used.
 */
#include "accountbook/WithoutKindItem.h"

#include "accountbook/ChargeManager.h"
#include "accountbook/KindIcon.h"
#include "accountbook/KindManagePanel.h"
#include "data/ConfigManager.h"
#include "data/Lang.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(WithoutKindItem);

void WithoutKindItem::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("kindText", kindText);
    v.Field("icon", icon);
    v.Field("addButton", addButton);
}

void WithoutKindItem::Awake() {
    if (addButton) addButton->onClick.Connect(this, &WithoutKindItem::AddButtonClick);
}

void WithoutKindItem::Init(int systemKindId, KindType kindType) {
    id = systemKindId;
    kind = kindType;
    auto row = ConfigManager::dataSystemKinds.Get(id);
    // An id without a configuration row clears the text instead of leaving an earlier name.
    if (kindText) kindText->SetText(row ? Lang::Tran(row->name) : std::string{});
    KindIcon::Show(icon.get(), KindIcon::SystemIconName(id), ICON_SCALE);
}

void WithoutKindItem::AddButtonClick() {
    ChargeManager::Instance()->AddKindFromWithout(kind, id);
    // The panel refreshes after the kind is added; without such a parent the kind is still added.
    if (auto* panel = node()->GetComponentInParent<KindManagePanel>()) panel->UpdateKinds();
}
