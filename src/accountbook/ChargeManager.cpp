/*
 * Keeps the account-book store and the charge being entered, and answers the screens' questions
 * about books, charges, wallets, kinds and currencies. Init loads the store and repairs it, or
 * builds a default one, and the other methods work on that shared userChargeData. A charge is
 * gathered through SetKind, SetDate and the pending fields, then SaveChargeData checks it, stores
 * it and raises the signals. Book changes end in SelectAccountBook, which stores the id before
 * telling listeners. Private books are guarded by RunThroughPrivateGate, which asks for the PIN
 * until it has been entered once in the run.
 */
#include "accountbook/ChargeManager.h"

#include <algorithm>
#include <cmath>

#include "accountbook/ChargeMainPanel.h"
#include "data/ConfigManager.h"
#include "data/FileUtil.h"
#include "data/Lang.h"
#include "data/PinHash.h"
#include "framework/MessageBox.h"
#include "framework/PasswordPanel.h"
#include "framework/UIManager.h"
#include "framework/UIMessage.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "profile/AchievementProgress.h"

using platform::Clock;
using platform::DateTime;
using platform::Log;

PLATFORM_REGISTER_COMPONENT(ChargeManager);

namespace {

// The store, the direction being entered and the PIN given once a run end with the runtime.
[[maybe_unused]] const bool kStaticsReset = platform::Runtime::AddReset([] {
    ChargeManager::userChargeData = nullptr;
    ChargeManager::currrntKindType = KindType::Expense;
    ChargeManager::PasswordInputted = false;
});

// Shared by CreateDefault and Normalize, so a repaired default book gets the same cover as a new
// one.
constexpr int kDefaultCover = 1;

// In list order, each amount widened before it is added.
template <class Record, class Amount>
double Sum(const std::vector<std::shared_ptr<Record>>& records, Amount amount) {
    // Amounts are floats, and adding them up in float would lose small amounts once the total is
    // large. An empty list sums to 0.
    double sum = 0;
    for (const auto& record : records) sum += static_cast<double>(amount(*record));
    return sum;
}

// SaveChargeData fills one side and leaves the other 0, so an expense of 12.5 counts as -12.5 and
// an income of 40 as 40.
double Cash(const ChargeItemData& charge) {
    return static_cast<double>(charge.income) - static_cast<double>(charge.expense);
}

// The language a first run starts in chooses its currency.
bool IsLanguageCurrency(const std::string& code, const std::string& abbr) {
    // Both halves must match: "en" with "USD" is true, "en" with "CNY" is false. A language not in
    // the table matches no currency.
    static const std::pair<const char*, const char*> kPairs[] = {
        {"zh", "CNY"}, {"zh-TW", "HKD"}, {"jp", "JPY"}, {"en", "USD"}};
    for (auto& [lang, currency] : kPairs)
        if (code == lang && abbr == currency) return true;
    return false;
}

}  // namespace

// --- start-up and the pending entry ------------------------------------------------------------

void ChargeManager::Init() {
    // A null result means there is no store to work with, and that alone leads to CreateDefault.
    // The pending entry is cleared last, on either path.
    userChargeData = LoadChargeData();
    if (userChargeData)
        Normalize();
    else
        CreateDefault();
    ClearChargeData();
}

std::shared_ptr<UserChargeData> ChargeManager::LoadChargeData() {
    auto read = FileUtil::ReadStore<UserChargeData>(GameConfig::ChargeDataPath());
    if (!read) return nullptr;
    auto data = std::make_shared<UserChargeData>(std::move(*read));
    // The loops over books, charges, wallets and kinds dereference their records without testing
    // them, so null records have to go before anything else reads the store.
    data->DropNullRecords();
    return data;
}

// The empty store has to be assigned first: AddAccountBook does nothing without one, and the two
// calls after it dereference it directly. Adding the book also selects it and raises
// OnSelectAccountBook.
void ChargeManager::CreateDefault() {
    userChargeData = std::make_shared<UserChargeData>();
    AddAccountBook(Lang::Tran("abook_default"), kDefaultCover, AccountBookData::kPublic);
    GetSystemKinds();
    CreateDefaultCurrency();
}

// Copies the configured kinds into the store. A row's id serves as both kind id and icon id, and
// its place in the table becomes its index. The count restarts at 0 for income because the two
// directions are ordered separately.
void ChargeManager::GetSystemKinds() {
    const auto& kinds = ConfigManager::dataSystemKinds;
    int p = 0;
    for (const auto& row : kinds.GetExpenseDatas())
        userChargeData->AddKind(KindType::Expense, row->id, row->id, p++, true, row->name);
    p = 0;
    for (const auto& row : kinds.GetIncomeDatas())
        userChargeData->AddKind(KindType::Income, row->id, row->id, p++, true, row->name);
}

// Adds each configured currency and passes -1 instead of 0 for the one that IsLanguageCurrency
// pairs with the current language.
void ChargeManager::CreateDefaultCurrency() {
    std::string code = Lang::CurLangCode();
    for (const auto& row : ConfigManager::dataCurrencys.datas)
        userChargeData->AddCueerncy(row->id, IsLanguageCurrency(code, row->abbr) ? -1 : 0);
}

// Repairs a loaded store so that it has a book, a valid current book and at least one known
// currency. The changed flag gathers the repairs so that an intact store is not written again.
void ChargeManager::Normalize() {
    auto& store = *userChargeData;
    // A PIN an earlier version kept in the clear leaves the file now: every write hashes it.
    bool changed = PinHash::IsLegacy(store.CustomPassword);
    if (store.AccountBookDatas.empty()) {
        // The default book the screens rely on, with the id 0 it always has.
        auto book = std::make_shared<AccountBookData>();
        book->name = Lang::Tran("abook_default");
        book->iconID = kDefaultCover;
        store.AccountBookDatas.push_back(book);
        changed = true;
    }
    // Runs after the empty case above, so front() exists. If the stored id is 5 but only books 0
    // and 2 remain, the first in the list becomes current.
    if (!CurrentAccountBook()) {
        store.AccountBookID = store.AccountBookDatas.front()->id;
        changed = true;
    }
    // One id found in the currency table is enough to keep the list. Unknown ids beside it are
    // harmless because GetCurrnecys skips them.
    bool anyCurrency = std::any_of(store.UserCurrency.begin(), store.UserCurrency.end(),
                                   [](int id) { return GetCurencyData(id) != nullptr; });
    // With an empty currency table there is nothing to refill the list from, so the stored ids are
    // left alone.
    if (!anyCurrency && !ConfigManager::dataCurrencys.datas.empty()) {
        store.UserCurrency.clear();
        CreateDefaultCurrency();  // writes the other repairs too
    } else if (changed) {
        store.Save();
    }
}

// The empty kind makes SaveChargeData refuse until SetKind has been called, and datePicked at
// false lets ChargeDate follow the clock again.
void ChargeManager::ClearChargeData() {
    kind.clear();
    date = Clock::Now();
    datePicked = false;
    currency = 0;
    num = 0;
}

// The three fields are set before either signal is raised, so a listener that reads them back
// finds one consistent kind.
void ChargeManager::SetKind(const std::string& kindName, const std::string& icon, bool isSystem) {
    kind = kindName;
    kindIcon = icon;
    kindIsSystem = isSystem;
    UIMessage::OnSetChargeKind.Raise();
    onKindSet.Raise(kind, isSystem);
}

void ChargeManager::SetDate(DateTime day) {
    date = day;
    datePicked = true;
}

// Without a picked day the clock is read at the time of the call, so an entry begun at 23:59 and
// stored at 00:01 is dated to the new day.
DateTime ChargeManager::ChargeDate() const {
    return datePicked ? date : Clock::Now();
}

// Returns true only when the charge has been stored. The pending entry is not reset here;
// ClearChargeData does that separately.
bool ChargeManager::SaveChargeData() {
    if (!userChargeData) return false;
    if (kind.empty()) {
        UIManager::ShowMessage(MessageBoxStyle::Tip, Lang::Tran("tip_notice"),
                               Lang::Tran("alert_choose_type"));
        return false;
    }
    // NaN passes a plain "less than zero" test, hence the separate check for finite values. An
    // amount of exactly 0 is accepted.
    if (!std::isfinite(num) || num < 0) {
        Log::Warning("ChargeManager: an amount below zero or not finite is not stored");
        return false;
    }
    // The currency is taken at the moment of saving, so a change made while typing counts. Without
    // a current currency the id is 0.
    auto current = GetCurrentCurrency();
    currency = current ? current->id : 0;
    // The direction decides which column gets the amount: 25 on the expense tab is stored as
    // expense 25 and income 0, and the reverse on the income tab.
    bool expense = currrntKindType == KindType::Expense;
    if (!userChargeData->AddChargeData(kind, kindIcon, kindIsSystem, ChargeDate(), expense ? num : 0,
                                       expense ? 0 : num, note, currency))
        return false;
    UIManager::ShowMessage(MessageBoxStyle::Tip, Lang::Tran("tip_notice"),
                           Lang::Tran("alert_complete_accountbook"));
    // Raised only after the charge is in the store, so listeners that recompute sums already
    // include it.
    UIMessage::OnAddCharge.Raise();
    AchievementProgress::UpdateAchievement(AchievementType::charge, 1);
    return true;
}

// --- account books -----------------------------------------------------------------------------

std::shared_ptr<AccountBookData> ChargeManager::CurrentAccountBook() {
    // Null means there is no store or the stored id matches no book. Normalize relies on the
    // second case to find a stale id, and callers have to test for it.
    if (!userChargeData) return nullptr;
    for (const auto& book : userChargeData->AccountBookDatas)
        if (book->id == userChargeData->AccountBookID) return book;
    return nullptr;
}

// Returns the stored id without checking that such a book exists, and 0 when there is no store.
int ChargeManager::CurrentAccountBookID() {
    return userChargeData ? userChargeData->AccountBookID : 0;
}

// The id is stored before the signal because listeners ask for the current book rather than rely
// on the argument. Whether the book exists is not checked here.
void ChargeManager::SelectAccountBook(int id) {
    if (!userChargeData) return;
    userChargeData->SetAccount(id);
    UIMessage::OnSelectAccountBook.Raise(id);
}

void ChargeManager::AddAccountBook(const std::string& name, int iconID, int property) {
    if (!userChargeData) return;
    SelectAccountBook(userChargeData->AddAccountBookData(name, iconID, property)->id);
}

// The edited book also becomes the current one, and the selection signal makes the screens show
// its new name and lock.
void ChargeManager::UpdateAccountBook(int id, const std::string& name, int iconID, int property) {
    if (!userChargeData) return;
    userChargeData->UpdateAccountBookData(id, name, iconID, property);
    SelectAccountBook(id);
}

void ChargeManager::DeleteAccountBook(const std::shared_ptr<AccountBookData>& data) {
    if (!userChargeData || !data) return;
    // Id 0 is the default book that Normalize recreates and the screens rely on, so it is refused
    // here.
    if (data->id == 0) {
        Log::Warning("ChargeManager: the default account book is never deleted");
        return;
    }
    userChargeData->DeleteAccountBook(data);
    // The deleted book may have been the current one, so the first remaining book is selected,
    // even when another book was current.
    if (!userChargeData->AccountBookDatas.empty())
        SelectAccountBook(userChargeData->AccountBookDatas.front()->id);
}

// Only shows the prompt and passes the callback on; remembering that the PIN was given is left to
// the caller. Null means the panel could not be shown, and then onCorrect will not run.
PasswordPanel* ChargeManager::AskPassword(std::function<void()> onCorrect) {
    PasswordPanel* prompt = UIManager::ShowPanel<PasswordPanel>();
    if (!prompt) return nullptr;
    prompt->Show(
        "abook_input_pwd",
        [](const std::string& typed) { return IsInstantiated() && Instance()->MatchPassword(typed); },
        std::move(onCorrect));
    return prompt;
}

// One correct PIN opens the gate for the rest of the run, for other private books as well. With no
// current book the gate is open.
bool ChargeManager::GateIsClosed() {
    auto book = CurrentAccountBook();
    return !PasswordInputted && book && book->IsPrivate();
}

// Runs the action at once when the gate is open, otherwise after a correct PIN. Refused runs when
// the prompt cannot be shown or closes without a correct PIN; it may be empty.
void ChargeManager::RunThroughPrivateGate(std::function<void()> action, std::function<void()> refused) {
    if (!GateIsClosed()) {
        if (action) action();
        return;
    }
    // Shared between two callbacks that run after this method has returned, so a local variable
    // would no longer exist.
    auto passed = std::make_shared<bool>(false);
    PasswordPanel* prompt = AskPassword([action = std::move(action), passed] {
        *passed = true;
        // Set before the action runs, so that a gate check made inside the action passes without a
        // second prompt.
        PasswordInputted = true;
        if (action) action();
    });
    if (!prompt) {
        if (refused) refused();
        return;
    }
    if (!refused) return;
    // The prompt runs its action before it closes, so a close that finds it not run is a refusal.
    auto token = std::make_shared<platform::SignalToken>();
    // The handler has to know its own token to disconnect itself, but Connect returns it only
    // after the handler is built. The handler therefore holds the shared pointer, which is filled
    // in afterwards.
    platform::Ref<PasswordPanel> shown(prompt);
    *token = UIMessage::OnUIPanelClose.Connect(
        this, [token, passed, shown, refused = std::move(refused)](UIPanelBase* closed) {
            // The signal reports other panels closing too; only the prompt opened by this call
            // counts.
            if (!closed || closed != shown.get()) return;
            UIMessage::OnUIPanelClose.Disconnect(*token);
            if (!*passed) refused();
        });
}

// --- charges and sums --------------------------------------------------------------------------

std::vector<std::shared_ptr<ChargeItemData>> ChargeManager::BookCharges(int bookID, DateTime time,
                                                                        bool sameDay) const {
    std::vector<std::shared_ptr<ChargeItemData>> found;
    if (!userChargeData) return found;
    // The calendar span as ticks, so a store of many charges is read without a date conversion
    // per charge.
    DateTime from = sameDay ? time.Date() : DateTime::Make(time.Year(), time.Month(), 1);
    // The end is exclusive. For 15 March the month span runs from 1 March to 1 April at midnight,
    // so a charge at exactly that midnight belongs to April. The day span likewise ends where the
    // next day starts.
    DateTime to = sameDay ? from.StartOfNextDay() : from.AddMonths(1);
    // Matches come out in store order, which need not be date order because a charge can be given
    // an earlier day.
    for (const auto& charge : userChargeData->ChargeDatas)
        if (charge->bookID == bookID && charge->date.ticks >= from.ticks && charge->date.ticks < to.ticks)
            found.push_back(charge);
    return found;
}

std::vector<std::shared_ptr<ChargeItemData>> ChargeManager::GetDayChargeData(int bookID,
                                                                             DateTime time) const {
    return BookCharges(bookID, time, true);
}

// Sorted by date, oldest first. The stable sort keeps charges with the same time in the order they
// were stored.
std::vector<std::shared_ptr<ChargeItemData>> ChargeManager::GetMonthChargeData(int bookID,
                                                                               DateTime time) const {
    auto month = BookCharges(bookID, time, false);
    std::stable_sort(month.begin(), month.end(),
                     [](const auto& a, const auto& b) { return a->date < b->date; });
    return month;
}

double ChargeManager::GetDayCash(int bookID, DateTime time) const {
    return Sum(GetDayChargeData(bookID, time), Cash);
}

double ChargeManager::GetMonthExpense(int bookID, DateTime month) const {
    return Sum(GetMonthChargeData(bookID, month), [](const ChargeItemData& c) { return c.expense; });
}

double ChargeManager::GetMonthIncome(int bookID, DateTime time) const {
    return Sum(GetMonthChargeData(bookID, time), [](const ChargeItemData& c) { return c.income; });
}

double ChargeManager::GetLastMonthCash() const {
    if (!userChargeData) return 0;
    // Only the year and month of this date are used, so any day in January leads to the whole of
    // December of the year before.
    DateTime lastMonth = Clock::Today().AddMonths(-1);
    return Sum(GetMonthChargeData(userChargeData->AccountBookID, lastMonth), Cash);
}

void ChargeManager::DelCharge(const std::shared_ptr<ChargeItemData>& data) {
    if (userChargeData) userChargeData->DelChargeData(data);
}

// --- wallets -----------------------------------------------------------------------------------

std::vector<std::shared_ptr<WalletData>> ChargeManager::GetWalletsByAccountId(int accountId) const {
    std::vector<std::shared_ptr<WalletData>> found;
    if (!userChargeData) return found;
    // -1 stands for the current book; any other id is taken as given.
    if (accountId == -1) accountId = userChargeData->AccountBookID;
    for (const auto& wallet : userChargeData->UserWallets)
        if (wallet->accountbookId == accountId) found.push_back(wallet);
    return found;
}

// Adds the plain wallet amounts, with the same meaning of -1 as in GetWalletsByAccountId.
double ChargeManager::GetAllAsset(int accountId) const {
    return Sum(GetWalletsByAccountId(accountId), [](const WalletData& w) { return w.num; });
}

// The wallet goes to the book current at the time of the call. Null means there is no store.
std::shared_ptr<WalletData> ChargeManager::CreateWallet(int icon, const std::string& name, float walletNum) {
    if (!userChargeData) return nullptr;
    return userChargeData->AddWallet(icon, name, walletNum, userChargeData->AccountBookID);
}

void ChargeManager::DeleteWallet(const std::shared_ptr<WalletData>& data) {
    if (userChargeData) userChargeData->DeleteWallet(data);
}

// --- kinds -------------------------------------------------------------------------------------

std::vector<std::shared_ptr<KindItemData>> ChargeManager::GetUserKinds(KindType type) const {
    if (!userChargeData) return {};
    // Sorting works on a copy of the list, so the store's own order stays. The records are shared,
    // though, so changing a kind through the result changes the store.
    auto kinds = userChargeData->Kinds(type);
    // Two kinds can share an index after AddKindFromWithout, and the stable sort then keeps them
    // in stored order.
    std::stable_sort(kinds.begin(), kinds.end(),
                     [](const auto& a, const auto& b) { return a->index < b->index; });
    return kinds;
}

std::vector<std::shared_ptr<KindItemData>> ChargeManager::GetUserExpenseKinds() const {
    return GetUserKinds(KindType::Expense);
}

std::vector<std::shared_ptr<KindItemData>> ChargeManager::GetUserIncomeKinds() const {
    return GetUserKinds(KindType::Income);
}

namespace {

std::vector<std::shared_ptr<DataSystemKind>> SystemRows(KindType type) {
    const auto& kinds = ConfigManager::dataSystemKinds;
    return type == KindType::Income ? kinds.GetIncomeDatas() : kinds.GetExpenseDatas();
}

}  // namespace

// Lists the system kinds the user no longer has, in table order, as ids that AddKindFromWithout
// accepts.
std::vector<int> ChargeManager::GetUserWithouSystemKinds(KindType type) const {
    std::vector<int> without;
    if (!userChargeData) return without;
    const auto& kinds = userChargeData->Kinds(type);
    for (const auto& row : SystemRows(type)) {
        bool present =
            std::any_of(kinds.begin(), kinds.end(), [&](const auto& k) { return k->id == row->id; });
        if (!present) without.push_back(row->id);
    }
    return without;
}

void ChargeManager::AddCustomerKind(KindType type, int id, int iconID, const std::string& kindName) {
    if (!userChargeData) return;
    // Makes room at the front: indexes 0, 1, 2 become 1, 2, 3 and the new kind takes 0. This must
    // come before AddKind, or the new kind would be moved as well.
    for (const auto& k : userChargeData->Kinds(type)) ++k->index;
    userChargeData->AddKind(type, id, iconID, 0, false, kindName);
}

// The kind returns with the index of its table row, so the third row gets 2. Others are not
// shifted and may hold the same index. An id outside the table adds nothing.
void ChargeManager::AddKindFromWithout(KindType type, int id) {
    if (!userChargeData) return;
    auto rows = SystemRows(type);
    for (size_t p = 0; p < rows.size(); ++p)
        if (rows[p]->id == id)
            return userChargeData->AddKind(type, id, id, static_cast<int>(p), true, rows[p]->name);
}

void ChargeManager::DeleteKind(const std::shared_ptr<KindItemData>& data, KindType type) {
    if (userChargeData) userChargeData->DeleteKind(data, type);
}

// Changes the record in memory only. A reorder can set many indexes and then write them once
// through SaveData.
void ChargeManager::SetKindIndex(const std::shared_ptr<KindItemData>& data, int index) {
    if (data) data->index = index;
}

void ChargeManager::SaveData() {
    if (userChargeData) userChargeData->Save();
}

// --- currencies --------------------------------------------------------------------------------

std::shared_ptr<DataCurrency> ChargeManager::GetCurencyData(int id) {
    return ConfigManager::dataCurrencys.Get(id);
}

// The last id in UserCurrency is the current currency. Null means the list is empty or that id is
// not in the table, which the callers here turn into id 0 or an empty symbol.
std::shared_ptr<DataCurrency> ChargeManager::GetCurrentCurrency() const {
    if (!userChargeData || userChargeData->UserCurrency.empty()) return nullptr;
    return GetCurencyData(userChargeData->UserCurrency.back());
}

std::vector<std::shared_ptr<DataCurrency>> ChargeManager::GetCurrnecys() const {
    std::vector<std::shared_ptr<DataCurrency>> rows;
    if (!userChargeData) return rows;
    const auto& ids = userChargeData->UserCurrency;
    // Walks backwards so that the current currency comes first: stored ids 3, 7, 5 give 5, 7, 3.
    // Ids without a table row are left out.
    for (auto it = ids.rbegin(); it != ids.rend(); ++it)
        if (auto row = GetCurencyData(*it)) rows.push_back(row);
    return rows;
}

void ChargeManager::SetCurrency(int id) {
    if (userChargeData) userChargeData->SetCurrency(id);
}

std::string ChargeManager::CurrentSymbol() const {
    auto currency = GetCurrentCurrency();
    return currency ? currency->symbol : std::string{};
}

// Looks a symbol up by id, for amounts such as charges that carry their own currency id, whatever
// the current currency is. An unknown id gives an empty string.
std::string ChargeManager::SymbolOf(int currencyId) {
    auto currency = GetCurencyData(currencyId);
    return currency ? currency->symbol : std::string{};
}

// --- the account-book PIN ----------------------------------------------------------------------

std::string ChargeManager::Password() const {
    // Returns the stored field as it is; to test typed input, use MatchPassword, which leaves the
    // comparison to the store.
    return userChargeData ? userChargeData->CustomPassword : "";
}

bool ChargeManager::MatchPassword(const std::string& pin) const {
    return userChargeData && userChargeData->MatchPassword(pin);
}

void ChargeManager::SetPassword(const std::string& password) {
    // If the store does not take the new PIN, neither the gate nor the screen changes.
    if (!userChargeData || !userChargeData->SetPassword(password)) return;
    // Whoever has just set the PIN is not asked for it again in this run.
    PasswordInputted = true;
    if (auto* screen = UIManager::GetUIPanel<ChargeMainPanel>(true)) screen->UpdateProperty();
}
