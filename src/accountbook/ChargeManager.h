#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "accountbook/UserChargeData.h"
#include "data/DataCurrency.h"
#include "data/KindType.h"
#include "framework/Singleton.h"
#include "platform/core/DateTime.h"
#include "platform/core/Signal.h"

class PasswordPanel;

// The account book's manager: the loaded store, the entry being typed on the entry screen, the
// direction the kind screens show, the run's private-book unlock, and every query and change the
// account-book screens make.
class ChargeManager : public Singleton<ChargeManager> {
    PLATFORM_COMPONENT(ChargeManager)
public:
    // Process-wide: a restart replaces only the store.
    static inline std::shared_ptr<UserChargeData> userChargeData;
    static inline KindType currrntKindType{KindType::Expense};
    static inline bool PasswordInputted{false};

    // --- the pending entry -----------------------------------------------------------------------
    std::string kind;  // empty: no kind chosen
    std::string kindIcon;
    bool kindIsSystem{false};
    platform::DateTime date{};
    // Set by the date picker; until then a save is stamped with the clock at that moment.
    bool datePicked{false};
    std::optional<std::string> note;
    int currency{0};
    float num{0};
    // Told the kind's name and whether it is a system kind each time one is chosen.
    platform::Signal<const std::string&, bool> onKindSet;

    void Init();
    void ClearChargeData();
    void SetKind(const std::string& kind, const std::string& icon, bool isSystem);
    // A day picked in the date picker (kept as picked until the next clear).
    void SetDate(platform::DateTime day);
    // The date a save made now would carry.
    platform::DateTime ChargeDate() const;
    // Stores the pending entry in the current book; false (with a message) without a kind, and
    // false for an amount below zero or not finite.
    bool SaveChargeData();

    // --- account books ---------------------------------------------------------------------------
    static std::shared_ptr<AccountBookData> CurrentAccountBook();
    // `AccountBookID` of the store; 0 before it is loaded.
    static int CurrentAccountBookID();
    void SelectAccountBook(int id);
    void AddAccountBook(const std::string& name, int iconID, int property);
    void UpdateAccountBook(int id, const std::string& name, int iconID, int property);
    void DeleteAccountBook(const std::shared_ptr<AccountBookData>& data);
    // Runs `action` at once when the current book is not private or the PIN was given in this
    // run; otherwise after the PIN prompt succeeds, which unlocks private books for the run.
    // `refused` runs when the prompt closes without the right PIN (dismissed or wrong).
    void RunThroughPrivateGate(std::function<void()> action, std::function<void()> refused = {});
    // Whether an action on the current book would ask for the PIN first.
    static bool GateIsClosed();
    // The account-book PIN prompt; `onCorrect` runs after a right PIN and nothing is remembered.
    // Null (logged) without the prompt's template.
    PasswordPanel* AskPassword(std::function<void()> onCorrect);

    // --- charges and sums ------------------------------------------------------------------------
    std::vector<std::shared_ptr<ChargeItemData>> GetDayChargeData(int bookID, platform::DateTime time) const;
    // Sorted by date and time; equal times keep store order.
    std::vector<std::shared_ptr<ChargeItemData>> GetMonthChargeData(int bookID,
                                                                    platform::DateTime time) const;
    // Sums are added in double: amounts near the largest float still sum to a finite number.
    double GetDayCash(int bookID, platform::DateTime time) const;
    double GetMonthExpense(int bookID, platform::DateTime month) const;
    double GetMonthIncome(int bookID, platform::DateTime time) const;
    // Income minus expense of the current book in the calendar month before today's.
    double GetLastMonthCash() const;
    void DelCharge(const std::shared_ptr<ChargeItemData>& data);

    // --- wallets ---------------------------------------------------------------------------------
    // -1: the current book.
    std::vector<std::shared_ptr<WalletData>> GetWalletsByAccountId(int accountId) const;
    double GetAllAsset(int accountId) const;
    // Nothing for an amount that is not finite.
    std::shared_ptr<WalletData> CreateWallet(int icon, const std::string& name, float num);
    void DeleteWallet(const std::shared_ptr<WalletData>& data);

    // --- kinds -----------------------------------------------------------------------------------
    std::vector<std::shared_ptr<KindItemData>> GetUserExpenseKinds() const;
    std::vector<std::shared_ptr<KindItemData>> GetUserIncomeKinds() const;
    std::vector<std::shared_ptr<KindItemData>> GetUserKinds(KindType type) const;
    // Ids of the direction's system rows, in table order, that no kind of that direction has.
    std::vector<int> GetUserWithouSystemKinds(KindType type) const;
    // The new custom kind comes first: every other kind of the direction moves down one.
    void AddCustomerKind(KindType type, int id, int iconID, const std::string& kindName);
    void AddKindFromWithout(KindType type, int id);
    void DeleteKind(const std::shared_ptr<KindItemData>& data, KindType type);
    // Not written: the caller saves once the whole order is set.
    void SetKindIndex(const std::shared_ptr<KindItemData>& data, int index);
    void SaveData();

    // --- currencies ------------------------------------------------------------------------------
    static std::shared_ptr<DataCurrency> GetCurencyData(int id);
    // Nothing when the store names no currency the table has.
    std::shared_ptr<DataCurrency> GetCurrentCurrency() const;
    // Most recently chosen first; ids without a row are skipped.
    std::vector<std::shared_ptr<DataCurrency>> GetCurrnecys() const;
    void SetCurrency(int id);
    // The symbols money is shown with: the current currency's, and a stored charge's own; "" for
    // a currency the table lacks.
    std::string CurrentSymbol() const;
    static std::string SymbolOf(int currencyId);

    // --- the account-book PIN --------------------------------------------------------------------
    // The stored form; "" when no PIN is set.
    std::string Password() const;
    bool MatchPassword(const std::string& pin) const;
    void SetPassword(const std::string& password);

    // Builds the first-run store (each step writes).
    void CreateDefault();
    // The store read from the file, or nothing when there is none (or it was set aside).
    static std::shared_ptr<UserChargeData> LoadChargeData();

private:
    void GetSystemKinds();
    void CreateDefaultCurrency();
    // Repairs what a loaded store needs for the screens to work; writes when it changed anything.
    void Normalize();
    std::vector<std::shared_ptr<ChargeItemData>> BookCharges(int bookID, platform::DateTime time,
                                                             bool sameDay) const;
};
