/*
 * Fills the static tables from one parsed document and answers lookups that span several tables.
 * Init fetches the text from the current source, InitFromText parses it into one root, and
 * EachTable hands the tables one by one to Load, stopping at the first failure. The lookups read
 * the static tables directly, so they find nothing before a load has filled them. The source and
 * the tables live as long as the process, and a hook registered with the runtime puts both back to
 * their starting state.
 */
#include "data/ConfigManager.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "data/FJSON.h"
#include "data/FJSONParser.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace {

#ifdef APP_DEBUG_BUILD
constexpr bool kStrictByDefault = true;
#else
constexpr bool kStrictByDefault = false;
#endif

// Built on first use, so it is ready even for a caller that runs during static initialization. The
// reference lets SetSource and the reset assign through it.
ConfigManager::Source& CurrentSource() {
    static ConfigManager::Source source = ConfigManager::DefaultSource();
    return source;
}

bool Fail(std::string_view what) {
    platform::Log::Error("ConfigManager: " + std::string(what));
    return false;
}

template <class Table>
bool Load(Table& field, const FJSONObject& root) {
    // Builds the new table aside and moves it in only on success, so a table that fails keeps its
    // previous rows.
    std::optional<Table> table = Table::DeSerialize(root);
    if (!table) return false;
    field = std::move(*table);
    return true;
}

// Every table in load order, until `step` refuses one.
template <class Step>
bool EachTable(Step&& step) {
    using C = ConfigManager;
    // Loading and resetting both go through this chain, so a table left out of it would be neither
    // filled nor cleared. The && skips the tables after the first refusal.
    return step(C::dataSystemKinds) && step(C::dataCreateKinds) && step(C::dataCurrencys) &&
           step(C::dataBookCovers) && step(C::dataNotes) && step(C::dataNoteBgs) && step(C::dataTextColors) &&
           step(C::dataLineItems) && step(C::dataTapeItems) && step(C::dataPenItems) &&
           step(C::dataAccountCovers) && step(C::dataTagItems) && step(C::dataAchievements) &&
           step(C::dataPhotoFrames) && step(C::dataPhotoShapes) && step(C::dataPhotoFilters) &&
           step(C::dataYardScenes) && step(C::dataYardItems) && step(C::dataYardAnimals) &&
           step(C::dataAwards) && step(C::dataGachas) && step(C::dataPetPacks) && step(C::dataStores) &&
           step(C::dataInventoryItems) && step(C::dataLogins) && step(C::dataTimeEvents) &&
           step(C::dataTimeEventItems);
}

// The tables and where they are read from belong to the runtime whose start-up read them.
[[maybe_unused]] const bool kTablesReset = platform::Runtime::AddReset([] {
    // Returning true for each table carries the chain to its end; `table` is deduced as a
    // reference, which must be stripped before a fresh value can be made.
    EachTable([](auto& table) {
        table = std::remove_reference_t<decltype(table)>{};
        return true;
    });
    CurrentSource() = ConfigManager::DefaultSource();
});

}  // namespace

bool ConfigManager::strictParse = kStrictByDefault;

// The object holds no data of its own, as the tables are static; it exists to call Init on.
ConfigManager& ConfigManager::Instance() {
    static ConfigManager instance;
    return instance;
}

// Takes effect at the next Init; tables already loaded stay as they are.
void ConfigManager::SetSource(Source source) {
    CurrentSource() = std::move(source);
}

ConfigManager::Source ConfigManager::DefaultSource() {
    // The loading scene sets the preloaded "config" asset as the source; without it (tools,
    // benchmarks, tests) the shipped file stands in.
    return []() -> std::optional<std::string> {
        std::ifstream file(std::string(APP_ASSET_DIR) + "/config/config.json", std::ios::binary);
        if (!file) return std::nullopt;
        std::ostringstream text;
        // An empty file inserts nothing here and gives an empty text, not nullopt, so InitFromText
        // is what rejects it.
        text << file.rdbuf();
        return text.str();
    };
}

bool ConfigManager::Init() {
    // The first call tests whether the function holds a target, since calling an empty
    // std::function throws; an empty source counts as a missing asset.
    std::optional<std::string> text = CurrentSource() ? CurrentSource()() : std::nullopt;
    if (!text) return Fail("the configuration asset \"config\" is missing");
    return InitFromText(*text);
}

bool ConfigManager::InitFromText(std::string_view text) {
    if (text.empty()) return Fail("the configuration text is empty");
    FJSONObject::Ptr root = strictParse ? FJSON::Deserialize(text, false) : FJSON::Parser::Parse(text, true);
    // The root must be an object because each table is looked up in it by name.
    if (!root || !root->isDict()) return Fail("the configuration document could not be read");
    return EachTable([&](auto& table) { return Load(table, *root); });
}

// Goes from item to award to offer. For "thing" and item 7, if the first matching award has id 42,
// the offer's text must be "42"; "42,43" does not match. Later awards for the same item are not
// tried.
std::shared_ptr<DataStore> ConfigManager::StoreOfferFor(std::string_view awardType, int itemId) {
    auto award = std::find_if(dataAwards.datas.begin(), dataAwards.datas.end(), [&](const auto& row) {
        return row->itemID == itemId && row->type == awardType;
    });
    // A row without an "id" key reads as id 0, so ids of 0 and below count as no award.
    if (award == dataAwards.datas.end() || (*award)->id <= 0) return nullptr;
    std::string awardText = std::to_string((*award)->id);
    for (const auto& offer : dataStores.datas) {
        if (offer->award == awardText) return offer;
    }
    return nullptr;
}

std::shared_ptr<DataStore> ConfigManager::GetStoreitemFromYardItem(int itemId) {
    if (!dataYardItems.Get(itemId)) return nullptr;
    return StoreOfferFor(AwardTypeName(AwardType::thing), itemId);
}

// A thing and an animal may share an id, because the award's type text keeps them apart.
std::shared_ptr<DataStore> ConfigManager::GetStoreAnimalFromYardAnimal(int animalId) {
    if (!dataYardAnimals.Get(animalId)) return nullptr;
    return StoreOfferFor(AwardTypeName(AwardType::animal), animalId);
}

std::shared_ptr<DataTimeEvent> ConfigManager::GetTimeEventByTime() {
    // The clock is read once, so the events are all tested against the same moment; when two are
    // open, table order decides.
    platform::DateTime now = platform::Clock::Now();
    for (const auto& event : dataTimeEvents.datas) {
        if (event->IsOpen(now)) return event;
    }
    return nullptr;
}

std::vector<std::shared_ptr<DataGacha>> ConfigManager::GetGachaListByEventType(int eventType,
                                                                               std::string_view typeName) {
    auto rows = dataGachas.Where([&](const DataGacha& row) {
        auto award = dataAwards.Get(row.awardID);
        // Matches the event exactly, whereas DataGachas::GetGachasByRare also admits event 0. A
        // row whose award id is unknown is dropped before its type is read.
        return row.eventType == eventType && award && award->type == typeName;
    });
    // Sorts by text length alone: "SSR" is 3, "SR" 2, "N" and "R" both 1, so the stable sort is
    // what keeps table order among ties. `rows` is a new list, so the table keeps its own order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->rare.size() > b->rare.size(); });
    return rows;
}
