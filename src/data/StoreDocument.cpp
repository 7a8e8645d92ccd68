#include "data/StoreDocument.h"

#include <algorithm>

#include "data/StoreNode.h"
#include "data/StoreScanner.h"

namespace {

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

    StoreDocumentParser(StoreDocument& document, std::string_view text) : d(document), s(text) {
        d.m_text = text;
        // About what a store's text holds: a value every dozen bytes, most of them members.
        d.m_values.reserve(text.size() / 12);
        d.m_members.reserve(text.size() / 16);
        d.m_elements.reserve(text.size() / 64);
    }

    const std::string& error() const { return s.error; }

    bool Run() {
        if (!s.Begin()) return false;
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
        s.SkipSpace();
        if (s.AtEnd()) return s.Fail("unexpected end of input; expected a value");
        char c = s.Peek();
        if (c == '{' || c == '[') {
            bool object = c == '{';
            uint32_t index = Add({object ? Type::Object : Type::Array});
            m_open.push_back({index, object, object ? m_members.size() : m_elements.size()});
            s.Skip();
            s.SkipSpace();
            if (!s.AtEnd() && s.Peek() == (object ? '}' : ']')) {
                s.Skip();
                Close();
                return true;
            }
            opened = true;
            return !object || Name();
        }
        StoreDocument::Value scalar;
        if (c == '"') {
            scalar.type = Type::String;
            if (!s.String(d.m_unescaped, scalar.unescaped, scalar.offset, scalar.length)) return false;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            if (!s.Number(scalar.type, scalar.offset, scalar.length)) return false;
        } else if (!s.Word(scalar.type)) {
            return false;
        }
        Add(scalar);
        return true;
    }

    // After a value: the separator or the ends of what it closes, then the next member's name.
    bool AfterValue() {
        for (;;) {
            s.SkipSpace();
            if (m_open.empty()) return s.AtEnd() || s.Fail("unexpected text after the value");
            if (s.AtEnd()) return s.Fail("unexpected end of input");
            bool object = m_open.back().object;
            if (s.Peek() == ',') {
                s.Skip();
                // The next value is read by the caller.
                return !object || Name();
            }
            if (s.Peek() != (object ? '}' : ']'))
                return s.Fail(object ? "expected ',' or '}'" : "expected ',' or ']'");
            s.Skip();
            Close();
        }
    }

    bool Name() {
        s.SkipSpace();
        if (s.AtEnd() || s.Peek() != '"') return s.Fail("expected a member name");
        // Filled in place: a copy of it made from its just-written fields would stall the reads.
        StoreDocument::Member& member = m_members.emplace_back();
        if (!s.String(d.m_unescaped, member.nameUnescaped, member.nameOffset, member.nameLength))
            return false;
        s.SkipSpace();
        if (s.AtEnd() || s.Peek() != ':') return s.Fail("expected ':'");
        s.Skip();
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

    static constexpr size_t kFewMembers = 24;

    StoreDocument& d;
    StoreScanner s;
    std::vector<Open> m_open;
    std::vector<uint32_t> m_elements;
    std::vector<StoreDocument::Member> m_members;
    std::vector<std::pair<uint64_t, size_t>> m_hashes;
};

std::optional<StoreDocument> StoreDocument::Parse(std::string_view text, std::string* error) {
    StoreDocument document;
    StoreDocumentParser parser(document, text);
    if (parser.Run()) return document;
    if (error) *error = parser.error();
    return std::nullopt;
}

StoreNode StoreDocument::root() const {
    return {*this, 0};
}
