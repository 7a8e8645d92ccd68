#pragma once

#include <string>

#include "data/FJSON.h"

// One write of a value tree as compact JSON text.
class FJSON::Serializer {
public:
    static std::string Serialize(const FJSONObject* obj, bool toUnicodeString);

private:
    explicit Serializer(bool toUnicodeString) : toUnicodeString(toUnicodeString) {}

    void SerializeValue(const FJSONObject* value);
    void SerializeString(std::string_view text);
    void AppendUnit(char32_t unit);

    std::string builder;
    bool toUnicodeString{false};
};
