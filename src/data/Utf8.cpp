/*
 * Encodes, decodes, repairs and steps through UTF-8. Next is the strict decoder, and Repair builds
 * on its rule of moving a single byte past anything malformed. Back, Forward and CountCodePoints
 * only tell continuation bytes from the rest, so their results are exact code points only for
 * well-formed text.
 */
#include "data/Utf8.h"

namespace {

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

}  // namespace

void Utf8::Append(std::string& out, char32_t cp) {
    // Surrogates and values above the last plane have no UTF-8 form, so they are replaced before
    // the length is chosen.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        // U+00E9 gives 0xC0 | 3 = 0xC3 here, then 0x80 | 0x29 = 0xA9.
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// The caller must keep pos below the text's size, as the first byte is read unchecked.
char32_t Utf8::Next(std::string_view text, size_t& pos) {
    auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    // Bytes from 0xF5 up never start a sequence.
    size_t length = lead >= 0xF5 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    // Length 0 also covers stray continuation bytes and 0xC0 and 0xC1, which could only start
    // overlong forms.
    if (length == 0 || pos + length > text.size()) {
        ++pos;
        return kReplacement;
    }
    // The mask keeps the lead byte's payload. For E2 82 AC it is 0x0F, leaving 2, and the loop
    // builds 0x82 and then 0x20AC.
    char32_t cp = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        auto c = static_cast<unsigned char>(text[pos + i]);
        if (!IsContinuation(c)) {
            ++pos;
            return kReplacement;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms, surrogates and values past the last plane are not text.
    static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    // The table is indexed by length: E0 80 80 decodes to 0, below the 0x800 that three bytes
    // require.
    if (cp < kMinimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return kReplacement;
    }
    pos += length;
    return cp;
}

void Utf8::Repair(std::string& text) {
    size_t pos = 0;
    while (pos < text.size() && static_cast<unsigned char>(text[pos]) < 0x80) ++pos;
    // Pure ASCII needs no copy.
    if (pos == text.size()) return;
    static constexpr std::string_view kEncodedReplacement = "\xEF\xBF\xBD";
    std::string repaired(text, 0, pos);
    bool changed = false;
    while (pos < text.size()) {
        size_t start = pos;
        // A genuine U+FFFD in the text decodes to the same value, so its three source bytes are
        // compared to tell it from a malformed byte.
        bool malformed = Next(text, pos) == kReplacement &&
                         std::string_view(text).substr(start, pos - start) != kEncodedReplacement;
        if (malformed) {
            Append(repaired, kReplacement);
            changed = true;
        } else {
            repaired.append(text, start, pos - start);
        }
    }
    if (changed) text = std::move(repaired);
}

// Each step goes back one byte, then on over continuation bytes to the lead byte.
size_t Utf8::Back(std::string_view text, size_t pos, size_t count) {
    while (count > 0 && pos > 0) {
        --pos;
        while (pos > 0 && IsContinuation(static_cast<unsigned char>(text[pos]))) --pos;
        --count;
    }
    return pos;
}

size_t Utf8::Forward(std::string_view text, size_t pos, size_t count) {
    while (count > 0 && pos < text.size()) {
        ++pos;
        while (pos < text.size() && IsContinuation(static_cast<unsigned char>(text[pos]))) ++pos;
        --count;
    }
    return pos;
}

// Counts the bytes that begin a code point: the four bytes 61 E2 82 AC give 2.
size_t Utf8::CountCodePoints(std::string_view text) {
    size_t n = 0;
    for (char c : text) n += !IsContinuation(static_cast<unsigned char>(c));
    return n;
}
