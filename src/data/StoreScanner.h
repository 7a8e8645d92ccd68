#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/StoreScalar.h"

// The tokens of a store's JSON text, strictly (RFC 8259: UTF-8, no comments or trailing commas; a
// leading byte-order mark is skipped), for the readers that build on it: the same text is read
// the same way whichever of them reads it.
class StoreScanner {
public:
    explicit StoreScanner(std::string_view text) : t(text) {}

    // The text's length and byte-order mark; false when it cannot be read at all.
    bool Begin();
    static bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
    void SkipSpace() {
        while (p < t.size() && IsSpace(t[p])) ++p;
    }
    bool AtEnd() const { return p >= t.size(); }
    // The byte at the position; only when not AtEnd.
    char Peek() const { return t[p]; }
    void Skip(size_t count = 1) { p += count; }
    size_t Position() const { return p; }
    std::string_view Text() const { return t; }

    // A text from its opening quote. Its characters stay where they are (`unescaped` false, at
    // `offset` in the text) unless it has escapes: then they are appended to `out` (at `offset`
    // in it).
    bool String(std::string& out, bool& unescaped, uint32_t& offset, uint32_t& length);
    // A number from its first character: its kind (Integer or Float) and where its characters are.
    bool Number(StoreScalar::Type& type, uint32_t& offset, uint32_t& length);
    // A number of the short forms of StoreScalar, read as it is scanned; false, without moving,
    // for anything else.
    template <class F>
    bool ShortDecimal(F& value) {
        return Moved(StoreScalar::ShortDecimal(t.data() + p, t.data() + t.size(), value));
    }
    bool ShortInteger(int64_t& value) {
        return Moved(StoreScalar::ShortInteger(t.data() + p, t.data() + t.size(), value));
    }
    // true, false or null.
    bool Word(StoreScalar::Type& type);

    // Always false; the reason, with where it was met, in `error`.
    bool Fail(std::string_view what);
    std::string error;

private:
    bool Moved(const char* to) {
        if (to) p = static_cast<size_t>(to - t.data());
        return to != nullptr;
    }
    bool Character();
    bool Unescape(size_t start, std::string& out, bool& unescaped, uint32_t& offset, uint32_t& length);
    bool Hex4(char32_t& cp);
    static bool FitsAnInteger(std::string_view text, bool negative);

    std::string_view t;
    size_t p{0};
};
