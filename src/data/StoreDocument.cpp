#include "data/StoreDocument.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "data/JsonBytes.h"
#include "data/StoreNode.h"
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

uint64_t NameHash(std::string_view name) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
    return h;
}

}  // namespace

// Reads the text in one pass, without recursion: open arrays and objects gather their elements and
// members on a stack of their own and lay them out together when they close.
class StoreDocumentParser {
public:
    using Type = StoreDocument::Type;

    StoreDocumentParser(StoreDocument& document, std::string_view text) : d(document), t(text) {
        d.m_text = text;
        // About what a store's text holds: a value every dozen bytes, most of them members.
        d.m_values.reserve(text.size() / 12);
        d.m_members.reserve(text.size() / 16);
        d.m_elements.reserve(text.size() / 64);
    }

    std::string error;

    bool Run() {
        if (t.size() >= std::numeric_limits<uint32_t>::max()) return Fail("the text is too long");
        if (!t.empty() && static_cast<unsigned char>(t[0]) == 0xEF) {
            if (!t.starts_with("\xEF\xBB\xBF")) return Fail("invalid byte-order mark");
            p = 3;
        }
        for (;;) {
            bool opened = false;
            if (!Value(opened)) return false;
            // An array or object just opened: its first value comes next.
            if (opened) continue;
            if (!AfterValue()) return false;
            if (m_open.empty()) return true;
        }
    }

private:
    struct Open {
        uint32_t value{0};
        bool object{false};
        size_t first{0};  // where its elements or members start on the gathering stack
    };

    bool Fail(std::string_view what) {
        error = "parse error at byte " + std::to_string(p) + ": " + std::string(what);
        return false;
    }

    void SkipSpace() {
        while (p < t.size() && (t[p] == ' ' || t[p] == '\n' || t[p] == '\r' || t[p] == '\t')) ++p;
    }

    uint32_t Add(StoreDocument::Value value) {
        auto index = static_cast<uint32_t>(d.m_values.size());
        d.m_values.push_back(value);
        if (!m_open.empty()) {
            if (m_open.back().object)
                m_members.back().value = index;
            else
                m_elements.push_back(index);
        }
        return index;
    }

    // One value; an array or object is `opened`, and an object's first member name read.
    bool Value(bool& opened) {
        SkipSpace();
        if (p >= t.size()) return Fail("unexpected end of input; expected a value");
        char c = t[p];
        if (c == '{' || c == '[') {
            bool object = c == '{';
            uint32_t index = Add({object ? Type::Object : Type::Array});
            m_open.push_back({index, object, object ? m_members.size() : m_elements.size()});
            ++p;
            SkipSpace();
            if (p < t.size() && t[p] == (object ? '}' : ']')) {
                ++p;
                Close();
                return true;
            }
            opened = true;
            return !object || Name();
        }
        if (c == '"') {
            StoreDocument::Value text{Type::String};
            if (!String(text.unescaped, text.offset, text.length)) return false;
            Add(text);
            return true;
        }
        if (c == '-' || IsDigit(c)) return Number();
        for (auto [word, type] : {std::pair{std::string_view("true"), Type::True},
                                  std::pair{std::string_view("false"), Type::False},
                                  std::pair{std::string_view("null"), Type::Null}}) {
            if (t.substr(p, word.size()) == word) {
                p += word.size();
                Add({type});
                return true;
            }
        }
        return Fail("unexpected character; expected a value");
    }

    // After a value: the separator or the ends of what it closes, then the next member's name.
    bool AfterValue() {
        for (;;) {
            SkipSpace();
            if (m_open.empty()) return p == t.size() || Fail("unexpected text after the value");
            if (p >= t.size()) return Fail("unexpected end of input");
            bool object = m_open.back().object;
            if (t[p] == ',') {
                ++p;
                // The next value is read by the caller.
                return !object || Name();
            }
            if (t[p] != (object ? '}' : ']'))
                return Fail(object ? "expected ',' or '}'" : "expected ',' or ']'");
            ++p;
            Close();
        }
    }

    bool Name() {
        SkipSpace();
        if (p >= t.size() || t[p] != '"') return Fail("expected a member name");
        // Filled in place: a copy of it made from its just-written fields would stall the reads.
        StoreDocument::Member& member = m_members.emplace_back();
        if (!String(member.nameUnescaped, member.nameOffset, member.nameLength)) return false;
        SkipSpace();
        if (p >= t.size() || t[p] != ':') return Fail("expected ':'");
        ++p;
        return true;
    }

    void Close() {
        Open open = m_open.back();
        m_open.pop_back();
        StoreDocument::Value& v = d.m_values[open.value];
        if (open.object) {
            v.offset = static_cast<uint32_t>(d.m_members.size());
            v.length = static_cast<uint32_t>(m_members.size() - open.first);
            d.m_members.insert(d.m_members.end(), m_members.begin() + open.first, m_members.end());
            m_members.resize(open.first);
            v.repeatedNames = RepeatsNames(v);
        } else {
            v.offset = static_cast<uint32_t>(d.m_elements.size());
            v.length = static_cast<uint32_t>(m_elements.size() - open.first);
            d.m_elements.insert(d.m_elements.end(), m_elements.begin() + open.first, m_elements.end());
            m_elements.resize(open.first);
        }
    }

    bool RepeatsNames(const StoreDocument::Value& object) {
        size_t n = object.length;
        if (n < 2) return false;
        auto name = [&](size_t i) { return d.Name(d.MemberAt(object, i)); };
        if (n <= kFewMembers) {
            // A record's few members: compare the names by their lengths and first bytes first.
            uint64_t keys[kFewMembers];
            for (size_t i = 0; i < n; ++i) {
                std::string_view s = name(i);
                uint64_t key = s.size();
                for (size_t k = 0; k < 7 && k < s.size(); ++k)
                    key |= uint64_t{static_cast<unsigned char>(s[k])} << (8 * (k + 1));
                keys[i] = key;
            }
            for (size_t i = 0; i < n; ++i)
                for (size_t j = i + 1; j < n; ++j)
                    if (keys[i] == keys[j] && name(i) == name(j)) return true;
            return false;
        }
        m_hashes.clear();
        for (size_t i = 0; i < n; ++i) m_hashes.push_back({NameHash(name(i)), i});
        std::sort(m_hashes.begin(), m_hashes.end());
        for (size_t i = 1; i < n; ++i)
            if (m_hashes[i].first == m_hashes[i - 1].first &&
                name(m_hashes[i].second) == name(m_hashes[i - 1].second))
                return true;
        return false;
    }

    // A text from its opening quote; its characters stay where they are unless it has escapes.
    bool String(bool& unescaped, uint32_t& offset, uint32_t& length) {
        size_t start = ++p;
        for (;;) {
            p += JsonBytes::PlainRun(t, p);
            if (p >= t.size()) return Fail("unexpected end of input in a text");
            auto c = static_cast<unsigned char>(t[p]);
            if (c == '"') break;
            if (c == '\\') return Unescape(start, unescaped, offset, length);
            if (!Character()) return false;
        }
        unescaped = false;
        offset = static_cast<uint32_t>(start);
        length = static_cast<uint32_t>(p - start);
        ++p;
        return true;
    }

    // One character of a text that is not an escape; moves past it.
    bool Character() {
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

    bool Unescape(size_t start, bool& unescaped, uint32_t& offset, uint32_t& length) {
        std::string& out = d.m_unescaped;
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

    bool Hex4(char32_t& cp) {
        if (p + 4 > t.size()) return Fail("unexpected end of input in an escape");
        for (int i = 0; i < 4; ++i) {
            int digit = HexDigit(t[p + static_cast<size_t>(i)]);
            if (digit < 0) return Fail("\\u must be followed by four hexadecimal digits");
            cp = cp * 16 + static_cast<char32_t>(digit);
        }
        p += 4;
        return true;
    }

    // A number is read when it is used; here only its form, and whether it is too large for a
    // double, which makes the text unreadable.
    bool Number() {
        size_t start = p;
        bool negative = t[p] == '-';
        if (negative) ++p;
        if (p >= t.size() || !IsDigit(t[p])) return Fail("invalid number; expected a digit");
        size_t digitsStart = p;
        if (t[p] == '0')
            ++p;
        else
            while (p < t.size() && IsDigit(t[p])) ++p;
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
            if (p >= t.size() || !IsDigit(t[p]))
                return Fail("invalid number; expected a digit in the exponent");
            int64_t exponent = 0;
            for (; p < t.size() && IsDigit(t[p]); ++p)
                exponent = std::min<int64_t>(exponent * 10 + (t[p] - '0'), 1'000'000);
            magnitude += down ? -exponent : exponent;
            whole = false;
        }
        std::string_view text = t.substr(start, p - start);
        StoreDocument::Value number{Type::Integer};
        number.offset = static_cast<uint32_t>(start);
        number.length = static_cast<uint32_t>(text.size());
        if (whole && !FitsAnInteger(text, negative)) whole = false;
        if (!whole) number.type = Type::Float;
        // Below 10^300 a number is well inside the double's range.
        if (!whole && magnitude > 300) {
            double value = 0;
            if (std::from_chars(text.data(), text.data() + text.size(), value).ec ==
                std::errc::result_out_of_range) {
                p = start;
                return Fail("number overflow parsing '" + std::string(text) + "'");
            }
        }
        Add(number);
        return true;
    }

    // Integers beyond 64 bits are read as floating-point numbers.
    static constexpr size_t kFewMembers = 24;

    static bool FitsAnInteger(std::string_view text, bool negative) {
        if (text.size() <= 18) return true;
        auto fits = [&](auto value) {
            auto r = std::from_chars(text.data(), text.data() + text.size(), value);
            return r.ec == std::errc();
        };
        return negative ? fits(int64_t{}) : fits(uint64_t{});
    }

    StoreDocument& d;
    std::string_view t;
    size_t p{0};
    std::vector<Open> m_open;
    std::vector<uint32_t> m_elements;
    std::vector<StoreDocument::Member> m_members;
    std::vector<std::pair<uint64_t, size_t>> m_hashes;
};

std::optional<StoreDocument> StoreDocument::Parse(std::string_view text, std::string* error) {
    StoreDocument document;
    StoreDocumentParser parser(document, text);
    if (parser.Run()) return document;
    if (error) *error = parser.error;
    return std::nullopt;
}

StoreNode StoreDocument::root() const {
    return {*this, 0};
}
