/*
 * Steps through JSON text one token at a time for the typed Read templates. Helpers that take a
 * token skip the white space before it, then either move past the token or return false, and
 * callers pass that false upward without trying to resume, since the position may have moved. Text
 * views point into the store's own text or, when escapes were decoded, into a scratch buffer that
 * a later read reuses.
 */
#include "data/StoreStreamReader.h"

// A circular search from the hint, so members that arrive in field order cost one comparison each.
// With three names and a hint of 2 it tries 2, 0, 1. A hit leaves the hint one past it, possibly
// equal to the size, which the wrap turns into 0; a miss leaves the hint alone.
size_t StoreStreamReader::Find(const std::vector<std::string_view>& names, std::string_view name,
                               size_t& hint) {
    const size_t n = names.size();
    for (size_t k = 0, i = hint; k < n; ++k, ++i) {
        if (i >= n) i = 0;
        if (names[i] == name) {
            hint = i + 1;
            return i;
        }
    }
    return kNone;
}

// One letter is enough, because no other JSON value starts with n; SkipNull then checks the whole
// word.
bool StoreStreamReader::AtNull() {
    s.SkipSpace();
    return !s.AtEnd() && s.Peek() == 'n';
}

bool StoreStreamReader::SkipNull() {
    StoreScalar::Type type{};
    return s.Word(type);
}

bool StoreStreamReader::Scalar(StoreScalar& scalar) {
    s.SkipSpace();
    if (s.AtEnd()) return false;
    const char c = s.Peek();
    uint32_t offset = 0, length = 0;
    if (c == '"') {
        bool unescaped = false;
        m_text.clear();
        if (!s.String(m_text, unescaped, offset, length)) return false;
        scalar.type = StoreScalar::Type::String;
        // The offset counts into whichever string holds the characters. A view into m_text lasts
        // only until the next text is read here.
        scalar.text = (unescaped ? std::string_view(m_text) : s.Text()).substr(offset, length);
        return true;
    }
    if (c == '-' || (c >= '0' && c <= '9')) {
        if (!s.Number(scalar.type, offset, length)) return false;
        scalar.text = s.Text().substr(offset, length);
        return true;
    }
    scalar.text = {};
    return c != '{' && c != '[' && s.Word(scalar.type);
}

bool StoreStreamReader::Name(std::string_view& name) {
    s.SkipSpace();
    if (s.AtEnd() || s.Peek() != '"') return false;
    bool unescaped = false;
    uint32_t offset = 0, length = 0;
    // A buffer apart from Scalar's, so reading a text value does not disturb a name.
    m_name.clear();
    if (!s.String(m_name, unescaped, offset, length)) return false;
    name = (unescaped ? std::string_view(m_name) : s.Text()).substr(offset, length);
    s.SkipSpace();
    if (s.AtEnd() || s.Peek() != ':') return false;
    s.Skip();
    return true;
}

bool StoreStreamReader::NameIs(std::string_view name) {
    s.SkipSpace();
    const std::string_view rest = s.Text().substr(s.Position());
    // The 2 is for the quotes: for the name id at least four bytes are needed, with the closing
    // quote at index 3.
    if (rest.size() < name.size() + 2 || rest[0] != '"' || rest[name.size() + 1] != '"') return false;
    // Names are short: byte by byte beats a call.
    for (size_t i = 0; i < name.size(); ++i)
        if (rest[i + 1] != name[i]) return false;
    // Nothing is taken unless the colon follows: otherwise the name is read the long way, which
    // meets the fault where it is.
    size_t colon = name.size() + 2;
    while (colon < rest.size() && StoreScanner::IsSpace(rest[colon])) ++colon;
    if (colon >= rest.size() || rest[colon] != ':') return false;
    s.Skip(colon + 1);
    return true;
}

bool StoreStreamReader::Open(char bracket) {
    s.SkipSpace();
    if (s.AtEnd() || s.Peek() != bracket) return false;
    s.Skip();
    return true;
}

bool StoreStreamReader::Close(char bracket) {
    s.SkipSpace();
    if (s.AtEnd() || s.Peek() != bracket) return false;
    s.Skip();
    return true;
}

bool StoreStreamReader::Separator(char closer, bool& more) {
    s.SkipSpace();
    if (s.AtEnd()) return false;
    // The byte is taken before it is judged, so the position has moved even when the result is
    // false.
    const char c = s.Peek();
    s.Skip();
    more = c == ',';
    return more || c == closer;
}

// Without recursion: what is skipped can be nested as deep as the text likes.
bool StoreStreamReader::SkipValue() {
    // A stack of the closers still owed: inside the list of {"a":[1]} it holds } and then ].
    m_closers.clear();
    for (;;) {
        s.SkipSpace();
        if (s.AtEnd()) return false;
        const char c = s.Peek();
        if (c == '{' || c == '[') {
            s.Skip();
            const char closer = c == '{' ? '}' : ']';
            // An empty list or object is already a finished value and is never pushed.
            if (!Close(closer)) {
                m_closers.push_back(closer);
                std::string_view name;
                if (closer == '}' && !Name(name)) return false;
                continue;
            }
        } else {
            StoreScalar scalar;
            if (!Scalar(scalar)) return false;
        }
        // A value ended: the separators and the closers that follow it.
        for (bool more = false; !more;) {
            // Tested before Separator, because what follows the outermost value belongs to the
            // caller.
            if (m_closers.empty()) return true;
            if (!Separator(m_closers.back(), more)) return false;
            if (!more) m_closers.pop_back();
        }
        std::string_view name;
        if (m_closers.back() == '}' && !Name(name)) return false;
    }
}
