#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AccountBookScreensFixture.h"
#include "accountbook/ChargeBillPanel.h"
#include "accountbook/CreateWalletPanel.h"
#include "accountbook/WalletItem.h"
#include "accountbook/WalletSelectPanel.h"

namespace {

class WalletPanelsTest : public app::test::AccountBookScreensFixture {
protected:
    WalletSelectPanel* OpenList() {
        Tap(Find(entry, "Header/WalletButton"));
        Settle();
        return Shown<WalletSelectPanel>();
    }
    CreateWalletPanel* OpenCreator(WalletSelectPanel* list) {
        Tap(list->createButton);
        Settle();
        return Shown<CreateWalletPanel>();
    }
    static std::vector<std::string> Wallets(WalletSelectPanel* list) {
        std::vector<std::string> rows;
        for (auto& row : list->itemList)
            if (row->node()->activeSelf())
                rows.push_back(row->m_walletName->text() + " " + row->m_walletNum->text());
        return rows;
    }
};

TEST_F(WalletPanelsTest, AWalletIsMadeFromItsTypeANameAndAFiniteAmount) {
    WalletSelectPanel* list = OpenList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(Wallets(list).empty());
    CreateWalletPanel* creator = OpenCreator(list);
    ASSERT_NE(creator, nullptr);
    EXPECT_TRUE(creator->SelectPanel->activeSelf());
    EXPECT_FALSE(creator->EditorPanel->activeSelf());
    ASSERT_EQ(creator->typeList.size(), 8u);

    // A type index without a type leaves the grid as it was.
    creator->SetType(8);
    creator->SetType(-1);
    EXPECT_TRUE(creator->SelectPanel->activeSelf());

    Tap(creator->typeButtons[4]);
    EXPECT_EQ(creator->icon, 4);
    EXPECT_TRUE(creator->EditorPanel->activeSelf());
    EXPECT_EQ(creator->editorTitle->text(), Lang::Tran("abook_wallet_credit"));
    EXPECT_EQ(creator->namePlaceHold->text(), Lang::Tran("abook_wallet_credit"));

    // Amounts that do not read as a finite number store nothing and keep the form. The field takes
    // digits, one "." and a leading "-" only; without its length limit it also takes a number too
    // large for an amount.
    const std::string huge(40, '9');
    creator->numInput->SetCharacterLimit(0);
    for (const std::string& amount : {std::string(""), std::string("-"), std::string("."), huge}) {
        SCOPED_TRACE(amount);
        creator->numInput->SetText(amount);
        Tap(creator->saveButton);
        EXPECT_EQ(Message(), Lang::Tran("alert_wallet_amount"));
        EXPECT_TRUE(Store().UserWallets.empty());
        EXPECT_EQ(Shown<CreateWalletPanel>(), creator);
        Settle();
    }
    // Without a name or a placeholder nothing is stored either.
    creator->namePlaceHold->SetText("");
    creator->numInput->SetText("-40");
    Tap(creator->saveButton);
    EXPECT_EQ(Message(), Lang::Tran("alert_wallet_empty"));
    EXPECT_TRUE(Store().UserWallets.empty());
    Settle();

    // The type's name stands in for an empty name.
    creator->SetType(4);
    creator->numInput->SetText("-40");
    Tap(creator->saveButton);
    Settle();
    EXPECT_EQ(Shown<CreateWalletPanel>(), nullptr);
    ASSERT_EQ(Store().UserWallets.size(), 1u);
    EXPECT_EQ(Store().UserWallets[0]->name, Lang::Tran("abook_wallet_credit"));
    EXPECT_EQ(Store().UserWallets[0]->icon, 4);
    EXPECT_EQ(Store().UserWallets[0]->num, -40);
    EXPECT_EQ(Store().UserWallets[0]->accountbookId, 0);
    EXPECT_EQ(Wallets(list), (std::vector<std::string>{"信用卡 ¥-40"}));

    creator = OpenCreator(list);
    EXPECT_TRUE(creator->SelectPanel->activeSelf());  // each showing starts at the grid
    Tap(creator->typeButtons[0]);
    EXPECT_EQ(creator->numInput->text(), "");
    creator->nameInput->SetText("钱包");
    creator->numInput->SetText("100.5");
    Tap(creator->saveButton);
    Settle();
    EXPECT_EQ(Wallets(list), (std::vector<std::string>{"信用卡 ¥-40", "钱包 ¥100.5"}));
    EXPECT_EQ(ChargeManager::LoadChargeData()->UserWallets.size(), 2u);

    // The back button returns from the form to the grid, then closes.
    creator = OpenCreator(list);
    Tap(creator->typeButtons[1]);
    Tap(creator->backButton);
    EXPECT_TRUE(creator->SelectPanel->activeSelf());
    Tap(creator->backButton);
    Settle();
    EXPECT_EQ(Shown<CreateWalletPanel>(), nullptr);
}

TEST_F(WalletPanelsTest, AWalletIsDeletedAfterItsQuestionAndTheBillsAssetsFollow) {
    Charges().CreateWallet(0, "Cash", 100);
    Charges().CreateWallet(1, "Card", -40);
    WalletSelectPanel* list = OpenList();
    EXPECT_EQ(Wallets(list), (std::vector<std::string>{"Cash ¥100", "Card ¥-40"}));
    Tap(list->itemList[0]->deleteButton);
    Settle();
    EXPECT_EQ(Message(), "确定要删除钱包“Cash”吗？");
    UIManager::ClosePanel<MessageBox>();
    Settle();
    EXPECT_EQ(Store().UserWallets.size(), 2u);
    Tap(list->itemList[0]->deleteButton);
    Settle();
    Tap(Shown<MessageBox>()->confirmButton);
    Settle();
    EXPECT_EQ(Wallets(list), (std::vector<std::string>{"Card ¥-40"}));
    EXPECT_EQ(ChargeManager::LoadChargeData()->UserWallets.size(), 1u);

    // A wallet made from the bill's assets tab shows there at once.
    UIManager::ClosePanel<WalletSelectPanel>();
    Settle();
    Tap(Find(entry, "Header/BillButton"));
    Settle();
    auto* bill = Shown<ChargeBillPanel>();
    Tap(bill->assetButton);
    EXPECT_EQ(bill->totalAsset->text(), "-¥40");
    Tap(bill->addWalletButton);
    Settle();
    auto* creator = Shown<CreateWalletPanel>();
    Tap(creator->typeButtons[2]);
    creator->numInput->SetText("65.25");
    Tap(creator->saveButton);
    Settle();
    EXPECT_EQ(bill->totalAsset->text(), "¥25.25");
    EXPECT_EQ(bill->currentAsset->text(), "¥25.25");
}

}  // namespace
