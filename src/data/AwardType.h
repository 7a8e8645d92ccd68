#pragma once

#include <optional>
#include <string_view>

// The award kinds; the configuration's type texts are these names exactly, letter case included
// ("template" for template_, which C++ reserves). "inventory" is a valid award text without a
// member.
enum class AwardType {
    UnKnown = 0,
    coin = 1,
    ticket = 2,
    chargeCover = 3,
    photoFrame = 4,
    animal = 5,
    thing = 6,
    yard = 7,
    tag = 8,
    tape = 9,
    Shape = 10,
    noteCover = 11,
    noteBG = 12,
    line = 13,
    pen = 14,
    template_ = 15,
};

inline constexpr std::string_view kAwardTypeInventory = "inventory";

// The configuration text of a kind; empty for UnKnown.
std::string_view AwardTypeName(AwardType type);
// UnKnown for an empty text and for a text that names no member, "inventory" included.
AwardType AwardTypeFromName(std::string_view name);
