/*
 * Checks a name's length, first character and ASCII alphabet: "a..b" passes, while "..", "a/b" and
 * non-ASCII letters are refused.
 */
#include "platform/services/FileName.h"

#include <algorithm>

namespace platform {

bool FileName::IsSafe(std::string_view name) {
    if (name.empty() || name.size() > 100 || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-' || c == '.';
    });
}

}  // namespace platform
