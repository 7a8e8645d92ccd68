#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/StoreScalar.h"

class StoreNode;

// One JSON text parsed for the store reader, as StoreScanner reads it. Values lie in flat arrays;
// texts without escapes and numbers stay in the parsed text, so the document is valid while that
// text lives. A number is turned into a value when it is read (StoreScalar).
class StoreDocument {
public:
    // std::nullopt, and the reason in `error`, when the text is not exactly one JSON value.
    static std::optional<StoreDocument> Parse(std::string_view text, std::string* error = nullptr);

    StoreNode root() const;

    using Type = StoreScalar::Type;

    struct Value {
        Type type{Type::Null};
        // Texts: the characters are in the document's own store (they had escapes).
        bool unescaped{false};
        // Objects: some name is given twice (the last one counts).
        bool repeatedNames{false};
        // Texts and numbers: where their characters are; arrays and objects: their first element
        // or member and how many there are.
        uint32_t offset{0};
        uint32_t length{0};
    };
    struct Member {
        uint32_t nameOffset{0};
        uint32_t nameLength{0};
        bool nameUnescaped{false};
        uint32_t value{0};
    };

    const Value& value(uint32_t index) const { return m_values[index]; }
    std::string_view Text(const Value& v) const { return Chars(v.unescaped, v.offset, v.length); }
    std::string_view Name(const Member& m) const {
        return Chars(m.nameUnescaped, m.nameOffset, m.nameLength);
    }
    uint32_t Element(const Value& array, size_t i) const { return m_elements[array.offset + i]; }
    const Member& MemberAt(const Value& object, size_t i) const { return m_members[object.offset + i]; }

private:
    friend class StoreDocumentParser;

    std::string_view Chars(bool unescaped, uint32_t offset, uint32_t length) const {
        return (unescaped ? std::string_view(m_unescaped) : m_text).substr(offset, length);
    }

    std::string_view m_text;
    std::string m_unescaped;
    std::vector<Value> m_values;
    std::vector<uint32_t> m_elements;
    std::vector<Member> m_members;
};
