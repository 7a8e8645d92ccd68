/*
 * Exercises the charge store together with its JSON file: building defaults, saving, loading,
 * repairing and setting a damaged file aside. Changes go through Charges() or directly through the
 * store, and Store() shows the result in memory. Calling Init again reloads from disk, which is
 * how the tests tell what was really written from what was merely changed in memory. PutStore
 * plants a file before Init to stand for one left by an earlier run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "ChargeFixture.h"
#include "accountbook/UserChargeData.h"
#include "data/StoreJson.h"
#include "platform/core/Clock.h"

using platform::DateTime;
using platform::DateTimeKind;

namespace {

class UserChargeDataTest : public app::test::ChargeFixture {
protected:
    // Ids in list order, not sorted, because the next id is derived from the last listed book.
    std::vector<int> BookIds() {
        std::vector<int> ids;
        for (const auto& book : Store().AccountBookDatas) ids.push_back(book->id);
        return ids;
    }
    // Whether `change` wrote the store.
    template <class F>
    bool Writes(F change) {
        // The file is removed first, so its presence afterwards can only come from the change. The
        // store in memory is left alone and carries on from one check to the next.
        RemoveStore();
        change();
        return StoreWritten();
    }
};

// The language chooses both the name of the first book and its current currency. The current
// currency is moved to the end of the list: "en" pairs with 4, which turns {5, 4, 3, 2, 1} into
// {5, 3, 2, 1, 4}.
TEST_F(UserChargeDataTest, FirstRunBuildsTheDefaultsInTheLanguageOfTheRun) {
    struct Case {
        const char* code;
        const char* bookName;
        std::vector<int> currencies;  // ids; the last is current
    } cases[] = {
        {"zh", "日常账本", {5, 4, 3, 2, 1}},     {"zh-TW", "日常帳本", {5, 4, 3, 1, 2}},
        {"jp", "毎日の家計簿", {5, 4, 2, 1, 3}}, {"en", "My Account Book", {5, 3, 2, 1, 4}},
        {"ja", "毎日の家計簿", {5, 4, 3, 2, 1}},  // pairs with no currency: the first row is current
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Without this the second case would load the file of the first and keep its language.
        RemoveStore();
        Lang::SetLangCode(c.code);
        Charges().Init();
        ASSERT_EQ(Store().AccountBookDatas.size(), 1u);
        const auto& book = *Store().AccountBookDatas[0];
        EXPECT_EQ(book.id, 0);
        EXPECT_EQ(book.name, c.bookName);
        EXPECT_EQ(book.iconID, 1);
        EXPECT_EQ(book.property, 0);
        EXPECT_EQ(Store().AccountBookID, 0);
        EXPECT_EQ(Store().UserCurrency, c.currencies);
        EXPECT_EQ(Store().CustomPassword, "");
        EXPECT_TRUE(Store().ChargeDatas.empty());
        EXPECT_TRUE(Store().UserWallets.empty());

        // System kinds in table order within their direction, indexed from 0.
        auto kinds = [](const auto& list) {
            // Checks what the system kinds have in common and returns (id, index) pairs, so one
            // comparison covers both order and numbering.
            std::vector<std::pair<int, int>> out;
            for (const auto& k : list) {
                EXPECT_TRUE(k->isSystem);
                EXPECT_EQ(k->iconID, k->id);
                out.emplace_back(k->id, k->index);
            }
            return out;
        };
        EXPECT_EQ(kinds(Store().UserExpenseKinds),
                  (std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {3, 2}}));
        // Indexes count separately for each direction, so income starts at 0 again although its
        // ids start at 101.
        EXPECT_EQ(kinds(Store().UserIncomeKinds), (std::vector<std::pair<int, int>>{{101, 0}, {102, 1}}));
        EXPECT_EQ(Store().UserExpenseKinds[0]->kindName, "abook_kind_food");

        // What was built is what the file holds.
        UserChargeData read;
        ASSERT_TRUE(StoreJson::Read(*StoreText(), read));
        // Comparing the written forms covers each field the writer puts out, including those not
        // checked above.
        EXPECT_EQ(StoreJson::Write(read), StoreJson::Write(Store()));
    }
}

TEST_F(UserChargeDataTest, TheFileNamesEveryFieldInOrderWithDateKindsAndShortestFloats) {
    Charges().Init();
    Charges().SetKind("abook_kind_food", "Kind_Food", true);
    // num and note belong to the entry being prepared. SaveChargeData copies them into a record,
    // and the current direction decides whether num lands in expense or income while the other
    // stays 0.
    Charges().num = 3.3f;
    Charges().note = "lunch";
    ASSERT_TRUE(Charges().SaveChargeData());  // dated by the clock: local, with its offset
    Charges().SetDate(DateTime::Make(2026, 5, 3));
    Charges().note = std::nullopt;
    // Only the direction changes here; the second record goes to income on account of this line.
    ChargeManager::currrntKindType = KindType::Income;
    Charges().num = 0.1f;
    ASSERT_TRUE(Charges().SaveChargeData());  // a picked day: no offset
    Charges().CreateWallet(2, "Cash", 12.5f);

    std::string text = *StoreText();
    auto at = [&](const char* fragment) { return text.find(fragment); };
    // "2026-12-27T10:00:00" is 19 characters long, so what follows is the offset. Taking it from
    // the clock keeps the test independent of the machine's time zone.
    std::string offset = StoreDateTime::Format(platform::Clock::Now()).substr(19);
    // An empty offset would make the search below unable to tell a local date from one without an
    // offset.
    ASSERT_FALSE(offset.empty());
    EXPECT_NE(at(("\"date\":\"2026-12-27T10:00:00" + offset + "\"").c_str()), std::string::npos) << text;
    EXPECT_NE(at(R"("date":"2026-05-03T00:00:00","expense":0.0,"income":0.1,"note":null,"currency":1)"),
              std::string::npos)
        << text;
    EXPECT_NE(
        at(R"({"bookID":0,"kind":"abook_kind_food","kindIcon":"Kind_Food","kindIsSystem":true,"date":)"),
        std::string::npos);
    EXPECT_NE(at(R"("expense":3.3,"income":0.0,"note":"lunch","currency":1})"), std::string::npos) << text;
    EXPECT_NE(at(R"({"id":0,"name":"日常账本","iconID":1,"property":0})"), std::string::npos);
    EXPECT_NE(at(R"("accountbookId":0,"icon":2,"name":"Cash","num":12.5})"), std::string::npos);
    EXPECT_NE(at(R"({"id":1,"kindName":"abook_kind_food","iconID":1,"isSystem":true,"index":0})"),
              std::string::npos);
    const char* order[] = {"\"ChargeDatas\"", "\"AccountBookDatas\"", "\"AccountBookID\"",
                           "\"WalletID\"",    "\"UserExpenseKinds\"", "\"UserIncomeKinds\"",
                           "\"UserWallets\"", "\"UserCurrency\"",     "\"CustomPassword\""};
    // Each key must first appear before the key that follows it in the list, which fixes the order
    // of the top-level fields.
    for (size_t i = 1; i < std::size(order); ++i) EXPECT_LT(at(order[i - 1]), at(order[i])) << order[i];

    // Read back: the amounts are the same floats, the dates keep their kinds.
    Charges().Init();
    ASSERT_EQ(Store().ChargeDatas.size(), 2u);
    // The shortest text "3.3" reads back to the very same float, so exact equality is right here.
    EXPECT_EQ(Store().ChargeDatas[0]->expense, 3.3f);
    // The kind of a date is recovered from the text alone: with an offset it is Local, without one
    // it is Unspecified.
    EXPECT_EQ(Store().ChargeDatas[0]->date.kind, DateTimeKind::Local);
    EXPECT_EQ(Store().ChargeDatas[1]->income, 0.1f);
    EXPECT_EQ(Store().ChargeDatas[1]->date.kind, DateTimeKind::Unspecified);
    EXPECT_FALSE(Store().ChargeDatas[1]->note.has_value());
}

// Some calls write even when they change nothing, others write only after a real change, and
// SetKindIndex leaves the writing to its caller.
TEST_F(UserChargeDataTest, OnlyTheMutatorsThatSaySoWrite) {
    Charges().Init();
    auto& store = Store();
    // Neither object was ever added to the store, so no list can contain them.
    auto stranger = std::make_shared<KindItemData>();
    auto wallet = std::make_shared<WalletData>();
    EXPECT_TRUE(Writes([&] { store.UpdateAccountBookData(42, "none", 1, 0); }));  // unknown id: still written
    EXPECT_TRUE(Writes([&] { store.DeleteWallet(wallet); }));                     // absent: still written
    EXPECT_FALSE(Writes([&] { store.DeleteKind(stranger, KindType::Expense); }));
    EXPECT_FALSE(
        Writes([&] { store.DeleteKind(store.UserIncomeKinds[0], KindType::Expense); }));  // other list
    EXPECT_FALSE(Writes([&] { Charges().SetKindIndex(store.UserExpenseKinds[0], 7); }));
    // The id is already listed, and adding it again neither duplicates it nor moves it to the end,
    // so the current currency stays 1.
    EXPECT_TRUE(Writes([&] { store.AddCueerncy(3, 0); }));  // already there: unchanged, still written
    EXPECT_EQ(store.UserCurrency, (std::vector<int>{5, 4, 3, 2, 1}));
    EXPECT_TRUE(Writes([&] { store.DeleteKind(store.UserIncomeKinds[0], KindType::Income); }));
    EXPECT_EQ(store.UserIncomeKinds.size(), 1u);
    // Records are the same objects, not equal values.
    auto copy = std::make_shared<KindItemData>(*store.UserExpenseKinds[0]);
    // The copy has equal fields but is another object, so the lookup finds nothing and the three
    // expense kinds remain.
    store.DeleteKind(copy, KindType::Expense);
    EXPECT_EQ(store.UserExpenseKinds.size(), 3u);
}

TEST_F(UserChargeDataTest, ANewBookTakesTheLastListedIdPlusOneAndADeletedBookTakesItsRecordsAlong) {
    Charges().Init();
    Charges().AddAccountBook("Trip", 2, 0);
    Charges().AddAccountBook("Home", 3, 0);
    EXPECT_EQ(BookIds(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Store().AccountBookID, 2);  // a new book is selected

    // This removes book 1 from the middle. The next id comes from the last listed book, 2 + 1 = 3,
    // and the gap at 1 is not filled.
    Charges().DeleteAccountBook(Store().AccountBookDatas[1]);
    Charges().AddAccountBook("Car", 1, 0);
    EXPECT_EQ(BookIds(), (std::vector<int>{0, 2, 3}));

    // Book 3 gets a charge and a wallet, is deleted, and a new book 3 starts empty.
    Record(KindType::Expense, 9, DateTime::Make(2026, 12, 1));
    Charges().CreateWallet(0, "Card", 100);
    // A charge in book 0 shows that deleting book 3 removes no more than its own records.
    Charges().SelectAccountBook(0);
    Record(KindType::Expense, 1, DateTime::Make(2026, 12, 1));
    Charges().DeleteAccountBook(Store().AccountBookDatas.back());
    EXPECT_EQ(Store().AccountBookID, 0);  // the first book is selected
    // The last listed book is 2 again, so id 3 is handed out a second time. Records left behind
    // under that id would turn up in the new book.
    Charges().AddAccountBook("Car again", 1, 0);
    EXPECT_EQ(BookIds(), (std::vector<int>{0, 2, 3}));
    EXPECT_TRUE(Charges().GetMonthChargeData(3, DateTime::Make(2026, 12, 1)).empty());
    EXPECT_TRUE(Charges().GetWalletsByAccountId(3).empty());
    EXPECT_EQ(Charges().GetMonthChargeData(0, DateTime::Make(2026, 12, 1)).size(), 1u);
    // The removal reached the file in the same write.
    Charges().Init();
    // Loaded from disk, the one remaining charge is that of book 0.
    EXPECT_EQ(Store().ChargeDatas.size(), 1u);
    EXPECT_TRUE(Store().UserWallets.empty());
}

TEST_F(UserChargeDataTest, AtTheLargestIdANewBookTakesTheSmallestUnusedOne) {
    // Adding one to this id would overflow int, so the usual rule cannot apply after it.
    constexpr int kLargest = std::numeric_limits<int>::max();
    struct Case {
        std::vector<int> listed;
        // With {3, 0, 1, largest} the smallest unused id is 2, whatever the order of the list. One
        // below the largest, the usual rule still works and yields the largest id itself.
        int next;
    } cases[] = {{{0, kLargest}, 1}, {{3, 0, 1, kLargest}, 2}, {{0, kLargest - 1}, kLargest}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.listed));
        std::string books;
        for (int id : c.listed)
            books += (books.empty() ? "" : ",") + std::string(R"({"id":)") + std::to_string(id) +
                     R"(,"name":"B","iconID":1,"property":0})";
        // The books are written by hand because the usual way of adding them could not reach these
        // ids.
        PutStore(R"({"AccountBookDatas":[)" + books + R"(],"UserCurrency":[1]})");
        Charges().Init();
        Charges().AddAccountBook("Next", 1, 0);
        EXPECT_EQ(BookIds().back(), c.next);
    }
}

TEST_F(UserChargeDataTest, PinsAreStoredSaltedAndHashedAndALegacyClearPinIsRewrittenOnLoad) {
    Charges().Init();
    EXPECT_FALSE(Charges().MatchPassword(""));  // no PIN matches nothing
    EXPECT_FALSE(Charges().MatchPassword("123456"));

    Charges().SetPassword("a1b2c3");
    EXPECT_TRUE(ChargeManager::PasswordInputted);
    // A copy, so that it can be compared with the value stored after the PIN is set again.
    std::string stored = Charges().Password();
    // rfind with position 0 looks at the start only, which makes this a test for the prefix.
    EXPECT_EQ(stored.rfind("pbkdf2-sha256$", 0), 0u);
    EXPECT_NE(stored.size(), 6u);
    EXPECT_EQ(StoreText()->find("a1b2c3"), std::string::npos);
    EXPECT_TRUE(Charges().MatchPassword("a1b2c3"));
    // The PIN is compared as typed: a trailing space or another letter case makes it a different
    // one.
    EXPECT_FALSE(Charges().MatchPassword("a1b2c3 "));
    EXPECT_FALSE(Charges().MatchPassword("A1B2C3"));
    Charges().SetPassword("a1b2c3");
    // The same PIN gives another stored text because of the new salt, so stored texts cannot be
    // compared to check a PIN.
    EXPECT_NE(Charges().Password(), stored);  // a fresh salt each time

    // A store from an earlier version holds the six characters themselves.
    struct Case {
        // Length is counted in code points: "密码1234" has six, though it takes 3 + 3 + 4 = 10 bytes
        // in UTF-8.
        const char* pin;  // as stored, or nullptr for null
        const char* typed;
        bool match;
    } legacy[] = {
        {"密码1234", "密码1234", true},  // six code points, more bytes
        {"654321", "654321", true},     {"654321", "65432", false},
        {"654321", "654321 ", false},   {"", "", false},
        {nullptr, "", false},
    };
    for (const auto& c : legacy) {
        // A null pointer becomes the JSON word null without quotes, which differs from an empty
        // string in the file.
        std::string field = c.pin ? "\"" + std::string(c.pin) + "\"" : "null";
        SCOPED_TRACE(field);
        PutStore(R"({"AccountBookDatas":[{"id":0,"name":"A","iconID":1,"property":1}],"UserCurrency":[1],)"
                 R"("CustomPassword":)" +
                 field + "}");
        Charges().Init();  // the clear form is gone from the file without any further write
        EXPECT_EQ(Charges().MatchPassword(c.typed), c.match);
        std::string written = Charges().Password();
        // The pointer is tested before its first character is read, since one case has no PIN at
        // all.
        if (c.pin && *c.pin) {
            EXPECT_EQ(written.rfind("pbkdf2-sha256$", 0), 0u);
            EXPECT_EQ(StoreText()->find(c.pin), std::string::npos);
            EXPECT_TRUE(Charges().MatchPassword(c.pin));  // still the same PIN, now hashed
        } else {
            // Null and empty both load as an empty string, meaning no PIN, and are not hashed.
            EXPECT_EQ(written, "");
        }
    }
}

// Loading must end with at least one book, a current id that is in the list and a usable currency
// list. Book 5 is missing from {4, 6}, so the first one, 4, becomes current. {1, 9} is kept whole
// as it holds a known id, while {77, 88} holds none and is replaced by the defaults.
TEST_F(UserChargeDataTest, ALoadedStoreIsRepairedWhereTheScreensNeedIt) {
    struct Case {
        const char* text;
        std::vector<int> books;
        int current;
        std::vector<int> currencies;
    } cases[] = {
        {R"({"AccountBookDatas":[],"UserCurrency":[2]})", {0}, 0, {2}},
        {R"({"AccountBookDatas":null,"AccountBookID":3})", {0}, 0, {5, 4, 3, 2, 1}},
        {R"({"AccountBookDatas":[{"id":4},{"id":6}],"AccountBookID":5,"UserCurrency":[1,9]})",
         {4, 6},
         4,
         {1, 9}},
        {R"({"AccountBookDatas":[{"id":0},null],"UserCurrency":[77,88]})", {0}, 0, {5, 4, 3, 2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        PutStore(c.text);
        Charges().Init();
        EXPECT_EQ(BookIds(), c.books);
        EXPECT_EQ(Store().AccountBookID, c.current);
        EXPECT_EQ(Store().UserCurrency, c.currencies);
        // The current book can be looked up after a load, even when the file listed no books or
        // null.
        ASSERT_NE(ChargeManager::CurrentAccountBook(), nullptr);
        // The repair is on disk.
        UserChargeData read;
        // Nothing has changed the store since Init, so the corrected id in the file was written by
        // the load itself.
        ASSERT_TRUE(StoreJson::Read(*StoreText(), read));
        EXPECT_EQ(read.AccountBookID, c.current);
    }
    // This is the last case of the loop, whose book has an id but no name; the default name is not
    // filled in for it.
    EXPECT_EQ(Store().AccountBookDatas[0]->name, "");  // a book the file has keeps its name
    PutStore(R"({"AccountBookDatas":[]})");
    Charges().Init();
    // A book the load has to create does get the default name.
    EXPECT_EQ(Store().AccountBookDatas[0]->name, "日常账本");
}

TEST_F(UserChargeDataTest, ADamagedStoreIsSetAsideAndTheDefaultsStartBesideIt) {
    // The JSON itself is well formed, but bookID holds text where a number belongs, and that is
    // enough to reject the whole file.
    const std::string damaged = R"({"ChargeDatas":[{"bookID":"zero"}])";
    PutStore(damaged);
    Charges().Init();
    EXPECT_EQ(Store().AccountBookDatas.size(), 1u);
    // The set-aside file lies in the store's own directory under the old name with an added
    // suffix, so it is searched for by prefix.
    std::vector<std::string> aside;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(StorePath()).parent_path()))
        if (entry.path().filename().string().rfind("ChargeData.json.bad-", 0) == 0)
            aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1u);
    // The content must be kept exactly, because the new defaults take the place of the original
    // file.
    EXPECT_EQ(platform::AtomicFile::Read(aside[0]), damaged);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "ChargeData.json"));
}

}  // namespace
