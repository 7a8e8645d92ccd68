/*
 * Finds the rarity by substring search, longest first because "SSR" contains "SR".
 */
#include "data/ItemRarity.h"

std::string ItemRarity::FromFrameName(std::string_view name) {
    for (std::string_view rare : {"SSR", "SR", "R"}) {
        if (name.find(rare) != std::string_view::npos) return std::string(rare);
    }
    return "N";
}
