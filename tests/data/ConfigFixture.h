/*
 * Builds configuration texts for tests and loads them through the shared ConfigManager. Document
 * writes the members in the order of kTableNames and fills in those a test does not give;
 * ConfigTest::Load hands the text to the manager. The fixture resets process-wide settings after
 * each test but leaves the loaded tables in place, so a test has to load whatever it reads.
 */
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "data/ConfigManager.h"
#include "data/DataYardAnimals.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"

namespace config_test {

// The member keys of the document, in load order.
inline constexpr std::array<std::string_view, 27> kTableNames = {
    "DataSystemKind",   "DataCreateKind",    "DataCurrency",    "DataBookCover",     "DataNote",
    "DataNoteBg",       "DataTextColor",     "DataLineItem",    "DataTapeItem",      "DataPenItem",
    "DataAccountCover", "DataTagItem",       "DataAchievement", "DataPhotoFrame",    "DataPhotoShape",
    "DataPhotoFilter",  "DataYardScene",     "DataYardItem",    "DataYardAnimal",    "DataAward",
    "DataGacha",        "DataPetPack",       "DataStore",       "DataInventoryItem", "DataLogin",
    "DataTimeEvent",    "DataTimeEventItem",
};

// A document with every table, each "[]" unless given (a value of "" leaves the member out).
inline std::string Document(std::initializer_list<std::pair<std::string_view, std::string_view>> tables) {
    std::string text = "{";
    // Values go in as raw text, so a test can plant malformed rows. A table name missing from
    // kTableNames is ignored, and of two entries for one table the last counts.
    for (std::string_view name : kTableNames) {
        std::string_view value = "[]";
        for (const auto& [table, rows] : tables) {
            if (table == name) value = rows;
        }
        if (value.empty()) continue;
        // Anything longer than the opening brace means a member is already there, so leaving out
        // the first table causes no stray comma.
        if (text.size() > 1) text += ",\n";
        text += "\"" + std::string(name) + "\": " + std::string(value);
    }
    return text + "}";
}

// Loads a document strictly and restores the process-wide state the tables and draws touch.
class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        ConfigManager::strictParse = true;
        platform::Random::InitState(1);
    }
    void TearDown() override {
        ConfigManager::strictParse = m_strict;
        ConfigManager::SetSource(ConfigManager::DefaultSource());
        DataYardAnimals::isThingUnlock = nullptr;
        platform::Clock::UseSystem();
    }
    bool Load(std::initializer_list<std::pair<std::string_view, std::string_view>> tables) {
        return ConfigManager::Instance().InitFromText(Document(tables));
    }

private:
    // Read while the fixture is constructed, which gtest does before SetUp overwrites the flag.
    bool m_strict{ConfigManager::strictParse};
};

}  // namespace config_test
