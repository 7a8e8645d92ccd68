#include "data/ConfigManager.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "data/FJSON.h"
#include "data/FJSONParser.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace {

#ifdef APP_DEBUG_BUILD
constexpr bool kStrictByDefault = true;
#else
constexpr bool kStrictByDefault = false;
#endif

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
    std::optional<Table> table = Table::DeSerialize(root);
    if (!table) return false;
    field = std::move(*table);
    return true;
}

}  // namespace

bool ConfigManager::strictParse = kStrictByDefault;

ConfigManager& ConfigManager::Instance() {
    static ConfigManager instance;
    return instance;
}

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
        text << file.rdbuf();
        return text.str();
    };
}

bool ConfigManager::Init() {
    std::optional<std::string> text = CurrentSource() ? CurrentSource()() : std::nullopt;
    if (!text) return Fail("the configuration asset \"config\" is missing");
    return InitFromText(*text);
}

bool ConfigManager::InitFromText(std::string_view text) {
    if (text.empty()) return Fail("the configuration text is empty");
    FJSONObject::Ptr root = strictParse ? FJSON::Deserialize(text, false) : FJSON::Parser::Parse(text, true);
    if (!root || !root->isDict()) return Fail("the configuration document could not be read");
    return Load(dataSystemKinds, *root) && Load(dataCreateKinds, *root) && Load(dataCurrencys, *root) &&
           Load(dataBookCovers, *root) && Load(dataNotes, *root) && Load(dataNoteBgs, *root) &&
           Load(dataTextColors, *root) && Load(dataLineItems, *root) && Load(dataTapeItems, *root) &&
           Load(dataPenItems, *root) && Load(dataAccountCovers, *root) && Load(dataTagItems, *root) &&
           Load(dataAchievements, *root) && Load(dataPhotoFrames, *root) && Load(dataPhotoShapes, *root) &&
           Load(dataPhotoFilters, *root) && Load(dataYardScenes, *root) && Load(dataYardItems, *root) &&
           Load(dataYardAnimals, *root) && Load(dataAwards, *root) && Load(dataGachas, *root) &&
           Load(dataPetPacks, *root) && Load(dataStores, *root) && Load(dataInventoryItems, *root) &&
           Load(dataLogins, *root) && Load(dataTimeEvents, *root) && Load(dataTimeEventItems, *root);
}

std::shared_ptr<DataStore> ConfigManager::StoreOfferFor(std::string_view awardType, int itemId) {
    auto award = std::find_if(dataAwards.datas.begin(), dataAwards.datas.end(), [&](const auto& row) {
        return row->itemID == itemId && row->type == awardType;
    });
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

std::shared_ptr<DataStore> ConfigManager::GetStoreAnimalFromYardAnimal(int animalId) {
    if (!dataYardAnimals.Get(animalId)) return nullptr;
    return StoreOfferFor(AwardTypeName(AwardType::animal), animalId);
}

std::shared_ptr<DataTimeEvent> ConfigManager::GetTimeEventByTime() {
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
        return row.eventType == eventType && award && award->type == typeName;
    });
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->rare.size() > b->rare.size(); });
    return rows;
}
