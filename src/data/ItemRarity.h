#pragma once

#include <optional>
#include <string>
#include <string_view>

// Rarities are written into item names ("BrushSR_2", "StickerN_4"), and the pictures follow them.
class ItemRarity {
public:
    // The rarity of an atlas chosen by a name prefix, tested N, R, SR, SSR in turn, each as
    // prefix + rarity anywhere in the name ("PhotoFrameSSR_3" with "PhotoFrame" gives "SSR");
    // nullopt when none is in the name.
    static std::optional<std::string> FromPrefixedName(std::string_view name, std::string_view prefix);
    // The rarity of a frame around a picture: "SSR", else "SR", else "R" anywhere in the name
    // (letter case counts), else "N".
    static std::string FromFrameName(std::string_view name);
};
