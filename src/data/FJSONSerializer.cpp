#include "data/FJSONSerializer.h"

#include "data/NumberText.h"
#include "data/Overloaded.h"
#include "data/Utf8.h"

namespace {

// Characters written as themselves in either mode.
bool IsPlain(unsigned char c) {
    return c >= 32 && c <= 126 && c != '"' && c != '\\';
}

}  // namespace

std::string FJSON::Serializer::Serialize(const FJSONObject* obj, bool toUnicodeString) {
    Serializer serializer(toUnicodeString);
    serializer.SerializeValue(obj);
    // `builder` is a member, which a plain return would copy; the move hands over its buffer.
    return std::move(serializer.builder);
}

// A null pointer and a wrapper holding nothing are both written as null. No container may hold
// itself, directly or further down, or the recursion would not end.
void FJSON::Serializer::SerializeValue(const FJSONObject* value) {
    if (!value) {
        builder += "null";
        return;
    }
    std::visit(Overloaded{
                   [this](std::monostate) { builder += "null"; },
                   [this](bool v) { builder += v ? "true" : "false"; },
                   [this](int64_t v) { builder += NumberText::Format(v); },
                   [this](uint64_t v) { builder += NumberText::Format(v); },
                   // JSON has no infinities or NaN.
                   [this](float v) { builder += NumberText::FormatJson(v).value_or("null"); },
                   [this](double v) { builder += NumberText::FormatJson(v).value_or("null"); },
                   [this](const std::string& v) { SerializeString(v); },
                   [this](const FJSONObject::Dict& dict) {
                       builder.push_back('{');
                       bool first = true;
                       for (const auto& [key, member] : dict) {
                           if (!first) builder.push_back(',');
                           first = false;
                           SerializeString(key);
                           builder.push_back(':');
                           SerializeValue(member.get());
                       }
                       builder.push_back('}');
                   },
                   [this](const FJSONObject::List& list) {
                       builder.push_back('[');
                       for (size_t i = 0; i < list.size(); ++i) {
                           if (i > 0) builder.push_back(',');
                           SerializeValue(list[i].get());
                       }
                       builder.push_back(']');
                   },
               },
               value->o);
}

// `unit` must fit 16 bits, as the masks cut off anything higher; SerializeString splits larger
// code points first. Example: 0xE9 gives the digits 0, 0, e, 9. The array has no terminating zero,
// hence the explicit length.
void FJSON::Serializer::AppendUnit(char32_t unit) {
    static constexpr char kHex[] = "0123456789abcdef";
    char escape[6] = {'\\',
                      'u',
                      kHex[(unit >> 12) & 0xF],
                      kHex[(unit >> 8) & 0xF],
                      kHex[(unit >> 4) & 0xF],
                      kHex[unit & 0xF]};
    builder.append(escape, 6);
}

void FJSON::Serializer::SerializeString(std::string_view text) {
    builder.push_back('"');
    size_t pos = 0;
    while (pos < text.size()) {
        // Bytes that need no change are appended in one run: `a"b` gives the runs `a` and `b` with
        // the escaped quote between. The casts matter: where char is signed, UTF-8 bytes would be
        // negative and fail the test for 127 and up.
        size_t run = pos;
        while (run < text.size() && (IsPlain(static_cast<unsigned char>(text[run])) ||
                                     (!toUnicodeString && static_cast<unsigned char>(text[run]) >= 127))) {
            ++run;
        }
        builder.append(text.substr(pos, run - pos));
        pos = run;
        if (pos >= text.size()) break;
        char c = text[pos];
        switch (c) {
            case '\b':
                builder += "\\b";
                ++pos;
                continue;
            case '\t':
                builder += "\\t";
                ++pos;
                continue;
            case '\n':
                builder += "\\n";
                ++pos;
                continue;
            case '\f':
                builder += "\\f";
                ++pos;
                continue;
            case '\r':
                builder += "\\r";
                ++pos;
                continue;
            case '"':
                builder += "\\\"";
                ++pos;
                continue;
            case '\\':
                builder += "\\\\";
                ++pos;
                continue;
            default:
                break;
        }
        if (!toUnicodeString) {
            builder.push_back(c);
            ++pos;
            continue;
        }
        // Next moves pos past the whole character, which is what carries the loop on here; the
        // escapes stand for code points, not for single bytes.
        char32_t codePoint = Utf8::Next(text, pos);
        if (codePoint < 0x10000) {
            AppendUnit(codePoint);
        } else {
            // Code points above 0xFFFF need two escapes, which ParseString joins again: 0x1F600 -
            // 0x10000 = 0xF600, whose upper bits 0x3D give d83d and whose lower ten bits 0x200
            // give de00.
            codePoint -= 0x10000;
            AppendUnit(0xD800 + (codePoint >> 10));
            AppendUnit(0xDC00 + (codePoint & 0x3FF));
        }
    }
    builder.push_back('"');
}
