#include "data/ItemRarity.h"

std::optional<std::string> ItemRarity::FromPrefixedName(std::string_view name, std::string_view prefix) {
    for (std::string_view rare : {"N", "R", "SR", "SSR"}) {
        if (name.find(std::string(prefix) + std::string(rare)) != std::string_view::npos)
            return std::string(rare);
    }
    return std::nullopt;
}

std::string ItemRarity::FromFrameName(std::string_view name) {
    for (std::string_view rare : {"SSR", "SR", "R"}) {
        if (name.find(rare) != std::string_view::npos) return std::string(rare);
    }
    return "N";
}
