/*
 * Tests how ConfigManager turns a JSON text into its tables and how its lookups across tables
 * answer. A typical test loads a document in which only the tables it names have rows, then reads
 * the static tables or the recorded log. A fatal fault shows as a load that returns false, a
 * milder one as a warning or a default value. The lookup tests mix matching rows with near misses,
 * so that the result shows which conditions count.
 */
#include <gtest/gtest.h>

#include "ConfigFixture.h"
#include "platform/core/Log.h"

using config_test::ConfigTest;
using config_test::Document;

namespace {

using LoadCase = std::pair<std::string_view, std::string_view>;

}  // namespace

// Loads two rows with the id 7, one without an id and one whose id is text. The list keeps all
// four, while a lookup by id finds the first of the two sevens. Members the row type does not know
// are skipped.
TEST_F(ConfigTest, RowsKeepDocumentOrderAndTheFirstRowOfAnIdWins) {
    ASSERT_TRUE(Load({
        {"DataAward", R"([{"id": 7, "name": "first", "itemNum": 3}, {"id": 7, "name": "second"},
                          {"name": "no id", "type": null, "unknown": [1, 2]}, {"id": "12", "itemID": 4.0, "name": 5}])"},
        {"DataYardAnimal", R"([{"id": 1, "washScale": 2}, {"id": 2, "washScale": "1.5"}])"},
    }));
    const auto& awards = ConfigManager::dataAwards;
    ASSERT_EQ(awards.datas.size(), 4u);
    EXPECT_EQ(awards.datas[1]->name, "second");
    EXPECT_EQ(awards.Get(7)->name, "first");
    EXPECT_EQ(awards.Get(7)->itemNum, 3);
    // A missing id reads as 0 and a null text as an empty one; neither fails the load, even in
    // strict mode.
    EXPECT_EQ(awards.datas[2]->id, 0);
    EXPECT_EQ(awards.datas[2]->type, "");
    // Values are converted between number and text: "12" becomes the id 12, 4.0 the integer 4, and
    // the number 5 the name "5".
    EXPECT_EQ(awards.Get(12)->itemID, 4);
    EXPECT_EQ(awards.Get(12)->name, "5");
    EXPECT_EQ(awards.Get(99), nullptr);
    // Four rows give three keys, as the second 7 adds none. The first key is 7 although 0 is among
    // them, so the keys stand in load order and are not sorted.
    EXPECT_EQ(awards.map.size(), 3u);
    EXPECT_EQ(awards.map.begin()->first, 7);
    EXPECT_EQ(ConfigManager::dataYardAnimals.Get(1)->washScale, 2.0f);
    EXPECT_EQ(ConfigManager::dataYardAnimals.Get(2)->washScale, 1.5f);
}

// Tables load in the order of kTableNames, where DataPetPack comes before DataStore and
// DataInventoryItem after it. A fault in DataStore therefore leaves new pet packs beside old
// inventory items: a failed load is not rolled back.
TEST_F(ConfigTest, FatalFaultsStopTheLoadAfterTheTablesBeforeThem) {
    struct Case {
        std::string_view store;  // the DataStore member ("" leaves it out)
        const char* logged;
    };
    // The last price is a whole number, but above 2147483647, the top of a 32-bit int, so it is
    // refused like text that is no number.
    const Case cases[] = {
        {"", "the table DataStore is missing"},
        {"null", "the table DataStore is null"},
        {R"({"id": 1})", "the table DataStore is an object, not a list of rows"},
        {"[1]", "row 0 of the table DataStore is not an object"},
        {R"([{"id": 1}, null])", "row 1 of the table DataStore is not an object"},
        {R"([{"id": "abc"}])", R"(DataStore field "id" is not an integer: abc)"},
        {R"([{"price": {}}])", R"(DataStore field "price" is not an integer: {})"},
        {R"([{"price": 3000000000}])", R"(DataStore field "price" is not an integer)"},
    };
    for (const auto& c : cases) {
        // This good load gives both neighbours a row with the id 1. Afterwards, finding pet pack 2
        // proves a replacement, and finding inventory item 1 proves that its table was not
        // touched.
        ASSERT_TRUE(Load({{"DataPetPack", R"([{"id": 1}])"}, {"DataInventoryItem", R"([{"id": 1}])"}}));
        platform::RecordingLog log;
        EXPECT_FALSE(Load({{"DataPetPack", R"([{"id": 2}])"}, {"DataStore", c.store}})) << c.logged;
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, c.logged)) << c.logged;
        EXPECT_NE(ConfigManager::dataPetPacks.Get(2), nullptr) << "the table before is replaced";
        EXPECT_NE(ConfigManager::dataInventoryItems.Get(1), nullptr) << "the table after is kept";
    }
}

// A number or a string in place of the rows costs one warning each and the load goes on, unlike
// null or an object, which stop it.
TEST_F(ConfigTest, AMemberThatIsAPlainValueGivesAnEmptyTable) {
    platform::RecordingLog log;
    ASSERT_TRUE(Load({{"DataGacha", "5"}, {"DataLogin", "\"rows\""}}));
    EXPECT_TRUE(ConfigManager::dataGachas.datas.empty());
    EXPECT_TRUE(ConfigManager::dataLogins.datas.empty());
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 2);
}

TEST_F(ConfigTest, DocumentsThatCannotBeReadFailAtTheStart) {
    // Each entry checks one message, so the cut-off text stands twice: once for the parser's
    // detail and once for the general message. That text has 20 characters, so the error lies at
    // column 21, just past its end. "[1, 2]" is valid JSON, but its top level is a list, not an
    // object.
    const std::pair<std::string, const char*> cases[] = {
        {"", "the configuration text is empty"},
        {"[1, 2]", "the configuration document could not be read"},
        {"{\"DataSystemKind\": [", "Invalid JSON: (1:21)"},
        {"{\"DataSystemKind\": [", "the configuration document could not be read"},
    };
    for (const auto& [text, logged] : cases) {
        platform::RecordingLog log;
        EXPECT_FALSE(ConfigManager::Instance().InitFromText(text)) << text;
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, logged)) << logged;
    }
    // A text the reader cannot make a document of fails the load in either mode, never throws.
    for (bool strict : {true, false}) {
        ConfigManager::strictParse = strict;
        for (const char* text : {"{]", "{\"DataSystemKind\": [{\"id\": 1}]]"}) {
            platform::RecordingLog log;
            EXPECT_FALSE(ConfigManager::Instance().InitFromText(text)) << text << " strict " << strict;
            EXPECT_TRUE(
                log.Contains(platform::LogLevel::Error, "the configuration document could not be read"));
        }
    }
    // The loop ends in lenient mode, so strict mode is set again for the rest of the test.
    ConfigManager::strictParse = true;

    // Init takes its text from the source set here, and nullopt means that there is none. The
    // second source returns a document, which shows that Init works again after the failure.
    // TearDown puts the default source back.
    ConfigManager::SetSource([] { return std::nullopt; });
    platform::RecordingLog log;
    EXPECT_FALSE(ConfigManager::Instance().Init());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, R"(the configuration asset "config" is missing)"));

    ConfigManager::SetSource([] { return Document({{"DataCurrency", R"([{"id": 3, "abbr": "JPY"}])"}}); });
    EXPECT_TRUE(ConfigManager::Instance().Init());
    EXPECT_EQ(ConfigManager::dataCurrencys.Get(3)->abbr, "JPY");
}

// The same text, with `tru` for a value, goes through both modes. Lenient mode reads the slip as
// null, hence the empty name, and still gets itemNum from later in that row.
TEST_F(ConfigTest, StrictParsingRefusesASyntaxSlipThatLenientParsingReadsAsNull) {
    const std::string text = Document({{"DataAward", R"([{"id": 1, "name": tru, "itemNum": 5}])"}});
    ConfigManager::strictParse = false;
    ASSERT_TRUE(ConfigManager::Instance().InitFromText(text));
    EXPECT_EQ(ConfigManager::dataAwards.Get(1)->name, "");
    EXPECT_EQ(ConfigManager::dataAwards.Get(1)->itemNum, 5);

    ConfigManager::strictParse = true;
    platform::RecordingLog log;
    EXPECT_FALSE(ConfigManager::Instance().InitFromText(text));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Invalid JSON: "));
}

// A load makes new row objects and does not write into the old ones. The shared pointer keeps the
// old row alive, so the holder goes on seeing "old" until it looks the row up again.
TEST_F(ConfigTest, RowsHeldAcrossALoadStayValid) {
    ASSERT_TRUE(Load({{"DataAward", R"([{"id": 1, "name": "old"}])"}}));
    std::shared_ptr<DataAward> held = ConfigManager::dataAwards.Get(1);
    ASSERT_TRUE(Load({{"DataAward", R"([{"id": 1, "name": "new"}])"}}));
    EXPECT_EQ(held->name, "old");
    EXPECT_EQ(ConfigManager::dataAwards.Get(1)->name, "new");
}

// Follows a yard thing or animal through its award to the store row that sells it. Thing 5 leads
// to award 12, since the type "Thing" of award 11 does not match, and to store row 2, whose award
// is exactly "12"; the list "12,13" in row 1 does not count. Thing 6 has award 13, found only in
// that list and as " 13" with a space, so it has no offer. Thing 8 has an award with the id 0,
// which gives none, and thing 7 has no row.
TEST_F(ConfigTest, StoreOffersOfYardThingsAndAnimals) {
    ASSERT_TRUE(Load({
        {"DataYardItem", R"([{"id": 5}, {"id": 6}, {"id": 8}])"},
        {"DataYardAnimal", R"([{"id": 5}, {"id": 9}])"},
        {"DataAward", R"([{"id": 11, "type": "Thing", "itemID": 5}, {"id": 12, "type": "thing", "itemID": 5},
                          {"id": 13, "type": "thing", "itemID": 6}, {"id": 0, "type": "thing", "itemID": 8},
                          {"id": 20, "type": "animal", "itemID": 5}, {"id": 21, "type": "animal", "itemID": 9}])"},
        {"DataStore", R"([{"id": 1, "award": "12,13"}, {"id": 2, "award": "12"}, {"id": 3, "award": " 13"},
                          {"id": 4, "award": "20"}, {"id": 5, "award": "0"}])"},
    }));
    struct Case {
        int thing;
        int offer;  // 0: none
    };
    for (const Case c : {Case{5, 2}, Case{6, 0}, Case{8, 0}, Case{7, 0}}) {
        auto offer = ConfigManager::GetStoreitemFromYardItem(c.thing);
        EXPECT_EQ(offer ? offer->id : 0, c.offer) << c.thing;
    }
    // The id 5 belongs to a thing and to an animal; the award's type keeps them apart and leads
    // here to award 20 and store row 4. Animal 9 has an award that no store row sells.
    EXPECT_EQ(ConfigManager::GetStoreAnimalFromYardAnimal(5)->id, 4);
    EXPECT_EQ(ConfigManager::GetStoreAnimalFromYardAnimal(9), nullptr);
    EXPECT_EQ(ConfigManager::GetStoreAnimalFromYardAnimal(6), nullptr);  // the thing 6 is no animal
}

// Event 1 has a month 13 and is passed over, though its closing time lies after all the moments
// tried. Event 3 gives dates without a time, which count from midnight.
TEST_F(ConfigTest, TheTimedEventOpenNowExcludesItsBoundaries) {
    ASSERT_TRUE(Load({{"DataTimeEvent", R"([
        {"id": 1, "startTime": "2026-13-01 00:00:00", "closeTime": "2027-01-01 00:00:00"},
        {"id": 2, "startTime": "2026-05-01 00:00:00", "endTime": "2026-05-08 00:00:00", "closeTime": "2026-05-10 00:00:00"},
        {"id": 3, "startTime": "2026-05-09", "closeTime": "2026-06-01"}])"}}));
    using platform::DateTime;
    struct Case {
        DateTime now;
        int event;  // 0: none
    };
    // On May 9 at noon events 2 and 3 are both open and the earlier row wins; event 2 is past its
    // endTime by then, so closeTime is what ends it. At the exact start or close an event is not
    // open: midnight of May 1 gives none, one second later gives 2, and midnight of May 10 already
    // gives 3.
    const Case cases[] = {
        {DateTime::Make(2026, 5, 1), 0},     {DateTime::Make(2026, 5, 1, 0, 0, 1), 2},
        {DateTime::Make(2026, 5, 9, 12), 2}, {DateTime::Make(2026, 5, 10), 3},
        {DateTime::Make(2026, 6, 1), 0},
    };
    for (const auto& c : cases) {
        platform::Clock::Set(c.now);
        auto event = ConfigManager::GetTimeEventByTime();
        EXPECT_EQ(event ? event->id : 0, c.event) << c.now.ToString();
    }
}

// Rows 1, 2, 4 and 6 belong to event 3 and have a tag as their award. Row 5 leads to a tape, row 3
// belongs to another event, and row 7 names an award that does not exist, so all three drop out.
TEST_F(ConfigTest, GachaListOfAnEventIsRarestFirst) {
    ASSERT_TRUE(Load({
        {"DataAward", R"([{"id": 1, "type": "tag"}, {"id": 2, "type": "tape"}])"},
        {"DataGacha", R"([{"id": 1, "eventType": 3, "rare": "N", "awardID": 1},
                          {"id": 2, "eventType": 3, "rare": "SSR", "awardID": 1},
                          {"id": 3, "eventType": 0, "rare": "SSR", "awardID": 1},
                          {"id": 4, "eventType": 3, "rare": "R", "awardID": 1},
                          {"id": 5, "eventType": 3, "rare": "SR", "awardID": 2},
                          {"id": 6, "eventType": 3, "rare": "SR", "awardID": 1},
                          {"id": 7, "eventType": 3, "rare": "SSR", "awardID": 99}])"},
    }));
    std::vector<int> ids;
    for (const auto& row : ConfigManager::GetGachaListByEventType(3, "tag")) ids.push_back(row->id);
    // SSR comes first, then SR; the N and R rows follow in document order, which is why 1 stands
    // before 4.
    EXPECT_EQ(ids, (std::vector<int>{2, 6, 1, 4}));
    // Row 3 is the only one with event type 0, and its award is a tag, so asking for tapes finds
    // nothing.
    EXPECT_TRUE(ConfigManager::GetGachaListByEventType(0, "tape").empty());
}
