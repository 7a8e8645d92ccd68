#pragma once

#include <memory>
#include <vector>

#include "framework/UIPanelBase.h"
#include "platform/core/SignalToken.h"

namespace platform {
class Button;
class Node;
class Text;
}  // namespace platform

struct KindItemData;
class MainPanelKindPage;
class NumberPanel;
class ScrollViewCenter;

// The account-book tab: the current book's name and lock, the Expense and Income tabs, the kinds
// of the chosen direction as pages in a centring carousel, and the keypad that stores a charge.
class ChargeMainPanel : public UIPanelBase {
    PLATFORM_COMPONENT(ChargeMainPanel)
public:
    // The first page leaves its last cell to the kind manager's button.
    static constexpr int FIRST_PAGE_KINDS{11};
    static constexpr int PAGE_KINDS{12};

    platform::Ref<platform::Node> m_content;
    platform::Ref<NumberPanel> m_numberPanel;
    platform::Ref<platform::Text> accountBook;
    platform::Ref<platform::Node> expenseSelect;
    platform::Ref<platform::Node> incomeSelect;
    platform::Ref<ScrollViewCenter> scrollViewCenter;
    platform::Ref<MainPanelKindPage> firstPage;
    platform::Ref<platform::Node> accountLock;
    std::vector<std::shared_ptr<KindItemData>> dataList;
    std::vector<platform::Ref<MainPanelKindPage>> itemList;

    // The screen's buttons, each wired to the operation of the same name.
    platform::Ref<platform::Button> expenseButton;
    platform::Ref<platform::Button> incomeButton;
    platform::Ref<platform::Button> accountBookButton;
    platform::Ref<platform::Button> currencyButton;
    platform::Ref<platform::Button> dateButton;
    platform::Ref<platform::Button> billButton;
    platform::Ref<platform::Button> kindManageButton;
    platform::Ref<platform::Button> walletButton;

    void Init() override;
    void AddListener() override;
    void RemoveListener() override;
    void OnSelectAccountBook(int bookID);
    void UpdateProperty();
    void OnUIPanelClose(UIPanelBase* panelBase);
    void ExpenseButton();
    void IncomeButton();
    void UpdateKinds();
    void ClearChargeData();
    void UpdateSymbol();
    void OpenAccountBook();
    void ShowCurrencyPanel();
    void OpenDatePanel();
    void OpenBill();
    void OpenKindManagePanel();
    void ShowWalletPanel();

    // How many kind pages `kindCount` kinds fill.
    static int PageCount(int kindCount);

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnCreated() override;

private:
    void ShowBookName();

    platform::SignalToken m_selectBookToken{};
    platform::SignalToken m_panelCloseToken{};
};
