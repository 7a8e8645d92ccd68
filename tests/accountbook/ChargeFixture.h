/*
 * Gives account-book tests a small fixed configuration, a recorder for analytics and progress, and
 * helpers around the charge manager and its file. SetUp() loads the tables and the language but
 * does not call the manager's Init(); AccountBookScreensFixture does that in its own SetUp() after
 * this one. The helpers reach the same data in two ways: Store() is the copy in memory, while
 * StoreText(), PutStore() and their neighbours work on the file alone.
 */
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "accountbook/ChargeManager.h"
#include "data/ConfigFixture.h"
#include "data/ConfigManager.h"
#include "data/GameConfig.h"
#include "data/Lang.h"
#include "platform/services/AtomicFile.h"
#include "profile/RecordedReports.h"
#include "support/PanelFixture.h"
#include "yard/AchievementManager.h"

namespace app::test {

// Three expense kinds, two income kinds and the currencies CNY, HKD, JPY, USD, EUR.
inline const char* const kChargeKinds = R"([
    {"id": 1, "type": 0, "name": "abook_kind_food", "icon": "Kind_Food"},
    {"id": 2, "type": 0, "name": "abook_kind_traffic", "icon": "Kind_Traffic"},
    {"id": 101, "type": 1, "name": "abook_kind_salary", "icon": "Kind_Salary"},
    {"id": 3, "type": 0, "name": "abook_kind_shopping", "icon": "Kind_Shopping"},
    {"id": 102, "type": 1, "name": "abook_kind_bonus", "icon": "Kind_Bonus"}])";
// Both rows are expense kinds (type 0). Ids are separate from those of kChargeKinds: 2 is food
// here and traffic there.
inline const char* const kChargeCreateKinds = R"([
    {"id": 2, "type": 0, "kind": "food", "icon": "Create_Expense_Food_2"},
    {"id": 7, "type": 0, "kind": "other", "icon": "Create_Expense_Other_1"}])";
// The bill puts `symbol` in front of amounts. JPY uses "円", so its rows can be told from CNY's
// "¥".
inline const char* const kChargeCurrencies = R"([
    {"id": 1, "type": "abook_currency_cny", "abbr": "CNY", "symbol": "¥", "icon": "Currency_CNY"},
    {"id": 2, "type": "abook_currency_hkd", "abbr": "HKD", "symbol": "HK$", "icon": "Currency_HKD"},
    {"id": 3, "type": "abook_currency_jpy", "abbr": "JPY", "symbol": "円", "icon": "Currency_JPY"},
    {"id": 4, "type": "abook_currency_usd", "abbr": "USD", "symbol": "$", "icon": "Currency_USD"},
    {"id": 5, "type": "abook_currency_eur", "abbr": "EUR", "symbol": "€", "icon": "Currency_EUR"}])";

// Seven covers, the first two owned from the start; award 31 + i gives cover 1 + i.
inline const char* const kChargeCovers = R"([
    {"id": 1, "name": "abook_cover_1", "icon": "AccountCoverN_1", "unlock": 1},
    {"id": 2, "name": "abook_cover_2", "icon": "AccountCoverN_2", "unlock": 1},
    {"id": 3, "name": "abook_cover_3", "icon": "AccountCoverR_3", "unlock": 0},
    {"id": 4, "name": "abook_cover_4", "icon": "AccountCoverSR_4", "unlock": 0},
    {"id": 5, "name": "abook_cover_5", "icon": "AccountCoverSSR_5", "unlock": 0},
    {"id": 6, "name": "abook_cover_6", "icon": "AccountCoverR_6", "unlock": 0},
    {"id": 7, "name": "abook_cover_7", "icon": "AccountCoverN_7", "unlock": 0}])";
// An award's id is 30 + its cover's id, so 33 gives cover 3 and 37 gives cover 7. Covers 1 and 2
// have no row, being owned already.
inline const char* const kChargeCoverAwards = R"([
    {"id": 33, "type": "chargeCover", "itemID": 3, "itemNum": 1},
    {"id": 34, "type": "chargeCover", "itemID": 4, "itemNum": 1},
    {"id": 35, "type": "chargeCover", "itemID": 5, "itemNum": 1},
    {"id": 36, "type": "chargeCover", "itemID": 6, "itemNum": 1},
    {"id": 37, "type": "chargeCover", "itemID": 7, "itemNum": 1}])";

// The panel manager over a canvas and a small account-book configuration; every test starts from
// a first run in "zh". Progress
// reports and analytics events are recorded.
class ChargeFixture : public PanelFixture {
protected:
    // A failed ASSERT here leaves only this function: a derived SetUp() that called it still runs
    // on, and the test body is then skipped.
    void SetUp() override {
        PanelFixture::SetUp();
        AddShippedPrefab("MessageBox");
        AddShippedPrefab("PasswordPanel");
        ASSERT_TRUE(ConfigManager::Instance().InitFromText(
            config_test::Document({{"DataSystemKind", kChargeKinds},
                                   {"DataCreateKind", kChargeCreateKinds},
                                   {"DataCurrency", kChargeCurrencies},
                                   {"DataAccountCover", kChargeCovers},
                                   {"DataAward", kChargeCoverAwards}})));
        Lang::SetLangCode("zh");
        // Only reports of type `charge` are added up; the other types are ignored.
        RecordAnalyticsAndProgress(analytics, [this](AchievementManager::AchievementType type, int value) {
            if (type == AchievementManager::AchievementType::charge) chargeReports += value;
        });
    }
    // Counts exact name matches; each comparison adds 0 or 1.
    int Recorded(const std::string& event) const {
        int n = 0;
        for (const auto& e : analytics->events) n += e.name == event;
        return n;
    }
    ChargeManager& Charges() { return *ChargeManager::Instance(); }
    // Needs userChargeData to be set, so call it only once the manager has its data.
    UserChargeData& Store() { return *ChargeManager::userChargeData; }

    static std::string StorePath() { return GameConfig::ChargeDataPath(); }
    // Empty when there is no text to give, so test the result before using it.
    static std::optional<std::string> StoreText() { return platform::AtomicFile::Read(StorePath()); }
    // Does nothing when the file does not exist.
    static void RemoveStore() { std::filesystem::remove(StorePath()); }
    static bool StoreWritten() { return std::filesystem::exists(StorePath()); }
    // Creates the folder first, as it may not exist yet. Only the file changes; data already in
    // memory stays as it was.
    static void PutStore(const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(StorePath()).parent_path());
        ASSERT_TRUE(platform::AtomicFile::Write(StorePath(), text));
    }

    // A charge of the current book dated `date`, stored through the pending entry.
    void Record(KindType type, float amount, platform::DateTime date, const char* kind = "abook_kind_food") {
        // Fills the pending entry the way the screens do, then saves it. The icon is "Kind_Food"
        // whatever `kind` is, so recorded charges are no use for checking icons. The currency is
        // not a parameter: the current one applies. A failed save ends only this helper, and the
        // caller goes on.
        ChargeManager::currrntKindType = type;
        Charges().SetKind(kind, "Kind_Food", true);
        Charges().SetDate(date);
        Charges().num = amount;
        ASSERT_TRUE(Charges().SaveChargeData());
    }

    // Shared with the recorder installed in SetUp(), which adds the events that Recorded() counts.
    std::shared_ptr<RecordingPlatformAnalytics::State> analytics{
        std::make_shared<RecordingPlatformAnalytics::State>()};
    // The sum of the reported values, not the number of reports: reports of 1 and 3 give 4.
    int chargeReports{0};
};

}  // namespace app::test
