#pragma once

#include <string>
#include <string_view>

namespace platform {
class Image;
}

struct KindItemData;

// The icons of kinds, charges and currencies, all in the account book's kind atlas.
class KindIcon {
public:
    // The sprite at its native size times `scale`; the image is hidden when there is no sprite.
    static void Show(platform::Image* image, std::string_view spriteName, float scale);
    // The sprite name of a kind's icon: the `icon` of its configuration row, "" without a row.
    static std::string IconName(const KindItemData& data);
    // The same for a system kind's row id.
    static std::string SystemIconName(int id);
};
