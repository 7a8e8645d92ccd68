#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/LocalOffsets.h"
#include "platform/core/DateTime.h"

// Compact JSON text, one token at a time, in the store forms: floats in their shortest text with
// ".0" on whole numbers, non-finite floats as "NaN", "Infinity" and "-Infinity", date-times as
// StoreDateTime writes them. Tokens are appended in place, nothing is allocated per value; with a
// sink the text goes out in pieces as it grows, so a large store never sits whole in memory.
class StoreJsonWriter {
public:
    // Takes each piece; false stops the writing (every later piece is dropped).
    using Sink = std::function<bool(std::string_view)>;

    StoreJsonWriter() = default;
    explicit StoreJsonWriter(Sink sink);

    void Null();
    void Bool(bool value);
    void Integer(int64_t value);
    void Unsigned(uint64_t value);
    void Float(float value);
    void Double(double value);
    // Invalid UTF-8 is written as U+FFFD so that the text always reads back.
    void String(std::string_view value);
    void DateTime(const platform::DateTime& value);

    void BeginObject();
    void Key(std::string_view name);
    void EndObject();
    void BeginArray();
    void EndArray();

    // Without a sink: the whole text.
    std::string Take();
    // With a sink: hands it what is left; false when a piece was refused.
    bool Finish();

private:
    void BeforeValue();
    void Open(char bracket);
    void Close(char bracket);
    void Number(std::string_view text);
    void Quoted(std::string_view text);
    void Append(std::string_view text) {
        if (m_used + text.size() > m_text.size()) Grow(text.size());
        std::memcpy(m_text.data() + m_used, text.data(), text.size());
        m_used += text.size();
    }
    void Append(char c) {
        if (m_used == m_text.size()) Grow(1);
        m_text[m_used++] = c;
    }
    void Grow(size_t more);
    void Flush();

    // The text made so far is m_text's first m_used bytes; the rest is room to write into.
    std::string m_text;
    size_t m_used{0};
    Sink m_sink;
    bool m_failed{false};
    // Per open object or array: whether it holds an entry yet.
    std::vector<char> m_hasEntry;
    bool m_afterKey{false};
    // Made at the first local date-time.
    std::optional<LocalOffsets> m_offsets;
};
