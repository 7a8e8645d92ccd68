/*
 * Translates award kinds to their configuration texts and back through one table. A text's index
 * is its enum value, so both must change together.
 */
#include "data/AwardType.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 16> kNames = {
    "",    "coin", "ticket", "chargeCover", "photoFrame", "animal", "thing", "yard",
    "tag", "tape", "Shape",  "noteCover",   "noteBG",     "line",   "pen",   "template",
};

}  // namespace

std::string_view AwardTypeName(AwardType type) {
    auto index = static_cast<size_t>(type);
    // A negative value becomes a huge index and also yields the empty text.
    return index < kNames.size() ? kNames[index] : std::string_view();
}

AwardType AwardTypeFromName(std::string_view name) {
    if (name.empty()) return AwardType::UnKnown;
    for (size_t i = 1; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<AwardType>(i);
    }
    return AwardType::UnKnown;
}
