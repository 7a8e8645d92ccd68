/*
 * Converts between UTF-8 bytes and code points, and finds character counts and offsets. Decode,
 * Length and ByteOffset step through text with one shared helper, so they agree on where each
 * character starts, even in malformed text. The helper advances by at least one byte, so their
 * loops end.
 */
#include "platform/ui/Utf8.h"

namespace platform {
namespace {

// Length of the sequence starting at `i`, or 1 for a malformed one.
size_t SequenceLength(std::string_view s, size_t i, char32_t* out) {
    auto c = static_cast<unsigned char>(s[i]);
    // The lead byte's top bits give the length; 0 marks a byte that cannot start a sequence, such
    // as a stray continuation byte.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) {
        if (out) *out = c;
        return 1;
    }
    // The mask keeps the lead byte's payload bits. For E2 82 AC, n is 3 and the mask 0x0F, giving
    // 0x2, then 0x82, then 0x20AC.
    char32_t cp = n == 1 ? c : c & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) {
        auto cc = static_cast<unsigned char>(s[i + k]);
        // Only the lead byte is consumed, so the next call looks at the following byte afresh.
        if ((cc & 0xC0) != 0x80) {
            if (out) *out = c;
            return 1;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    if (out) *out = cp;
    return n;
}

}  // namespace

std::vector<char32_t> Utf8::Decode(std::string_view text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        i += SequenceLength(text, i, &cp);
        out.push_back(cp);
    }
    return out;
}

void Utf8::Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // Six bits go into each continuation byte: 0xE9 becomes C3 A9.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Utf8::Encode(const std::vector<char32_t>& codePoints) {
    std::string out;
    for (char32_t cp : codePoints) Append(out, cp);
    return out;
}

size_t Utf8::Length(std::string_view text) {
    size_t n = 0;
    for (size_t i = 0; i < text.size(); ++n) i += SequenceLength(text, i, nullptr);
    return n;
}

size_t Utf8::ByteOffset(std::string_view text, size_t index) {
    size_t i = 0;
    for (size_t n = 0; n < index && i < text.size(); ++n) i += SequenceLength(text, i, nullptr);
    return i;
}

}  // namespace platform
