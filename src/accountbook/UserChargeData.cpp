/*
 * Holds the account-book records in memory and writes them out as a whole after changes. The
 * mutators share a pattern: check the input, change a list or field, then call Save, which also
 * brings the PIN into stored form. AccountBookID links the parts: new charges are filed under it,
 * and deleting a book removes the charges and wallets that carry its id. Records are handed out as
 * shared pointers, so a caller's edits to one reach the store, but are written only with the next
 * Save.
 */
#include "accountbook/UserChargeData.h"

#include <algorithm>
#include <cmath>

#include "data/FileUtil.h"
#include "data/NextId.h"
#include "data/PinHash.h"
#include "framework/TimeUtil.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"

using platform::Log;

namespace {

// Removes `item` (by identity); true when it was there. Takes its own reference: callers
// may pass an element of `list` itself.
template <class T>
bool RemoveRecord(std::vector<std::shared_ptr<T>>& list, std::shared_ptr<T> item) {
    auto it = std::find(list.begin(), list.end(), item);
    // The null test matters because a list may itself hold null records, which a null `item` would
    // match.
    if (!item || it == list.end()) return false;
    list.erase(it);
    return true;
}

}  // namespace

bool UserChargeData::Save() {
    // The member itself is replaced, not just the written copy, so memory and file hold the same
    // form afterwards.
    CustomPassword = PinHash::ForWrite(CustomPassword);
    return FileUtil::SaveChargeData(*this);
}

std::shared_ptr<ChargeItemData> UserChargeData::AddChargeData(const std::string& kind,
                                                              const std::string& icon, bool isSystem,
                                                              platform::DateTime date, float expense,
                                                              float income, std::optional<std::string> note,
                                                              int currency) {
    // Checked before anything is created, as JSON numbers cannot express infinity or NaN. Callers
    // must expect a null result.
    if (!std::isfinite(expense) || !std::isfinite(income)) {
        Log::Warning("UserChargeData: a charge with an amount that is not finite is not stored");
        return nullptr;
    }
    auto charge = std::make_shared<ChargeItemData>();
    // The charge goes to the book selected at this moment; a later SetAccount does not move it.
    charge->bookID = AccountBookID;
    charge->kind = kind;
    charge->kindIcon = icon;
    charge->kindIsSystem = isSystem;
    charge->date = date;
    charge->expense = expense;
    charge->income = income;
    charge->note = std::move(note);
    charge->currency = currency;
    ChargeDatas.push_back(charge);
    Save();
    return charge;
}

void UserChargeData::DelChargeData(const std::shared_ptr<ChargeItemData>& data) {
    // Matching is by pointer, so an equal copy of a charge removes nothing and causes no write.
    if (RemoveRecord(ChargeDatas, data)) Save();
}

std::shared_ptr<AccountBookData> UserChargeData::AddAccountBookData(const std::string& name, int iconID,
                                                                    int property) {
    auto book = std::make_shared<AccountBookData>();
    // The id is taken before the book joins the list. With books 0, 1 and 2, deleting 2 makes the
    // next new book 2 again.
    book->id = NextId::After(AccountBookDatas);
    book->name = name;
    book->iconID = iconID;
    book->property = property;
    AccountBookDatas.push_back(book);
    Save();
    return book;
}

std::shared_ptr<AccountBookData> UserChargeData::UpdateAccountBookData(int id, const std::string& name,
                                                                       int iconID, int property) {
    auto it = std::find_if(AccountBookDatas.begin(), AccountBookDatas.end(),
                           [id](const auto& book) { return book->id == id; });
    std::shared_ptr<AccountBookData> book = it == AccountBookDatas.end() ? nullptr : *it;
    if (book) {
        // The record is edited in place, so every holder of the pointer sees the change, and its
        // id and list position stay.
        book->name = name;
        book->iconID = iconID;
        book->property = property;
    }
    Save();
    return book;
}

void UserChargeData::DeleteAccountBook(const std::shared_ptr<AccountBookData>& data) {
    if (!data) return;
    const int id = data->id;  // read first: `data` may be the list's own element
    // A book that is not in the list stops here, so charges and wallets with the same id are kept.
    if (!RemoveRecord(AccountBookDatas, data)) return;
    std::erase_if(ChargeDatas, [id](const auto& charge) { return charge->bookID == id; });
    std::erase_if(UserWallets, [id](const auto& wallet) { return wallet->accountbookId == id; });
    Save();
}

void UserChargeData::SetAccount(int id) {
    AccountBookID = id;
    Save();
}

std::vector<std::shared_ptr<KindItemData>>& UserChargeData::Kinds(KindType type) {
    // Anything other than Income selects the expense list. The reference is to the member itself,
    // so AddKind and DeleteKind change the store through it.
    return type == KindType::Income ? UserIncomeKinds : UserExpenseKinds;
}

const std::vector<std::shared_ptr<KindItemData>>& UserChargeData::Kinds(KindType type) const {
    return type == KindType::Income ? UserIncomeKinds : UserExpenseKinds;
}

void UserChargeData::AddKind(KindType type, int id, int iconID, int index, bool isSys,
                             const std::string& kindName) {
    auto kind = std::make_shared<KindItemData>();
    kind->id = id;
    kind->kindName = kindName;
    kind->iconID = iconID;
    kind->isSystem = isSys;
    kind->index = index;
    // The record is appended whatever `index` says; that value is only stored in it.
    Kinds(type).push_back(kind);
    Save();
}

void UserChargeData::DeleteKind(const std::shared_ptr<KindItemData>& data, KindType type) {
    if (RemoveRecord(Kinds(type), data)) Save();
}

std::shared_ptr<WalletData> UserChargeData::AddWallet(int icon, const std::string& name, float num,
                                                      int accountbookId) {
    if (!std::isfinite(num)) {
        Log::Warning("UserChargeData: a wallet with an amount that is not finite is not stored");
        return nullptr;
    }
    auto wallet = std::make_shared<WalletData>();
    wallet->id = std::to_string(TimeUtil::ConvertDateTimeToInt(platform::Clock::Now()));
    wallet->accountbookId = accountbookId;
    wallet->icon = icon;
    wallet->name = name;
    wallet->num = num;
    UserWallets.push_back(wallet);
    Save();
    return wallet;
}

void UserChargeData::DeleteWallet(const std::shared_ptr<WalletData>& data) {
    RemoveRecord(UserWallets, data);
    Save();
}

void UserChargeData::AddCueerncy(int id, int index) {
    if (std::find(UserCurrency.begin(), UserCurrency.end(), id) == UserCurrency.end()) {
        // With {1, 2}, adding 3 at index 0 gives {3, 1, 2}, and 2 stays current; at -1 or 2 it
        // gives {1, 2, 3}, and 3 becomes current. An id already listed keeps its place.
        if (index < 0 || index >= static_cast<int>(UserCurrency.size()))
            UserCurrency.push_back(id);
        else
            UserCurrency.insert(UserCurrency.begin() + index, id);
    }
    Save();
}

void UserChargeData::SetCurrency(int id) {
    // Removing first keeps the id unique: choosing 1 in {1, 2, 3} gives {2, 3, 1}. An id not yet
    // listed is simply added.
    std::erase(UserCurrency, id);
    UserCurrency.push_back(id);
    Save();
}

bool UserChargeData::SetPassword(const std::string& psw) {
    auto stored = PinHash::Hash(psw);
    // The old PIN stays in force when the new one cannot be hashed.
    if (!stored) return false;
    CustomPassword = *stored;
    Save();
    return true;
}

bool UserChargeData::MatchPassword(const std::string& pin) const {
    return PinHash::Match(pin, CustomPassword);
}

// Belongs right after loading: the id searches in UpdateAccountBookData and DeleteAccountBook
// dereference records without a null check. It changes memory only and does not save.
void UserChargeData::DropNullRecords() {
    auto isNull = [](const auto& record) { return !record; };
    std::erase_if(ChargeDatas, isNull);
    std::erase_if(AccountBookDatas, isNull);
    std::erase_if(UserExpenseKinds, isNull);
    std::erase_if(UserIncomeKinds, isNull);
    std::erase_if(UserWallets, isNull);
}
