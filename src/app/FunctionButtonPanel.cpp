#include "app/FunctionButtonPanel.h"

#include "economy/StorePanel.h"
#include "framework/UIMessage.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(FunctionButtonPanel);

void FunctionButtonPanel::VisitFields(FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
    v.Field("buttons", buttons);
}

void FunctionButtonPanel::HideBottom() {
    node()->SetActive(false);
    UIMessage::OnHideBottom.Raise();
}

void FunctionButtonPanel::ShowBottom() {
    node()->SetActive(true);
    UIMessage::OnOpenBottom.Raise();
}

void FunctionButtonPanel::OnJumpToPage(MainPage page) {
    // The tabs' screens arrive with their own features; until then a jump only marks the tab.
    switch (page) {
        case MainPage::Charge:
            ResetSelect(0);
            break;
        case MainPage::Book:
            ResetSelect(1);
            break;
        case MainPage::Yard:
            ResetSelect(2);
            break;
        case MainPage::Toy:
            ResetSelect(3);
            break;
        case MainPage::Store:
            ResetSelect(4);
            break;
        case MainPage::Default:
            break;
    }
}

void FunctionButtonPanel::ResetSelect(int index) {
    selectedIndex = index;
    if (index < 0 || index >= static_cast<int>(buttons.size())) return;
    for (size_t i = 0; i < buttons.size(); ++i)
        if (Node* b = buttons[i].get()) {
            float s = static_cast<int>(i) == index ? 1.15f : 1.0f;
            b->rectTransform().SetLocalScale({s, s, s});
        }
}

UIPanelBase* FunctionButtonPanel::StoreShow(int index, int targetId) {
    auto* store = UIManager::ShowPanel<StorePanel>();
    if (store) store->Show(index, targetId);
    ResetSelect(5);
    return store;
}
