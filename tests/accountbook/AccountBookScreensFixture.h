#pragma once

#include <string>
#include <vector>

#include "ChargeFixture.h"
#include "accountbook/ChargeMainPanel.h"
#include "framework/MessageBox.h"
#include "framework/PasswordPanel.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "profile/UserInfoManager.h"

namespace app::test {

// Every account-book screen from its shipped templates, over a first-run store and a new profile
// (covers 1 and 2 owned), with the entry screen shown.
class AccountBookScreensFixture : public ChargeFixture {
protected:
    void SetUp() override {
        ChargeFixture::SetUp();
        for (const char* name : {"ChargeMainPanel",    "MainPanelKindPage", "MainPanelKindItem",
                                 "AccountDatePanel",   "ChargeBillPanel",   "ChargeBillItem",
                                 "ChargeBillItemDate", "AccountWalletItem", "DateMonthPanel",
                                 "WalletSelectPanel",  "WalletItem",        "CreateWalletPanel",
                                 "AccountSelectPanel", "AccountItem",       "CreateAccountBookPanel",
                                 "AccountCoverPage",   "AccountCoverItem",  "CurrencySelectPanel",
                                 "CurrencyItem",       "KindManagePanel",   "OwnKindItem",
                                 "WithoutKindItem",    "CreateKindPanel",   "CreateKindItem"})
            AddShippedPrefab(name);
        UserInfoManager::Instance()->CreateDefault();
        Charges().Init();
        entry = UIManager::ShowPanel<ChargeMainPanel>();
        ASSERT_NE(entry, nullptr);
        Step(2);
    }

    // Shown by the panel manager, with its opening move finished.
    template <class T>
    T* Show() {
        T* panel = UIManager::ShowPanel<T>();
        EXPECT_NE(panel, nullptr) << T::ClassName();
        Settle();
        return panel;
    }
    template <class T>
    static T* Shown() {
        return UIManager::GetUIPanel<T>(true);
    }
    // Lets the panels' moves and the message tips run out.
    void Settle() { Step(40); }

    static platform::Node* Find(platform::Component* panel, const std::string& path) {
        platform::Node* node = panel ? panel->node()->Find(path) : nullptr;
        EXPECT_NE(node, nullptr) << path;
        return node;
    }
    static std::string TextOf(platform::Component* panel, const std::string& path) {
        platform::Node* node = Find(panel, path);
        auto* text = node ? node->GetComponent<platform::Text>() : nullptr;
        return text ? text->text() : "<no text>";
    }
    // The message shown last: a tip's text, or a box's text.
    static std::string Message() {
        auto* box = Shown<MessageBox>();
        if (!box) return "";
        return box->tipStyle && box->tipStyle->activeSelf() ? box->tipText->text() : box->contextText->text();
    }
    // Types `pin` into the open PIN prompt and confirms; false when no prompt is open.
    bool AnswerPin(const std::string& pin) {
        auto* prompt = Shown<PasswordPanel>();
        if (!prompt) return false;
        prompt->inputField->SetText(pin);
        Tap(prompt->confirmButton);
        Settle();
        return true;
    }
    // A private book with PIN `pin`, made current; the PIN is not given in this run.
    void UsePrivateBook(const std::string& name, const std::string& pin = "135790") {
        if (Charges().Password().empty()) Charges().SetPassword(pin);
        Charges().AddAccountBook(name, 2, AccountBookData::kPrivate);
        ChargeManager::PasswordInputted = false;
        Settle();
    }

    ChargeMainPanel* entry{nullptr};
};

}  // namespace app::test
