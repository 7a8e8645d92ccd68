#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The text of the JSON reader and writer is UTF-8; JSON escapes speak UTF-16.
class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    static void Append(std::string& out, char32_t codePoint);
    // Decodes the code point at `pos` and moves past it; a malformed sequence gives the
    // replacement character and moves one byte.
    static char32_t Next(std::string_view text, size_t& pos);
    // Replaces each malformed byte of `text` by the replacement character, as Next reads it, so
    // that text read from outside writes and reads back as itself.
    static void Repair(std::string& text);
    // The byte offset `count` code points before or after `pos`, stopping at the ends.
    static size_t Back(std::string_view text, size_t pos, size_t count);
    static size_t Forward(std::string_view text, size_t pos, size_t count);
    static size_t CountCodePoints(std::string_view text);
};
