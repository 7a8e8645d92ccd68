#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/DateTime.h"

// Date-times as the stores hold them: "yyyy-MM-ddTHH:mm:ss", a fraction of a second only when
// there is one, then the UTC offset for a local time ("+08:00"), "Z" for UTC and nothing for a
// time of unspecified kind.
class LocalOffsets;

class StoreDateTime {
public:
    static std::string Format(const platform::DateTime& time);
    // Format into `buffer` (kBuffer bytes); the offsets of local times from `offsets` when given.
    static constexpr size_t kBuffer{40};
    static std::string_view FormatInto(const platform::DateTime& time, LocalOffsets* offsets, char* buffer);
    // 0 to 7 fraction digits. A text with an offset becomes the phone's local time; "Z" reads as
    // UTC and no suffix as unspecified. std::nullopt for any other text.
    static std::optional<platform::DateTime> Parse(std::string_view text);
};
