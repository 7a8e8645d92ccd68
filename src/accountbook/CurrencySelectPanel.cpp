/*
 * Refills the list from ChargeManager each time Init runs. The rows are CurrencyItem components
 * that handle their own taps and close this panel through UIManager, so no choice passes through
 * the code here.
 */
#include "accountbook/CurrencySelectPanel.h"

#include "accountbook/ChargeManager.h"
#include "accountbook/CurrencyItem.h"
#include "framework/ListRows.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(CurrencySelectPanel);

void CurrencySelectPanel::VisitFields(FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
    v.Field("content", content);
    v.Field("scrollView", scrollView);
    v.Field("closeButton", closeButton);
}

void CurrencySelectPanel::OnCreated() {
    UIPanelBase::OnCreated();
    if (closeButton) closeButton->onClick.Connect(this, &CurrencySelectPanel::ClosePanel);
}

void CurrencySelectPanel::Init() {
    UpdateCurrency();
}

void CurrencySelectPanel::UpdateCurrency() {
    Node* view = scrollView.get();
    ListRows::Show(content.get(), itemList, ChargeManager::Instance()->GetCurrnecys(),
                   [view](CurrencyItem& row, const std::shared_ptr<DataCurrency>& currency) {
                       // Each row takes its currency first and is then fitted to the scroll view's
                       // width.
                       row.Init(currency);
                       ListRows::FitWidth(row.node(), view);
                   });
    // Runs after the rows are filled, so that a list scrolled down earlier starts again at its
    // first currency.
    ListRows::ScrollToStart(content.get());
}
