/*
 * Drives the charge entry screen from the state ChargeManager holds. Init and the two direction
 * buttons end in UpdateKinds, which reads the direction from ChargeManager::currrntKindType,
 * refills the kind pages and starts the keypad again. ChargeManager::SaveChargeData reads the same
 * static, so the tab shown here also decides whether an amount is stored as expense or income. Two
 * global signals, connected in AddListener and released in RemoveListener, refresh the screen when
 * a book is selected or the kind manager closes. The bill, the kind manager and the wallets open
 * through ChargeManager's private-book gate.
 */
#include "accountbook/ChargeMainPanel.h"

#include <algorithm>
#include <string>

#include "accountbook/AccountDatePanel.h"
#include "accountbook/AccountSelectPanel.h"
#include "accountbook/ChargeBillPanel.h"
#include "accountbook/ChargeManager.h"
#include "accountbook/CurrencySelectPanel.h"
#include "accountbook/KindManagePanel.h"
#include "accountbook/MainPanelKindPage.h"
#include "accountbook/NumberPanel.h"
#include "accountbook/WalletSelectPanel.h"
#include "framework/ResourcesManager.h"
#include "framework/ScrollViewCenter.h"
#include "framework/UIManager.h"
#include "framework/UIMessage.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(ChargeMainPanel);

// Only references set from outside are visited. dataList and itemList are left out because
// UpdateKinds fills them at run time.
void ChargeMainPanel::VisitFields(FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
    v.Field("m_content", m_content);
    v.Field("m_numberPanel", m_numberPanel);
    v.Field("accountBook", accountBook);
    v.Field("expenseSelect", expenseSelect);
    v.Field("incomeSelect", incomeSelect);
    v.Field("scrollViewCenter", scrollViewCenter);
    v.Field("firstPage", firstPage);
    v.Field("accountLock", accountLock);
    v.Field("expenseButton", expenseButton);
    v.Field("incomeButton", incomeButton);
    v.Field("accountBookButton", accountBookButton);
    v.Field("currencyButton", currencyButton);
    v.Field("dateButton", dateButton);
    v.Field("billButton", billButton);
    v.Field("kindManageButton", kindManageButton);
    v.Field("walletButton", walletButton);
}

// Each button is tested first, so a screen without one of them still works with the rest.
void ChargeMainPanel::OnCreated() {
    UIPanelBase::OnCreated();
    if (expenseButton) expenseButton->onClick.Connect(this, &ChargeMainPanel::ExpenseButton);
    if (incomeButton) incomeButton->onClick.Connect(this, &ChargeMainPanel::IncomeButton);
    if (accountBookButton) accountBookButton->onClick.Connect(this, &ChargeMainPanel::OpenAccountBook);
    if (currencyButton) currencyButton->onClick.Connect(this, &ChargeMainPanel::ShowCurrencyPanel);
    if (dateButton) dateButton->onClick.Connect(this, &ChargeMainPanel::OpenDatePanel);
    if (billButton) billButton->onClick.Connect(this, &ChargeMainPanel::OpenBill);
    if (kindManageButton) kindManageButton->onClick.Connect(this, &ChargeMainPanel::OpenKindManagePanel);
    if (walletButton) walletButton->onClick.Connect(this, &ChargeMainPanel::ShowWalletPanel);
}

void ChargeMainPanel::Init() {
    ExpenseButton();
    UpdateProperty();
    ShowBookName();
}

void ChargeMainPanel::AddListener() {
    m_selectBookToken = UIMessage::OnSelectAccountBook.Connect(this, &ChargeMainPanel::OnSelectAccountBook);
    m_panelCloseToken = UIMessage::OnUIPanelClose.Connect(this, &ChargeMainPanel::OnUIPanelClose);
}

void ChargeMainPanel::RemoveListener() {
    UIMessage::OnSelectAccountBook.Disconnect(m_selectBookToken);
    UIMessage::OnUIPanelClose.Disconnect(m_panelCloseToken);
}

// The id is ignored because ChargeManager::SelectAccountBook stores the new current book before it
// raises the signal, so both calls already read the new one.
void ChargeMainPanel::OnSelectAccountBook(int) {
    ShowBookName();
    UpdateProperty();
}

void ChargeMainPanel::ShowBookName() {
    auto book = ChargeManager::CurrentAccountBook();
    if (accountBook) accountBook->SetText(book ? book->name : std::string{});
}

// ChargeManager::SetPassword also calls this directly, since setting a PIN raises no book signal.
// With no current book the lock is hidden.
void ChargeMainPanel::UpdateProperty() {
    auto book = ChargeManager::CurrentAccountBook();
    if (Node* lock = accountLock.get()) lock->SetActive(book && book->ShowsLock());
}

// Kinds may have changed while the kind manager was open, so they are read again. This goes
// through ExpenseButton, so the screen returns to the expense tab even if income was showing
// before.
void ChargeMainPanel::OnUIPanelClose(UIPanelBase* panelBase) {
    if (dynamic_cast<KindManagePanel*>(panelBase)) ExpenseButton();
}

void ChargeMainPanel::ExpenseButton() {
    ChargeManager::currrntKindType = KindType::Expense;
    UpdateKinds();
}

void ChargeMainPanel::IncomeButton() {
    ChargeManager::currrntKindType = KindType::Income;
    UpdateKinds();
}

// Rounds the kinds left over from the first page up to whole pages. 11 kinds give 1 page; 12 give
// 1 + (1 + 11) / 12 = 2; 23 still give 2; 24 give 1 + (13 + 11) / 12 = 3. Zero kinds give 1, so
// the first page stays.
int ChargeMainPanel::PageCount(int kindCount) {
    if (kindCount <= FIRST_PAGE_KINDS) return 1;
    return 1 + (kindCount - FIRST_PAGE_KINDS + PAGE_KINDS - 1) / PAGE_KINDS;
}

void ChargeMainPanel::UpdateKinds() {
    KindType type = ChargeManager::currrntKindType;
    dataList = ChargeManager::Instance()->GetUserKinds(type);
    if (Node* mark = expenseSelect.get()) mark->SetActive(type == KindType::Expense);
    if (Node* mark = incomeSelect.get()) mark->SetActive(type == KindType::Income);

    // Dead references go first, because the next loop calls node() on each entry without a test.
    std::erase_if(itemList, [](const Ref<MainPanelKindPage>& page) { return !page; });
    for (auto& page : itemList) page->node()->SetActive(false);
    // The template's own page must stand at index 0, since only that index is filled with
    // FIRST_PAGE_KINDS. The search keeps later calls from inserting it twice.
    if (firstPage && std::find(itemList.begin(), itemList.end(), firstPage) == itemList.end())
        itemList.insert(itemList.begin(), firstPage);

    int n = static_cast<int>(dataList.size());
    size_t pages = static_cast<size_t>(PageCount(n));
    // Pages are kept and reused: only the shortfall is created, and surplus pages from a longer
    // list stay hidden.
    while (itemList.size() < pages) {
        auto* page = ResourcesManager::Instantiate<MainPanelKindPage>(m_content.get());
        // A failed instantiation would otherwise repeat forever. The fill loop below tests
        // itemList.size() as well, so it copes with too few pages.
        if (!page) break;
        page->node()->SetName("Page" + std::to_string(itemList.size()));
        itemList.emplace_back(page);
    }
    int from = 0;
    for (size_t k = 0; k < pages && k < itemList.size(); ++k) {
        // With 30 kinds the pages take 11, 12 and min(12, 30 - 23) = 7. With none, the first page
        // gets an empty list.
        int count = std::min(k == 0 ? FIRST_PAGE_KINDS : PAGE_KINDS, n - from);
        std::vector<std::shared_ptr<KindItemData>> kinds(dataList.begin() + from,
                                                         dataList.begin() + from + count);
        from += count;
        itemList[k]->node()->SetActive(true);
        itemList[k]->Init(kinds);
    }

    if (ScrollViewCenter* carousel = scrollViewCenter.get()) {
        // Runs after the pages are created and switched on or off, then goes back to the first
        // page, as the old position may not exist for the new direction.
        carousel->Init();
        carousel->SetChildIndex(0);
    }
    if (NumberPanel* keypad = m_numberPanel.get()) keypad->Init();
}

// The pending entry is reset before the keypad is told, so that the keypad finds the new date.
void ChargeMainPanel::ClearChargeData() {
    ChargeManager::Instance()->ClearChargeData();
    if (NumberPanel* keypad = m_numberPanel.get()) keypad->OnChargeDateChange();
}

void ChargeMainPanel::UpdateSymbol() {
    if (NumberPanel* keypad = m_numberPanel.get()) keypad->UpdateCureency();
}

void ChargeMainPanel::OpenAccountBook() {
    UIManager::ShowPanel<AccountSelectPanel>();
}

void ChargeMainPanel::ShowCurrencyPanel() {
    UIManager::ShowPanel<CurrencySelectPanel>();
}

void ChargeMainPanel::OpenDatePanel() {
    if (auto* picker = UIManager::ShowPanel<AccountDatePanel>()) picker->Show();
}

// No refusal action is passed here or in the two gated methods below, so a user who closes the PIN
// prompt simply stays on this screen.
void ChargeMainPanel::OpenBill() {
    ChargeManager::Instance()->RunThroughPrivateGate([] { UIManager::ShowPanel<ChargeBillPanel>(); });
}

void ChargeMainPanel::OpenKindManagePanel() {
    ChargeManager::Instance()->RunThroughPrivateGate([] { UIManager::ShowPanel<KindManagePanel>(); });
}

void ChargeMainPanel::ShowWalletPanel() {
    ChargeManager::Instance()->RunThroughPrivateGate([] { UIManager::ShowPanel<WalletSelectPanel>(); });
}
