#pragma once

#include <memory>
#include <string>
#include <vector>

#include "accountbook/AccountBookData.h"
#include "accountbook/ChargeItemData.h"
#include "accountbook/KindItemData.h"
#include "accountbook/WalletData.h"
#include "data/KindType.h"
#include "data/StoreFields.h"
#include "platform/core/DateTime.h"

// The account-book store "ChargeData.json": books, charges, kinds, wallets, the currency order and
// the account-book PIN. Records are shared and compared by identity. Every mutator writes the whole
// store before it returns unless its comment says otherwise.
class UserChargeData {
public:
    std::vector<std::shared_ptr<ChargeItemData>> ChargeDatas;
    std::vector<std::shared_ptr<AccountBookData>> AccountBookDatas;
    int AccountBookID{0};
    int WalletID{0};  // reserved
    std::vector<std::shared_ptr<KindItemData>> UserExpenseKinds;
    std::vector<std::shared_ptr<KindItemData>> UserIncomeKinds;
    std::vector<std::shared_ptr<WalletData>> UserWallets;
    // DataCurrency ids; the last one is current.
    std::vector<int> UserCurrency;
    // The PIN in stored form; "" when none is set.
    std::string CustomPassword;

    STORE_FIELDS(ChargeDatas, AccountBookDatas, AccountBookID, WalletID, UserExpenseKinds, UserIncomeKinds,
                 UserWallets, UserCurrency, CustomPassword)

    // Writes the store; a legacy clear PIN goes out hashed. False (logged) when the file could not
    // be written.
    bool Save();

    std::shared_ptr<ChargeItemData> AddChargeData(const std::string& kind, const std::string& icon,
                                                  bool isSystem, platform::DateTime date, float expense,
                                                  float income, std::optional<std::string> note,
                                                  int currency);
    void DelChargeData(const std::shared_ptr<ChargeItemData>& data);

    // The new book's id is the last listed book's id plus one (0 for the first).
    std::shared_ptr<AccountBookData> AddAccountBookData(const std::string& name, int iconID, int property);
    // Writes even when no book has the id.
    std::shared_ptr<AccountBookData> UpdateAccountBookData(int id, const std::string& name, int iconID,
                                                           int property);
    // Removes the book with its charges and wallets, so a later book given the same id starts empty.
    void DeleteAccountBook(const std::shared_ptr<AccountBookData>& data);
    void SetAccount(int id);

    void AddKind(KindType type, int id, int iconID, int index, bool isSys, const std::string& kindName);
    // Writes only when the kind was in that direction's list.
    void DeleteKind(const std::shared_ptr<KindItemData>& data, KindType type);
    std::vector<std::shared_ptr<KindItemData>>& Kinds(KindType type);
    const std::vector<std::shared_ptr<KindItemData>>& Kinds(KindType type) const;

    // Nothing for an amount that is not finite. The id is the creation time stamp.
    std::shared_ptr<WalletData> AddWallet(int icon, const std::string& name, float num, int accountbookId);
    // Writes in any case.
    void DeleteWallet(const std::shared_ptr<WalletData>& data);

    // A new id is appended (index -1) or inserted at `index`; writes in any case.
    void AddCueerncy(int id, int index);
    // Makes the id the current (last) one.
    void SetCurrency(int id);

    // Stores a new PIN hashed; false (logged, nothing written) when it cannot be hashed.
    bool SetPassword(const std::string& psw);
    // "" or a PIN never set matches nothing; a legacy clear PIN is compared exactly.
    bool MatchPassword(const std::string& pin) const;

    // Drops null records that a hand-edited file may hold.
    void DropNullRecords();
};
