#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DateTime.h"

// Compact JSON text, one token at a time, in the store forms: floats in their shortest text with
// ".0" on whole numbers, non-finite floats as "NaN", "Infinity" and "-Infinity", date-times as
// StoreDateTime writes them.
class StoreJsonWriter {
public:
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

    const std::string& text() const { return m_text; }
    std::string Take() { return std::move(m_text); }

private:
    void BeforeValue();
    void Open(char bracket);
    void Close(char bracket);
    void Number(const std::string& text);

    std::string m_text;
    // Per open object or array: whether it holds an entry yet.
    std::vector<bool> m_hasEntry;
    bool m_afterKey{false};
};
