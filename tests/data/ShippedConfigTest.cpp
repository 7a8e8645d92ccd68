/*
 * Checks the shipped config document by loading it through ConfigManager and walking the tables it
 * fills. The fixture loads the document before each test and accepts no log output, so each test
 * starts from filled tables. The tests then look at the form of the document, the lists packed
 * into text fields, the ids that rows use to point at one another, the rows the program counts on,
 * and the rarity in picture names. The last one compares the derived name list with the file
 * beside the document and can rewrite that file on request.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <numeric>
#include <set>
#include <sstream>

#include "ConfigFixture.h"
#include "ConfigNames.h"
#include "data/ConfigText.h"
#include "data/FJSON.h"
#include "data/ItemRarity.h"
#include "framework/ResourcesManager.h"
#include "platform/core/Log.h"

namespace {

using platform::DateTime;
using CM = ConfigManager;

const std::string kDocumentPath = std::string(APP_ASSET_DIR) + "/config/config.json";
const std::string kNamesPath = std::string(APP_ASSET_DIR) + "/config/config_names.json";

// The progress kinds achievements and timed-event tasks count by.
const std::set<std::string> kProgressTypes = {
    "charge",    "notepad", "share",     "petUnlock",    "buildingUnlock", "yardUnlock",
    "tags",      "tape",    "noteCover", "noteTemplate", "chargeCover",    "petInteractive",
    "petReward", "login",   "gacha",     "achievement",  "social",
};
// Compared exactly and by case with the rare column of the card-draw rows; the event pool check
// also expects each of these to be present.
const std::set<std::string> kRarities = {"N", "R", "SR", "SSR"};

// Binary mode keeps line ends as they are, which the byte-for-byte comparison of the names list
// needs. A file that cannot be opened gives an empty text, which SetUp rejects.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The tables have different types, so f has to be generic. The list is kept by hand: its 27 tables
// equal the count the first test expects in the document, and a new table goes unchecked until it
// is added here.
template <class F>
void ForEachTable(F f) {
    f(CM::dataSystemKinds), f(CM::dataCreateKinds), f(CM::dataCurrencys), f(CM::dataBookCovers),
        f(CM::dataNotes);
    f(CM::dataNoteBgs), f(CM::dataTextColors), f(CM::dataLineItems), f(CM::dataTapeItems),
        f(CM::dataPenItems);
    f(CM::dataAccountCovers), f(CM::dataTagItems), f(CM::dataAchievements), f(CM::dataPhotoFrames);
    f(CM::dataPhotoShapes), f(CM::dataPhotoFilters), f(CM::dataYardScenes), f(CM::dataYardItems);
    f(CM::dataYardAnimals), f(CM::dataAwards), f(CM::dataGachas), f(CM::dataPetPacks), f(CM::dataStores);
    f(CM::dataInventoryItems), f(CM::dataLogins), f(CM::dataTimeEvents), f(CM::dataTimeEventItems);
}

// Lists that must parse; a failure is reported with the row it came from.
std::vector<int> Ints(const std::string& text, const std::string& where) {
    auto values = ConfigText::ParseIntList(text);
    EXPECT_TRUE(values.has_value()) << where << ": " << text;
    // An empty list in place of a failed one lets the test go on and report the remaining rows
    // too.
    return values.value_or(std::vector<int>{});
}

std::vector<float> Fractions(const std::string& text, const std::string& where) {
    auto values = ConfigText::ParseFractionList(text);
    EXPECT_TRUE(values.has_value()) << where << ": " << text;
    return values.value_or(std::vector<float>{});
}

std::string Where(const char* table, int id) {
    return std::string(table) + " " + std::to_string(id);
}

// Whether the table an award kind names holds the award's item.
bool ItemExists(const DataAward& award) {
    int id = award.itemID;
    switch (award.Type()) {
        case AwardType::coin:
        // Coins and tickets are plain amounts, so there is no item row to look for.
        case AwardType::ticket:
            return true;
        case AwardType::chargeCover:
            return CM::dataAccountCovers.Get(id) != nullptr;
        case AwardType::photoFrame:
            return CM::dataPhotoFrames.Get(id) != nullptr;
        case AwardType::animal:
            return CM::dataYardAnimals.Get(id) != nullptr;
        case AwardType::thing:
            return CM::dataYardItems.Get(id) != nullptr;
        case AwardType::yard:
            return CM::dataYardScenes.Get(id) != nullptr;
        case AwardType::tag:
            return CM::dataTagItems.Get(id) != nullptr;
        case AwardType::tape:
            return CM::dataTapeItems.Get(id) != nullptr;
        case AwardType::Shape:
            return CM::dataPhotoShapes.Get(id) != nullptr;
        case AwardType::noteCover:
            return CM::dataBookCovers.Get(id) != nullptr;
        case AwardType::noteBG:
            return CM::dataNoteBgs.Get(id) != nullptr;
        case AwardType::line:
            return CM::dataLineItems.Get(id) != nullptr;
        case AwardType::pen:
            return CM::dataPenItems.Get(id) != nullptr;
        case AwardType::template_:
            return CM::dataNotes.Get(id) != nullptr;
        // Inventory goods have no AwardType of their own and are told apart by the type text. Any
        // other text that ends up here is an unknown kind and fails.
        case AwardType::UnKnown:
            return award.type == kAwardTypeInventory && CM::dataInventoryItems.Get(id) != nullptr;
    }
    // Reached by a kind without a case above, so a new AwardType fails the test until its table is
    // named here.
    return false;
}

class ShippedConfigTest : public config_test::ConfigTest {
protected:
    void SetUp() override {
        ConfigTest::SetUp();
        text = ReadFile(kDocumentPath);
        ASSERT_FALSE(text.empty()) << kDocumentPath;
        // The log has to exist before the load to catch what the load reports. A failure here also
        // keeps the test body from running on half-filled tables.
        platform::RecordingLog log;
        ASSERT_TRUE(CM::Instance().InitFromText(text));
        // The message is built only when the assertion fails, so the first line is read only when
        // there is one.
        ASSERT_EQ(log.lines().size(), 0u) << log.lines()[0].text;
    }

    // A text that is no id and an id without a row both give null after reporting a failure. A
    // caller that uses the award has to check for null; one that only wants the check can ignore
    // the result.
    std::shared_ptr<DataAward> Award(const std::string& idText, const std::string& where) {
        auto id = ConfigText::ParseId(idText);
        auto award = id ? CM::dataAwards.Get(*id) : nullptr;
        EXPECT_NE(award, nullptr) << where << ": award " << idText;
        return award;
    }

    std::string text;
};

}  // namespace

TEST_F(ShippedConfigTest, ParsesStrictlyWithEveryTableAndUniqueIds) {
    std::string error;
    auto root = FJSON::Deserialize(text, false, &error);
    ASSERT_NE(root, nullptr) << error;
    // Looking tables up by name shows only a missing one; the count also shows one too many.
    EXPECT_EQ(root->count(), 27);
    for (std::string_view name : config_test::kTableNames) {
        auto table = root->Get(name);
        ASSERT_NE(table, nullptr) << name;
        EXPECT_TRUE(table->isList()) << name;
        EXPECT_GT(table->count(), 0) << name;
    }
    ForEachTable([](const auto& table) {
        using Row = typename std::decay_t<decltype(table)>::RowPtr::element_type;
        // The rows are held both as a list and by id, so ids 1, 2, 2 give three rows but two map
        // entries.
        EXPECT_EQ(table.datas.size(), table.map.size()) << Row::kTableName << " repeats an id";
        EXPECT_FALSE(table.map.ContainsKey(0)) << Row::kTableName << " has a row without an id";
    });
}

TEST_F(ShippedConfigTest, TextListsParseAndParallelListsMatch) {
    for (const auto& scene : CM::dataYardScenes.datas) {
        for (int id : Ints(scene->item, Where("DataYardScene", scene->id)))
            EXPECT_NE(CM::dataYardItems.Get(id), nullptr);
        for (int id : Ints(scene->animal, Where("DataYardScene", scene->id))) {
            EXPECT_NE(CM::dataYardAnimals.Get(id), nullptr);
        }
    }
    for (const auto& animal : CM::dataYardAnimals.datas) {
        std::string where = Where("DataYardAnimal", animal->id);
        // Times and rates are parallel lists: the rate at an index belongs to the time at that
        // index, so their lengths have to agree.
        auto times = DataYardAnimals::GetOutTimes(*animal);
        auto rates = Fractions(animal->outRate, where);
        EXPECT_FALSE(times.empty()) << where;
        EXPECT_EQ(times.size(), rates.size()) << where;
        for (const auto& time : times) {
            auto at = ConfigText::ParseTimeOfDay(time);
            ASSERT_TRUE(at) << where;
            // Being readable as a time is not enough: 23:59 passes, while an hour of 24 or a
            // minute of 60 fails.
            EXPECT_TRUE(at->hour >= 0 && at->hour < 24 && at->minute >= 0 && at->minute < 60)
                << where << " " << time;
        }
        // Each rate is bounded by itself; their sum may exceed 1, unlike that of the box rates
        // below.
        for (float rate : rates) EXPECT_TRUE(rate >= 0 && rate <= 1) << where;
        auto range = ConfigText::ParseRange(animal->duration);
        ASSERT_TRUE(range) << where;
        // Equal ends are allowed. With the lower end above 0, the upper one is too.
        EXPECT_LE(range->first, range->second) << where;
        EXPECT_GT(range->first, 0) << where;

        auto boxes = Ints(animal->award, where);
        auto boxRates = Fractions(animal->awardRate, where);
        EXPECT_FALSE(boxes.empty()) << where;
        EXPECT_EQ(boxes.size(), boxRates.size()) << where;
        // The slack takes up float rounding: ten rates of 0.1f add up to slightly more than 1. A
        // sum below 1 passes.
        EXPECT_LE(std::accumulate(boxRates.begin(), boxRates.end(), 0.0f), 1.0f + 1e-6f) << where;
        for (int box : boxes) EXPECT_NE(CM::dataPetPacks.Get(box), nullptr) << where << " box " << box;
        auto love = ConfigText::ParseId(animal->loveAward);
        ASSERT_TRUE(love) << where;
        EXPECT_NE(CM::dataPetPacks.Get(*love), nullptr) << where;
        EXPECT_NE(CM::dataInventoryItems.Get(animal->washItem), nullptr) << where;
        EXPECT_GT(animal->washScale, 0) << where;
        // An empty table name means the animal has no precondition. Otherwise things are the only
        // kind accepted, and the id has to be one of theirs.
        if (!animal->preUnlockTable.empty()) {
            EXPECT_EQ(animal->preUnlockTable, DataYardAnimals::kPreUnlockThing) << where;
            EXPECT_NE(CM::dataYardItems.Get(animal->preUnlockID), nullptr) << where;
        }
    }
    for (const auto& box : CM::dataPetPacks.datas) {
        for (int id : Ints(box->awards, Where("DataPetPack", box->id))) {
            EXPECT_NE(CM::dataAwards.Get(id), nullptr) << "DataPetPack " << box->id;
            // The box's coins and tickets already go out under these ids.
            EXPECT_TRUE(id != DataAward::kCoinId && id != DataAward::kTicketId) << "DataPetPack " << box->id;
        }
    }
    for (const auto& event : CM::dataTimeEvents.datas) {
        std::string where = Where("DataTimeEvent", event->id);
        // The three lists are read side by side: the count at an index goes with the reward and
        // the reward amount at the same index. Equal neighbours pass the sort check, so 5,5,10 is
        // accepted and 10,5 is not.
        auto counts = Ints(event->achieveCount, where);
        auto rewards = Ints(event->reward, where);
        auto rewardCounts = Ints(event->rewardCount, where);
        EXPECT_FALSE(counts.empty()) << where;
        EXPECT_EQ(counts.size(), rewards.size()) << where;
        EXPECT_EQ(counts.size(), rewardCounts.size()) << where;
        EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end())) << where;
        for (int id : rewards) EXPECT_NE(CM::dataAwards.Get(id), nullptr) << where;
        for (const std::string* time : {&event->startTime, &event->endTime, &event->closeTime}) {
            // Ten characters of date, a space and eight of time make 19, so a month or hour
            // without its leading zero is caught by length even if it parses.
            EXPECT_EQ(time->size(), 19u) << where << " wants yyyy-MM-dd HH:mm:ss: " << *time;
            EXPECT_TRUE(ConfigText::ParseDateTime(*time)) << where;
        }
        // An event has to last some time, but it may close at the very moment it ends.
        EXPECT_TRUE(*event->StartTime() < *event->EndTime() && *event->EndTime() <= *event->CloseTime())
            << where;
    }
}

TEST_F(ShippedConfigTest, EveryReferencedIdExists) {
    for (const auto& award : CM::dataAwards.datas) {
        EXPECT_TRUE(ItemExists(*award)) << Where("DataAward", award->id) << " (" << award->type << ")";
    }
    for (const auto& row : CM::dataGachas.datas) {
        std::string where = Where("DataGacha", row->id);
        EXPECT_NE(CM::dataAwards.Get(row->awardID), nullptr) << where;
        // Event type 0 marks the common pool, which belongs to no event.
        EXPECT_TRUE(row->eventType == 0 || CM::dataTimeEvents.Get(row->eventType)) << where;
        EXPECT_TRUE(kRarities.count(row->rare)) << where;
        EXPECT_GT(row->weight, 0) << where;
    }
    for (const auto& offer : CM::dataStores.datas) {
        std::string where = Where("DataStore", offer->id);
        auto award = Award(offer->award, where);
        // The failure is already reported, and the checks below read the award.
        if (!award) continue;
        EXPECT_GT(offer->price, 0) << where;
        // The shelf number decides what an offer may hand out. Shelf 7 takes any kind with an
        // AwardType of its own, which shuts out inventory goods, as those belong on shelf 6.
        switch (offer->type) {
            case 4:
                EXPECT_EQ(award->Type(), AwardType::animal) << where;
                break;
            case 5:
                EXPECT_EQ(award->Type(), AwardType::thing) << where;
                break;
            case 6:
                EXPECT_EQ(award->type, kAwardTypeInventory) << where;
                break;
            case 7:
                EXPECT_NE(award->Type(), AwardType::UnKnown) << where;
                break;
            default:
                // A new shelf needs a case here and a place in the set of shelves the next test
                // expects.
                ADD_FAILURE() << where << " is on no shelf";
        }
    }
    for (const auto& row : CM::dataLogins.datas) {
        EXPECT_NE(CM::dataAwards.Get(row->awardId), nullptr) << Where("DataLogin", row->id);
    }
    for (const auto& row : CM::dataAchievements.datas) {
        std::string where = Where("DataAchievement", row->id);
        // Only the check inside Award matters here, so its result is dropped.
        Award(row->rewardId, where);
        EXPECT_TRUE(kProgressTypes.count(row->type)) << where;
        EXPECT_GT(row->value, 0) << where;
    }
    for (const auto& task : CM::dataTimeEventItems.datas) {
        std::string where = Where("DataTimeEventItem", task->id);
        EXPECT_NE(CM::dataTimeEvents.Get(task->eventId), nullptr) << where;
        if (!task->rewardId.empty()) Award(task->rewardId, where);
        // A task may go without an award if it pays coins or tickets: an empty reward id with 0
        // coins and 5 tickets passes.
        EXPECT_TRUE(!task->rewardId.empty() || task->coin > 0 || task->ticket > 0)
            << where << " pays nothing";
        EXPECT_TRUE(kProgressTypes.count(task->type)) << where;
        EXPECT_GT(task->value, 0) << where;
    }
    for (const auto& kind : CM::dataSystemKinds.datas) EXPECT_TRUE(kind->type == 0 || kind->type == 1);
    for (const auto& kind : CM::dataCreateKinds.datas) {
        EXPECT_TRUE(kind->type == 0 || kind->type == 1);
        // These names mirror the four CreateKindType groups, each of which the next test expects
        // to be filled.
        EXPECT_TRUE(kind->kind == "food" || kind->kind == "life" || kind->kind == "fun" ||
                    kind->kind == "other");
    }
}

TEST_F(ShippedConfigTest, TheRowsTheApplicationStartsFromExist) {
    // Ends the test before the next line would read through a null row.
    ASSERT_NE(CM::dataAwards.Get(DataAward::kCoinId), nullptr);
    EXPECT_EQ(CM::dataAwards.Get(DataAward::kCoinId)->Type(), AwardType::coin);
    EXPECT_EQ(CM::dataAwards.Get(DataAward::kTicketId)->Type(), AwardType::ticket);
    // Takes the kinds as an unbroken run from 1 to template_, so a kind numbered after template_
    // would not be looked for.
    for (int type = 1; type <= static_cast<int>(AwardType::template_); ++type) {
        EXPECT_FALSE(CM::dataAwards.GetAwardsByType(static_cast<AwardType>(type)).empty()) << type;
    }
    // Inventory awards cannot be asked for by AwardType, so they are found by their type text.
    EXPECT_FALSE(
        CM::dataAwards.Where([](const DataAward& a) { return a.type == kAwardTypeInventory; }).empty());

    // An unlock of 1 marks what the user owns from the start; row 1 of each of these tables has to
    // be such a row.
    EXPECT_EQ(CM::dataBookCovers.Get(1)->unlock, 1);
    EXPECT_EQ(CM::dataAccountCovers.Get(1)->unlock, 1);
    EXPECT_EQ(CM::dataPhotoFrames.Get(1)->unlock, 1);
    EXPECT_EQ(CM::dataPhotoShapes.Get(1)->unlock, 1);
    EXPECT_GE(CM::dataYardScenes.datas.size(), 3u);
    // The first yard has to come first in the list as well as carry id 1, since position and id
    // are separate lookups.
    EXPECT_EQ(CM::dataYardScenes.datas[0]->id, 1);
    EXPECT_EQ(CM::dataYardScenes.Get(1)->unlock, 1);
    EXPECT_EQ(CM::dataYardScenes.Get(1)->name, "yard1");
    for (int box = 10001; box <= 10004; ++box) EXPECT_NE(CM::dataPetPacks.Get(box), nullptr) << box;
    // Without such an animal, the precondition checks in the list test would have no row to run
    // on.
    EXPECT_FALSE(CM::dataYardAnimals
                     .Where([](const DataYardAnimal& a) {
                         return a.preUnlockTable == DataYardAnimals::kPreUnlockThing;
                     })
                     .empty());

    std::set<std::string> abbrs;
    for (const auto& currency : CM::dataCurrencys.datas) abbrs.insert(currency->abbr);
    // Only these four are required; further currencies do no harm.
    for (const char* abbr : {"CNY", "HKD", "JPY", "USD"}) EXPECT_TRUE(abbrs.count(abbr)) << abbr;
    EXPECT_FALSE(CM::dataSystemKinds.GetExpenseDatas().empty());
    EXPECT_FALSE(CM::dataSystemKinds.GetIncomeDatas().empty());
    for (auto group :
         {CreateKindType::food, CreateKindType::life, CreateKindType::fun, CreateKindType::other}) {
        EXPECT_FALSE(CM::dataCreateKinds.GetExpenseKinds(group).empty());
        EXPECT_FALSE(CM::dataCreateKinds.GetIncomeKinds(group).empty());
    }

    // The yard sends the user to the store for every thing and animal not owned from the start.
    for (const auto& thing : CM::dataYardItems.datas) {
        if (thing->unlock != 1) {
            EXPECT_NE(CM::GetStoreitemFromYardItem(thing->id), nullptr) << thing->id;
        }
    }
    for (const auto& animal : CM::dataYardAnimals.datas) {
        if (animal->unlock != 1) {
            EXPECT_NE(CM::GetStoreAnimalFromYardAnimal(animal->id), nullptr) << animal->id;
        }
    }
    std::set<int> shelves;
    for (const auto& offer : CM::dataStores.datas) shelves.insert(offer->type);
    // Equality works both ways: each shelf has at least one offer, and no offer uses another
    // number.
    EXPECT_EQ(shelves, (std::set<int>{4, 5, 6, 7}));

    // Row order is kept, so comparing with 1, 2, 3 and on shows a gap, a repeat and a wrong order
    // alike.
    auto days = [](const std::vector<std::shared_ptr<DataLogin>>& rows) {
        std::vector<int> numbers;
        for (const auto& row : rows) numbers.push_back(row->days);
        return numbers;
    };
    std::vector<int> week(7), month(31);
    std::iota(week.begin(), week.end(), 1);
    std::iota(month.begin(), month.end(), 1);
    EXPECT_EQ(days(CM::dataLogins.GetDailyBonus7Days()), week);
    // Despite the method's name, 31 rows are expected, one for each day of the longest month.
    EXPECT_EQ(days(CM::dataLogins.GetDailyLogin30Days()), month);

    std::set<std::string> achievementTypes;
    for (const auto& row : CM::dataAchievements.datas) achievementTypes.insert(row->type);
    // Each progress kind needs at least one achievement, and a kind in the table but not in the
    // set fails too.
    EXPECT_EQ(achievementTypes, kProgressTypes);

    // One timed event counts from 2026-12-27 to 2027-01-31, with daily and whole-event tasks and
    // a card-draw pool of every rarity.
    platform::Clock::Set(DateTime::Make(2026, 12, 27, 0, 0, 1));
    auto event = CM::GetTimeEventByTime();
    ASSERT_NE(event, nullptr);
    // Half-day steps test midnight and noon of each of the 36 days, 72 moments in all. The last
    // one tried is noon on January 31, as the next step passes the end.
    for (DateTime day = DateTime::Make(2026, 12, 27); day <= DateTime::Make(2027, 1, 31, 23, 59, 59);
         day = day.AddHours(12)) {
        EXPECT_TRUE(event->IsCounting(day)) << day.ToString();
    }
    auto tasks =
        CM::dataTimeEventItems.Where([&](const DataTimeEventItem& t) { return t.eventId == event->id; });
    EXPECT_TRUE(std::any_of(tasks.begin(), tasks.end(), [](const auto& t) { return t->eventType == 2; }));
    EXPECT_TRUE(std::any_of(tasks.begin(), tasks.end(), [](const auto& t) { return t->eventType != 2; }));
    for (const auto& rare : kRarities) {
        auto common = CM::dataGachas.GetGachasByRare(0, rare);
        auto eventPool = CM::dataGachas.GetGachasByRare(event->id, rare);
        EXPECT_FALSE(common.empty()) << rare;
        // A filled pool is not enough, as it might hold common rows; at least one row has to
        // belong to the event itself.
        EXPECT_TRUE(std::any_of(eventPool.begin(), eventPool.end(), [&](const auto& g) {
            return g->eventType == event->id;
        })) << rare;
    }
}

TEST_F(ShippedConfigTest, PicturesChosenByRarityHaveARarityInTheirNames) {
    // An empty atlas name is how a picture name without a rarity shows itself.
    auto expectRarity = [](const std::string& name, const char* prefix) {
        EXPECT_FALSE(ResourcesManager::RarityAtlas(name, prefix, "").empty())
            << name << " names no " << prefix << " rarity";
    };
    for (const auto& row : CM::dataPhotoFrames.datas) expectRarity(row->ui, "PhotoFrame");
    for (const auto& row : CM::dataLineItems.datas)
        expectRarity(row->image, "Brush"), expectRarity(row->ui, "Brush");
    // Both pictures of a pen are checked, as each is named separately and either could lack its
    // rarity.
    for (const auto& row : CM::dataPenItems.datas) {
        expectRarity(row->image, "ColorBrush");
        expectRarity(row->ui, "ColorBrush");
    }
    // Awards carry an icon of their own beside the item's pictures, so the names are checked here
    // again, with the prefix chosen by kind.
    for (const auto& award : CM::dataAwards.datas) {
        if (award->Type() == AwardType::photoFrame) expectRarity(award->icon, "PhotoFrame");
        if (award->Type() == AwardType::line) expectRarity(award->icon, "Brush");
        if (award->Type() == AwardType::pen) expectRarity(award->icon, "ColorBrush");
    }
    // Pool rows hand out items whose pictures show the same rarity frame.
    for (const auto& row : CM::dataGachas.datas) {
        auto award = CM::dataAwards.Get(row->awardID);
        // The rarity is stored twice, in the row and in the icon's name. A row marked "SR" whose
        // icon is framed as "R" fails here.
        EXPECT_EQ(ItemRarity::FromFrameName(award->icon), row->rare) << Where("DataGacha", row->id);
    }
}

TEST_F(ShippedConfigTest, TheNamesListBesideTheDocumentIsUpToDate) {
    // The list is derived from the loaded tables, never edited by hand. LocalizationTest takes its
    // content keys from this file, so an outdated list would hide new keys from the translation
    // check.
    std::string derived = ConfigNames::FromTables().ToText();
    if (std::getenv("APP_UPDATE_CONFIG_NAMES")) {
        // The stream is a temporary that closes at the end of this statement, so the comparison
        // below already reads the new content.
        std::ofstream(kNamesPath, std::ios::binary) << derived;
    }
    EXPECT_EQ(ReadFile(kNamesPath), derived)
        << "run the test with APP_UPDATE_CONFIG_NAMES=1 to rewrite " << kNamesPath;
    // Tested on the derived text rather than the file, so rewriting the list cannot make a picture
    // without a rarity pass.
    EXPECT_EQ(derived.find("_?"), std::string::npos) << "a rarity picture without a rarity";
}
