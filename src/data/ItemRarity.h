#pragma once

#include <string>
#include <string_view>

// Rarities are written into item names ("BrushSR_2", "StickerN_4"), and the pictures follow them.
class ItemRarity {
public:
    // The rarity of a frame around a picture: "SSR", else "SR", else "R" anywhere in the name
    // (letter case counts), else "N".
    static std::string FromFrameName(std::string_view name);
};
