#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataAccountCovers.h"
#include "data/DataAchievements.h"
#include "data/DataAwards.h"
#include "data/DataBookCovers.h"
#include "data/DataCreateKinds.h"
#include "data/DataCurrencys.h"
#include "data/DataGachas.h"
#include "data/DataInventoryItems.h"
#include "data/DataLineItems.h"
#include "data/DataLogins.h"
#include "data/DataNoteBgs.h"
#include "data/DataNotes.h"
#include "data/DataPenItems.h"
#include "data/DataPetPacks.h"
#include "data/DataPhotoFilters.h"
#include "data/DataPhotoFrames.h"
#include "data/DataPhotoShapes.h"
#include "data/DataStores.h"
#include "data/DataSystemKinds.h"
#include "data/DataTagItems.h"
#include "data/DataTapeItems.h"
#include "data/DataTextColors.h"
#include "data/DataTimeEventItems.h"
#include "data/DataTimeEvents.h"
#include "data/DataYardAnimals.h"
#include "data/DataYardItems.h"
#include "data/DataYardScenes.h"

// The 27 configuration tables, read from the document "config" at every start. Everything reads
// them through the class (ConfigManager::dataAwards); each Init replaces them table by table.
class ConfigManager {
public:
    // The document's text; nullopt when the asset is missing.
    using Source = std::function<std::optional<std::string>()>;

    static ConfigManager& Instance();

    static inline DataSystemKinds dataSystemKinds;
    static inline DataCreateKinds dataCreateKinds;
    static inline DataCurrencys dataCurrencys;
    static inline DataBookCovers dataBookCovers;
    static inline DataNotes dataNotes;
    static inline DataTextColors dataTextColors;
    static inline DataNoteBgs dataNoteBgs;
    static inline DataLineItems dataLineItems;
    static inline DataTapeItems dataTapeItems;
    static inline DataPenItems dataPenItems;
    static inline DataAccountCovers dataAccountCovers;
    static inline DataAchievements dataAchievements;
    static inline DataTagItems dataTagItems;
    static inline DataPhotoFrames dataPhotoFrames;
    static inline DataPhotoShapes dataPhotoShapes;
    static inline DataPhotoFilters dataPhotoFilters;
    static inline DataYardScenes dataYardScenes;
    static inline DataYardItems dataYardItems;
    static inline DataYardAnimals dataYardAnimals;
    static inline DataAwards dataAwards;
    static inline DataGachas dataGachas;
    static inline DataPetPacks dataPetPacks;
    static inline DataStores dataStores;
    static inline DataInventoryItems dataInventoryItems;
    static inline DataLogins dataLogins;
    static inline DataTimeEvents dataTimeEvents;
    static inline DataTimeEventItems dataTimeEventItems;

    // Where Init takes the document: the loading scene sets the preloaded asset "config"; by
    // default the shipped file.
    static void SetSource(Source source);
    static Source DefaultSource();
    // Whether a syntax slip fails the load (with the reader's message) instead of reading as
    // nulls; on in debug builds, so that a slip cannot silently read as zeros.
    static bool strictParse;

    // Loads the 27 tables in load order. False, with the fault logged, when the document is
    // missing, empty or unreadable, or a table fails; the tables before the failing one are
    // already replaced and start-up must not go on.
    bool Init();
    bool InitFromText(std::string_view text);

    // The store offer whose award text is exactly the id of the first "thing" (or "animal")
    // award of the yard thing (or animal); null when there is none.
    static std::shared_ptr<DataStore> GetStoreitemFromYardItem(int itemId);
    static std::shared_ptr<DataStore> GetStoreAnimalFromYardAnimal(int animalId);
    // The first event with startTime < now < closeTime on the local clock; null when none.
    static std::shared_ptr<DataTimeEvent> GetTimeEventByTime();
    // The pool rows of exactly this event whose award's type is `typeName`, longest rarity text
    // first ("SSR", "SR", then "N" and "R"), table order among equals.
    static std::vector<std::shared_ptr<DataGacha>> GetGachaListByEventType(int eventType,
                                                                           std::string_view typeName);

private:
    ConfigManager() = default;

    static std::shared_ptr<DataStore> StoreOfferFor(std::string_view awardType, int itemId);
};
