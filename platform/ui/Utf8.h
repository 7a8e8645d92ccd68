#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Code points of UTF-8 text, for editing by character rather than by byte. Malformed bytes
// count as one character each.
class Utf8 {
public:
    static std::vector<char32_t> Decode(std::string_view text);
    static std::string Encode(const std::vector<char32_t>& codePoints);
    static void Append(std::string& out, char32_t codePoint);
    static size_t Length(std::string_view text);
    // Byte offset of the character `index` (clamped to the end).
    static size_t ByteOffset(std::string_view text, size_t index);
};

}  // namespace platform
