/*
 * Translates asset kinds to their catalogue names and back through one table indexed by the enum's
 * value.
 */
#include "platform/assets/Asset.h"

#include <array>

namespace platform {
namespace {

constexpr std::array<std::string_view, 8> kKindNames = {"font", "atlas",    "sprite",   "texture",
                                                        "text", "template", "material", "skeleton"};
// Checks only the count; the order must be matched to AssetKind by hand.
static_assert(kKindNames.size() == std::variant_size_v<AssetData>);

}  // namespace

std::optional<AssetKind> AssetKindFromName(std::string_view name) {
    // An alias: AssetKindName gives "text" for it.
    if (name == "bytes") return AssetKind::Text;
    for (size_t i = 0; i < kKindNames.size(); ++i)
        if (kKindNames[i] == name) return static_cast<AssetKind>(i);
    return std::nullopt;
}

std::string_view AssetKindName(AssetKind kind) {
    return kKindNames[static_cast<size_t>(kind)];
}

}  // namespace platform
