/*
 * Reads single JSON tokens from the text t, sharing the position p between all methods. Begin
 * comes first; Word, String and Number then expect p on the token's first character and leave it
 * just past the token. On failure they return false with the message that Fail put in error. Texts
 * and numbers come back as an offset and a length, which refer to t, or to the out string when a
 * text had escapes.
 */
#include "data/StoreScanner.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <utility>

#include "data/JsonBytes.h"
#include "data/Utf8.h"

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool StoreScanner::Begin() {
    // Offsets and lengths are kept in 32 bits; this limit lets the later casts of positions in t
    // lose nothing.
    if (t.size() >= std::numeric_limits<uint32_t>::max()) return Fail("the text is too long");
    // No JSON value starts with 0xEF, so it is either a whole byte-order mark, which is skipped,
    // or an error.
    if (!t.empty() && static_cast<unsigned char>(t[0]) == 0xEF) {
        if (!t.starts_with("\xEF\xBB\xBF")) return Fail("invalid byte-order mark");
        p = 3;
    }
    return true;
}

bool StoreScanner::Fail(std::string_view what) {
    // The message reports p as it stands, so a caller that has moved on must first put it back to
    // where the trouble began.
    error = "parse error at byte " + std::to_string(p) + ": " + std::string(what);
    return false;
}

bool StoreScanner::Word(StoreScalar::Type& type) {
    using Type = StoreScalar::Type;
    for (auto [word, wordType] :
         {std::pair{std::string_view("true"), Type::True}, std::pair{std::string_view("false"), Type::False},
          std::pair{std::string_view("null"), Type::Null}}) {
        // Near the end substr gives a shorter piece, which simply does not match. What follows the
        // word is left to the caller.
        if (t.substr(p, word.size()) == word) {
            p += word.size();
            type = wordType;
            return true;
        }
    }
    return Fail("unexpected character; expected a value");
}

bool StoreScanner::String(std::string& out, bool& unescaped, uint32_t& offset, uint32_t& length) {
    size_t start = ++p;
    for (;;) {
        p += JsonBytes::PlainRun(t, p);
        if (p >= t.size()) return Fail("unexpected end of input in a text");
        auto c = static_cast<unsigned char>(t[p]);
        if (c == '"') break;
        // A text without escapes stays in t and is never copied. The first backslash hands over to
        // Unescape, which copies the part already scanned and goes on from p.
        if (c == '\\') return Unescape(start, out, unescaped, offset, length);
        if (!Character()) return false;
    }
    unescaped = false;
    offset = static_cast<uint32_t>(start);
    length = static_cast<uint32_t>(p - start);
    ++p;
    return true;
}

// One character of a text that is not an escape; moves past it.
bool StoreScanner::Character() {
    auto c = static_cast<unsigned char>(t[p]);
    if (c < 0x20) return Fail("control character in a text; it must be escaped");
    if (c < 0x80) {
        ++p;
        return true;
    }
    size_t at = p;
    // A malformed sequence reads as the replacement character one byte long.
    if (Utf8::Next(t, p) == Utf8::kReplacement && p - at != 3) {
        p = at;
        return Fail("invalid UTF-8 in a text");
    }
    return true;
}

bool StoreScanner::Unescape(size_t start, std::string& out, bool& unescaped, uint32_t& offset,
                            uint32_t& length) {
    // Text is appended, so out may already hold earlier ones, and the offset marks where this one
    // begins.
    size_t first = out.size();
    out.append(t.substr(start, p - start));
    for (;;) {
        if (p >= t.size()) return Fail("unexpected end of input in a text");
        char c = t[p];
        if (c == '"') break;
        if (c != '\\') {
            size_t at = p;
            if (!Character()) return false;
            out.append(t.substr(at, p - at));
            continue;
        }
        if (p + 1 >= t.size()) return Fail("unexpected end of input in a text");
        char e = t[p + 1];
        // Moving past both characters first puts p on the hexadecimal digits that Hex4 expects
        // after a 'u'.
        p += 2;
        switch (e) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                char32_t cp = 0;
                if (!Hex4(cp)) return false;
                if (cp >= 0xDC00 && cp <= 0xDFFF) return Fail("a low surrogate must follow a high one");
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    char32_t low = 0;
                    if (t.substr(p, 2) != "\\u")
                        return Fail("a high surrogate must be followed by a low one");
                    p += 2;
                    if (!Hex4(low)) return false;
                    if (low < 0xDC00 || low > 0xDFFF)
                        return Fail("a high surrogate must be followed by a low one");
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                }
                Utf8::Append(out, cp);
                break;
            }
            default:
                return Fail("invalid escape in a text");
        }
    }
    ++p;
    unescaped = true;
    offset = static_cast<uint32_t>(first);
    length = static_cast<uint32_t>(out.size() - first);
    return true;
}

// Shifts four digits into cp, which the caller must have set to zero. p moves only when all four
// are valid, so an error points at the first of them.
bool StoreScanner::Hex4(char32_t& cp) {
    if (p + 4 > t.size()) return Fail("unexpected end of input in an escape");
    for (int i = 0; i < 4; ++i) {
        int digit = HexDigit(t[p + static_cast<size_t>(i)]);
        if (digit < 0) return Fail("\\u must be followed by four hexadecimal digits");
        cp = cp * 16 + static_cast<char32_t>(digit);
    }
    p += 4;
    return true;
}

// Here only the number's form, and whether it is too large for a double, which makes the text
// unreadable; its value is read when it is used.
bool StoreScanner::Number(StoreScalar::Type& type, uint32_t& offset, uint32_t& length) {
    size_t start = p;
    bool negative = t[p] == '-';
    if (negative) ++p;
    if (p >= t.size() || !IsDigit(t[p])) return Fail("invalid number; expected a digit");
    size_t digitsStart = p;
    // A leading zero stands alone: of "012" only the "0" is taken, and p stays on the '1'.
    if (t[p] == '0')
        ++p;
    else
        while (p < t.size() && IsDigit(t[p])) ++p;
    // An upper bound for the size: the number lies below 10^magnitude. For 123.4e5 it is 3 + 5 =
    // 8, and 12,340,000 is below 10^8. Digits after the point cannot raise it.
    int64_t magnitude = static_cast<int64_t>(p - digitsStart);
    bool whole = true;
    if (p < t.size() && t[p] == '.') {
        ++p;
        if (p >= t.size() || !IsDigit(t[p])) return Fail("invalid number; expected a digit after '.'");
        while (p < t.size() && IsDigit(t[p])) ++p;
        whole = false;
    }
    if (p < t.size() && (t[p] == 'e' || t[p] == 'E')) {
        ++p;
        bool down = false;
        if (p < t.size() && (t[p] == '+' || t[p] == '-')) down = t[p++] == '-';
        if (p >= t.size() || !IsDigit(t[p])) return Fail("invalid number; expected a digit in the exponent");
        int64_t exponent = 0;
        // The cap keeps a very long exponent from overflowing the integer, and is still far above
        // the 300 tested below.
        for (; p < t.size() && IsDigit(t[p]); ++p)
            exponent = std::min<int64_t>(exponent * 10 + (t[p] - '0'), 1'000'000);
        magnitude += down ? -exponent : exponent;
        whole = false;
    }
    std::string_view text = t.substr(start, p - start);
    // An integer too wide for 64 bits becomes a Float here, so it also goes through the overflow
    // test that follows.
    if (whole && !FitsAnInteger(text, negative)) whole = false;
    // Below 10^300 a number is well inside the double's range.
    if (!whole && magnitude > 300) {
        double value = 0;
        // Only numbers with a large bound pay for this conversion: 1e5 has magnitude 6 and skips
        // it, while 1e400 has 401 and is refused.
        if (std::from_chars(text.data(), text.data() + text.size(), value).ec ==
            std::errc::result_out_of_range) {
            p = start;
            return Fail("number overflow parsing '" + std::string(text) + "'");
        }
    }
    type = whole ? StoreScalar::Type::Integer : StoreScalar::Type::Float;
    offset = static_cast<uint32_t>(start);
    length = static_cast<uint32_t>(text.size());
    return true;
}

// Integers beyond 64 bits are read as floating-point numbers.
bool StoreScanner::FitsAnInteger(std::string_view text, bool negative) {
    // Up to 18 characters, sign included, stay below 10^18, which both 64-bit types hold.
    if (text.size() <= 18) return true;
    auto fits = [&](auto value) {
        auto r = std::from_chars(text.data(), text.data() + text.size(), value);
        return r.ec == std::errc();
    };
    // The sign picks the type, so 9223372036854775808 is still an integer as unsigned, while
    // -9223372036854775809 is not. Checking the error code alone is enough, because a whole
    // number's text holds only digits after its sign.
    return negative ? fits(int64_t{}) : fits(uint64_t{});
}
