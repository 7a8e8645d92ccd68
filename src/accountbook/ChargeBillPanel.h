#pragma once

#include <memory>
#include <vector>

#include "framework/UIPanelBase.h"
#include "platform/core/DateTime.h"
#include "platform/core/SignalToken.h"

namespace platform {
class Button;
class Node;
class Text;
}  // namespace platform

struct ChargeItemData;
class AccountWalletItem;
class ChargeBillItem;
class ChargeBillItemDate;

// The monthly bill of the current account book: the month's sums and its charges under one header
// per day, with an edit mode that deletes; and the assets tab with the book's wallets.
class ChargeBillPanel : public UIPanelBase {
    PLATFORM_COMPONENT(ChargeBillPanel)
public:
    // --- set in the panel template ---------------------------------------------------------------
    platform::Ref<platform::Node> content;
    platform::Ref<platform::Node> walletContent;
    platform::Ref<platform::Text> bookName;
    platform::Ref<platform::Text> expenseText;
    platform::Ref<platform::Text> incomeText;
    platform::Ref<platform::Text> deffenceText;
    platform::Ref<platform::Node> detailPanel;
    platform::Ref<platform::Node> assetPanel;
    platform::Ref<platform::Text> DateText;
    platform::Ref<platform::Node> DetailSelect;
    platform::Ref<platform::Node> AssetSelect;
    platform::Ref<platform::Text> totalAsset;
    platform::Ref<platform::Text> lastMonth;
    platform::Ref<platform::Text> currentAsset;
    platform::Ref<platform::Button> dateButton;
    platform::Ref<platform::Button> editorButton;
    platform::Ref<platform::Node> editorSelect;
    // Wired to the operation of the same name.
    platform::Ref<platform::Button> detailButton;
    platform::Ref<platform::Button> assetButton;
    platform::Ref<platform::Button> bookButton;
    platform::Ref<platform::Button> addWalletButton;
    platform::Ref<platform::Button> closeButton;

    // --- state -----------------------------------------------------------------------------------
    std::vector<platform::Ref<ChargeBillItem>> itemList;
    std::vector<platform::Ref<ChargeBillItemDate>> dateItemList;
    std::vector<platform::Ref<AccountWalletItem>> walletItems;
    std::vector<std::shared_ptr<ChargeItemData>> dataList;
    // The first charge of each day shown.
    std::vector<std::shared_ptr<ChargeItemData>> dateTimeList;
    platform::DateTime currentTime{};
    bool delIsShow{false};

    // --- operations ------------------------------------------------------------------------------
    void Init() override;
    void AddListener() override;
    void RemoveListener() override;
    // A private book chosen while the bill is shown asks for the PIN first; without it the bill
    // closes rather than show the book.
    void OnSelectAccountBook(int bookID);
    void DetailButton();
    void AssetButton();
    void UpdateChargeItem(platform::DateTime time);
    void UpdateAccountBook(platform::DateTime time);
    void SortDate();
    void ShowDelBtn();
    void ShowDatePane();
    void OpenAccountBook();
    void AddWallet();
    void UpdateWallet();
    void OnDelCharge();

    bool AssetsShown() const;

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnCreated() override;

private:
    // The current tab again, for the book now current.
    void Refresh();
    // Nothing of any book shown, while the PIN is asked.
    void Blank();
    void ClearDayHeaders();

    platform::SignalToken m_selectBookToken{};
};
