/*
 * Makes a custom kind from a typed name and a picked icon. Init fills four icon groups for the
 * direction in ChargeManager::currrntKindType, and the cells report a tap through
 * UIMessage::OnSelectKindIcon, which sets icon and selectIcon here. The complete button opens once
 * both a name and an icon are there; CompleteBtn then adds the kind, refreshes the kind screens
 * and closes.
 */
#include "accountbook/CreateKindPanel.h"

#include "accountbook/ChargeMainPanel.h"
#include "accountbook/ChargeManager.h"
#include "accountbook/CreateKindItem.h"
#include "accountbook/KindManagePanel.h"
#include "data/ConfigManager.h"
#include "data/Lang.h"
#include "framework/ListRows.h"
#include "framework/UIManager.h"
#include "framework/UIMessage.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "profile/ZorvicConst.h"
#include "profile/ZorvicStatisticsManager.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(CreateKindPanel);

void CreateKindPanel::VisitFields(FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
    v.Field("m_inputText", m_inputText);
    v.Field("m_complete", m_complete);
    v.Field("food_content", food_content);
    v.Field("life_content", life_content);
    v.Field("fun_content", fun_content);
    v.Field("other_content", other_content);
    v.Field("titleText", titleText);
    v.Field("closeButton", closeButton);
}

void CreateKindPanel::OnCreated() {
    UIPanelBase::OnCreated();
    if (m_complete) m_complete->onClick.Connect(this, &CreateKindPanel::CompleteBtn);
    if (m_inputText) m_inputText->onEndEdit.Connect(this, &CreateKindPanel::OnEndEdit);
    if (closeButton) closeButton->onClick.Connect(this, &CreateKindPanel::ClosePanel);
}

void CreateKindPanel::AddListener() {
    m_selectIconToken = UIMessage::OnSelectKindIcon.Connect(this, &CreateKindPanel::OnSelectKindIcon);
}

void CreateKindPanel::RemoveListener() {
    UIMessage::OnSelectKindIcon.Disconnect(m_selectIconToken);
}

void CreateKindPanel::Init() {
    // The old value of icon stays in place; this flag is what keeps it from being used until an
    // icon is tapped again.
    selectIcon = false;
    UpdateKinds();
    bool income = ChargeManager::currrntKindType == KindType::Income;
    if (titleText)
        titleText->SetText(
            Lang::Tran(income ? "abook_income_class_create" : "abook_expenditure_class_create"));
}

void CreateKindPanel::UpdateKinds() {
    if (m_inputText) m_inputText->SetText("");
    // The name has just been emptied, so the form cannot be complete yet.
    SetCompleteEnabled(false);
    FillGroup(food_content.get(), foodItemList, CreateKindType::food);
    FillGroup(life_content.get(), lifeItemList, CreateKindType::life);
    FillGroup(fun_content.get(), funItemList, CreateKindType::fun);
    FillGroup(other_content.get(), otherItemList, CreateKindType::other);
}

void CreateKindPanel::FillGroup(Node* group, std::vector<Ref<CreateKindItem>>& cells, CreateKindType kind) {
    const auto& table = ConfigManager::dataCreateKinds;
    // The "other" group offers the expense icons whichever direction is made.
    bool income = ChargeManager::currrntKindType == KindType::Income && kind != CreateKindType::other;
    // With income shown, food, life and fun take income icons and other takes expense icons; with
    // expense shown all four take expense icons. Filling a cell also hides its mark, which agrees
    // with selectIcon being false after Init.
    ListRows::Show(
        group, cells, income ? table.GetIncomeKinds(kind) : table.GetExpenseKinds(kind),
        [](CreateKindItem& cell, const std::shared_ptr<DataCreateKind>& row) { cell.Init(row); }, "Icon");
}

// The flag is tested and not the id, so an icon whose id is 0 is a valid choice. A missing input
// field gives false, which lets CompleteBtn read the field without a check of its own.
bool CreateKindPanel::CanComplete() const {
    return selectIcon && m_inputText && !m_inputText->text().empty();
}

// Can only enable the button: a tap never takes the icon away, so turning it off is left to
// OnEndEdit and UpdateKinds.
void CreateKindPanel::OnSelectKindIcon(int iconID) {
    icon = iconID;
    selectIcon = true;
    if (m_inputText && !m_inputText->text().empty()) SetCompleteEnabled(true);
}

// Runs when editing ends and not at each key, and also turns the button off again when the name
// was emptied.
void CreateKindPanel::OnEndEdit() {
    SetCompleteEnabled(CanComplete());
}

void CreateKindPanel::SetCompleteEnabled(bool enabled) {
    if (!m_complete) return;
    m_complete->SetInteractable(enabled);
    // Without a CanvasGroup on the button's node only the look stays the same; taps are still
    // switched.
    if (auto* group = m_complete->node()->GetComponent<CanvasGroup>()) group->SetAlpha(enabled ? 1.0f : 0.5f);
}

void CreateKindPanel::CompleteBtn() {
    if (!CanComplete()) return;
    KindType type = ChargeManager::currrntKindType;
    // The picked id is passed twice, as the id and as the icon id of the new kind.
    ChargeManager::Instance()->AddCustomerKind(type, icon, icon, m_inputText->text());
    // Both screens are refreshed after the kind is added, so that their lists include it.
    if (auto* manager = UIManager::GetUIPanel<KindManagePanel>(true)) manager->UpdateKinds();
    if (auto* screen = UIManager::GetUIPanel<ChargeMainPanel>(true)) screen->UpdateKinds();
    ClosePanel();
    ZorvicStatisticsManager::Instance().GameAnalytics(type == KindType::Income
                                                          ? ZorvicConst::Event::KIND_INCOME_CREATE
                                                          : ZorvicConst::Event::KIND_EXPENDITURE_CREATE);
}
