#pragma once

#include <map>
#include <set>
#include <string>

// Every asset name and localization key the loaded configuration tables point at, worked out the
// way the screens look them up; the art and the translations must provide each one.
struct ConfigNames {
    std::set<std::string> sprites;  // "atlas/sprite"
    std::set<std::string> textures;
    std::set<std::string> materials;
    std::set<std::string> pageTemplates;
    std::map<std::string, std::set<std::string>> yardTemplates;  // by catalogue label ("yard1")
    std::set<std::string> lang;

    // From ConfigManager's current tables.
    static ConfigNames FromTables();
    // A stable, diff-friendly JSON text, one name per line.
    std::string ToText() const;
};
