/*
 * Runs the bill with its two tabs, charges and assets. Init opens the charge tab, whose centre is
 * UpdateChargeItem: it remembers the month, fetches the charges, fills the rows, sets day headers
 * between them and writes the totals. dataList, itemList, dateTimeList and dateItemList describe
 * the same month and are renewed together in that order. A change of book refreshes the panel,
 * through the private gate if that is closed, and a deleted row calls back into OnDelCharge.
 */
#include "accountbook/ChargeBillPanel.h"

#include "accountbook/AccountSelectPanel.h"
#include "accountbook/AccountWalletItem.h"
#include "accountbook/ChargeBillItem.h"
#include "accountbook/ChargeBillItemDate.h"
#include "accountbook/ChargeManager.h"
#include "accountbook/CreateWalletPanel.h"
#include "accountbook/DateMonthPanel.h"
#include "accountbook/MoneyText.h"
#include "data/Lang.h"
#include "framework/ListRows.h"
#include "framework/ResourcesManager.h"
#include "framework/UIManager.h"
#include "framework/UIMessage.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Bind.h"
#include "platform/core/Clock.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(ChargeBillPanel);

namespace {

void SetText(const Ref<Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetShown(Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

void ChargeBillPanel::VisitFields(FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
    v.Field("content", content);
    v.Field("walletContent", walletContent);
    v.Field("bookName", bookName);
    v.Field("expenseText", expenseText);
    v.Field("incomeText", incomeText);
    v.Field("deffenceText", deffenceText);
    v.Field("detailPanel", detailPanel);
    v.Field("assetPanel", assetPanel);
    v.Field("DateText", DateText);
    v.Field("DetailSelect", DetailSelect);
    v.Field("AssetSelect", AssetSelect);
    v.Field("totalAsset", totalAsset);
    v.Field("lastMonth", lastMonth);
    v.Field("currentAsset", currentAsset);
    v.Field("dateButton", dateButton);
    v.Field("editorButton", editorButton);
    v.Field("editorSelect", editorSelect);
    v.Field("detailButton", detailButton);
    v.Field("assetButton", assetButton);
    v.Field("bookButton", bookButton);
    v.Field("addWalletButton", addWalletButton);
    v.Field("closeButton", closeButton);
}

void ChargeBillPanel::OnCreated() {
    UIPanelBase::OnCreated();
    if (dateButton) dateButton->onClick.Connect(this, &ChargeBillPanel::ShowDatePane);
    if (editorButton) editorButton->onClick.Connect(this, &ChargeBillPanel::ShowDelBtn);
    if (detailButton) detailButton->onClick.Connect(this, &ChargeBillPanel::DetailButton);
    if (assetButton) assetButton->onClick.Connect(this, &ChargeBillPanel::AssetButton);
    if (bookButton) bookButton->onClick.Connect(this, &ChargeBillPanel::OpenAccountBook);
    if (addWalletButton) addWalletButton->onClick.Connect(this, &ChargeBillPanel::AddWallet);
    if (closeButton) closeButton->onClick.Connect(this, &ChargeBillPanel::ClosePanel);
}

void ChargeBillPanel::Init() {
    // Reset before DetailButton, which passes delIsShow on to the rows it fills.
    delIsShow = false;
    SetShown(editorSelect.get(), false);
    DetailButton();
}

void ChargeBillPanel::AddListener() {
    m_selectBookToken = UIMessage::OnSelectAccountBook.Connect(this, &ChargeBillPanel::OnSelectAccountBook);
}

void ChargeBillPanel::RemoveListener() {
    UIMessage::OnSelectAccountBook.Disconnect(m_selectBookToken);
}

void ChargeBillPanel::OnSelectAccountBook(int) {
    // A hidden bill is filled again when it is next shown.
    if (!node()->activeInHierarchy() || uIAniState == UIAniState::outside) return;
    if (!ChargeManager::GateIsClosed()) return Refresh();
    // Emptied before the gate asks, so no charge, wallet or total stands behind the question. The
    // first callback fills the panel again and the second closes it.
    Blank();
    ChargeManager::Instance()->RunThroughPrivateGate(Bind(this, &ChargeBillPanel::Refresh),
                                                     Bind(this, &ChargeBillPanel::ClosePanel));
}

bool ChargeBillPanel::AssetsShown() const {
    return assetPanel && assetPanel->activeSelf();
}

void ChargeBillPanel::Refresh() {
    // A refresh goes back to the present month even if another was on show, and fills the charge
    // tab even while the assets tab is in front.
    UpdateChargeItem(Clock::Now());
    if (AssetsShown()) UpdateWallet();
}

void ChargeBillPanel::Blank() {
    // Rows are only switched off and stay in their lists for the next fill. Day headers are
    // destroyed, as SortDate makes new ones each time.
    for (auto& row : itemList)
        if (row) row->node()->SetActive(false);
    for (auto& row : walletItems)
        if (row) row->node()->SetActive(false);
    ClearDayHeaders();
    dataList.clear();
    dateTimeList.clear();
    for (auto* text : {bookName.get(), expenseText.get(), incomeText.get(), deffenceText.get(),
                       totalAsset.get(), lastMonth.get(), currentAsset.get()})
        if (text) text->SetText("");
    // UpdateChargeItem brings the button back once there are charges.
    if (editorButton) SetShown(editorButton->node(), false);
}

void ChargeBillPanel::DetailButton() {
    SetShown(detailPanel.get(), true);
    SetShown(DetailSelect.get(), true);
    SetShown(assetPanel.get(), false);
    SetShown(AssetSelect.get(), false);
    if (dateButton) SetShown(dateButton->node(), true);
    UpdateChargeItem(Clock::Now());
}

void ChargeBillPanel::AssetButton() {
    SetShown(detailPanel.get(), false);
    SetShown(DetailSelect.get(), false);
    SetShown(assetPanel.get(), true);
    SetShown(AssetSelect.get(), true);
    // UpdateWallet takes no month, so there is nothing to choose on this tab; DetailButton shows
    // the button again.
    if (dateButton) SetShown(dateButton->node(), false);
    UpdateWallet();
}

void ChargeBillPanel::UpdateChargeItem(DateTime time) {
    // Kept for OnDelCharge, which would otherwise not know which month to load again.
    currentTime = time;
    SetText(DateText, Lang::Tran("abook_monthly_bill", time.Year(), time.Month()));
    dataList = ChargeManager::Instance()->GetMonthChargeData(ChargeManager::CurrentAccountBookID(), time);
    // An empty month has nothing to delete. delIsShow itself is left alone, so the edit mode is
    // still on when a month with charges follows.
    if (editorButton) SetShown(editorButton->node(), !dataList.empty());
    bool showDel = delIsShow;
    ListRows::Show(content.get(), itemList, dataList,
                   [showDel](ChargeBillItem& row, const std::shared_ptr<ChargeItemData>& charge) {
                       row.Init(charge, showDel);
                   });
    // The rows have to be filled and active by now, because SortDate finds the place of a header
    // by looking for its row.
    SortDate();
    UpdateAccountBook(time);
}

void ChargeBillPanel::UpdateAccountBook(DateTime time) {
    ChargeManager* charges = ChargeManager::Instance();
    auto book = ChargeManager::CurrentAccountBook();
    SetText(bookName, book ? book->name : std::string{});
    int bookID = ChargeManager::CurrentAccountBookID();
    double expense = charges->GetMonthExpense(bookID, time);
    double income = charges->GetMonthIncome(bookID, time);
    std::string symbol = charges->CurrentSymbol();
    SetText(expenseText, MoneyText::Plain(symbol, expense));
    SetText(incomeText, MoneyText::Plain(symbol, income));
    // With 300 earned and 120 spent this is 180. It falls below zero when more was spent, so it is
    // written with its sign, unlike the two sums above.
    SetText(deffenceText, MoneyText::Signed(symbol, income - expense));
}

void ChargeBillPanel::ClearDayHeaders() {
    for (auto& header : dateItemList) {
        if (!header) continue;
        // Hidden at once: a destroy waits for the end of the frame, after this frame is drawn.
        header->node()->SetActive(false);
        header->node()->Destroy();
    }
    dateItemList.clear();
}

void ChargeBillPanel::SortDate() {
    dateTimeList.clear();
    // Takes the first charge of each run of equal days, so dataList has to be grouped by day:
    // charges on the 5th, 5th and 3rd give two headers, from index 0 and index 2. The day of the
    // year is enough to tell days apart within one month.
    for (size_t i = 0; i < dataList.size(); ++i)
        if (i == 0 || dataList[i]->date.DayOfYear() != dataList[i - 1]->date.DayOfYear())
            dateTimeList.push_back(dataList[i]);
    ClearDayHeaders();
    for (const auto& first : dateTimeList) {
        auto* header = ResourcesManager::Instantiate<ChargeBillItemDate>(content.get());
        // Leaving here keeps the headers made so far hidden and places none of them.
        if (!header) return;
        // Stays hidden until the loop below has found its row.
        header->node()->SetActive(false);
        header->Init(first->date);
        dateItemList.emplace_back(header);
    }
    // Each header goes directly above the row of its day's first charge.
    size_t next = 0;
    // Rows and headers follow the order of dataList, so one pass with a single counter is enough.
    // Both header lists have the same length here, since a header that could not be made has
    // already ended the method.
    for (auto& row : itemList) {
        if (next == dateItemList.size()) break;
        // A row that is switched off may still hold an old charge, hence the check of activeSelf.
        // Comparing the pointers matches the very charge that began the day, not just one of the
        // same date.
        if (!row || !row->node()->activeSelf() || row->chargeData != dateTimeList[next]) continue;
        Node* header = dateItemList[next++]->node();
        // Taking the row's index pushes that row and those after it down by one, so the index is
        // read afresh for each header. With rows at 0, 1 and 2, a header put at 0 moves them to 1,
        // 2 and 3; if the third row begins the next day, its header goes to 3.
        header->SetSiblingIndex(row->node()->GetSiblingIndex());
        header->SetActive(true);
    }
}

void ChargeBillPanel::ShowDelBtn() {
    delIsShow = !delIsShow;
    // Switches the rows in place, without loading the month again; rows filled later get the mode
    // from UpdateChargeItem.
    for (auto& row : itemList)
        if (row) row->ShowDelBtn(delIsShow);
    SetShown(editorSelect.get(), delIsShow);
}

void ChargeBillPanel::ShowDatePane() {
    UIManager::ShowPanel<DateMonthPanel>();
}

void ChargeBillPanel::OpenAccountBook() {
    UIManager::ShowPanel<AccountSelectPanel>();
}

void ChargeBillPanel::AddWallet() {
    UIManager::ShowPanel<CreateWalletPanel>();
}

void ChargeBillPanel::UpdateWallet() {
    // The list and the total are both asked for with -1 instead of the current book's id. Change
    // one and the other has to follow, or the sum will not fit the rows.
    ChargeManager* charges = ChargeManager::Instance();
    ListRows::Show(
        walletContent.get(), walletItems, charges->GetWalletsByAccountId(-1),
        [](AccountWalletItem& row, const std::shared_ptr<WalletData>& wallet) { row.Init(wallet); });
    double assets = charges->GetAllAsset(-1);
    double last = charges->GetLastMonthCash();
    std::string symbol = charges->CurrentSymbol();
    SetText(totalAsset, MoneyText::Signed(symbol, assets));
    SetText(lastMonth, MoneyText::Signed(symbol, last));
    // Wallets of 500 and a last month of -80 give 420.
    SetText(currentAsset, MoneyText::Signed(symbol, assets + last));
}

void ChargeBillPanel::OnDelCharge() {
    // The whole month is laid out again, not just the one row, so the totals are renewed and a day
    // that lost its last charge loses its header as well.
    UpdateChargeItem(currentTime);
}
