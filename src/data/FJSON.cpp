/*
 * Passes JSON work on to the nested parser and serializer, settling empty text itself before the
 * parser is called.
 */
#include "data/FJSON.h"

#include "data/FJSONParser.h"
#include "data/FJSONSerializer.h"
#include "platform/core/Log.h"

FJSONObject::Ptr FJSON::Deserialize(std::string_view jsonString, bool omitError, std::string* error) {
    if (jsonString.empty()) {
        // With errors omitted the caller's message is cleared, so an old text does not linger
        // there.
        if (error) *error = omitError ? std::string() : std::string(kEmptyTextMessage);
        if (!omitError) platform::Log::Error(kEmptyTextMessage);
        return nullptr;
    }
    return Parser::Parse(jsonString, omitError, error);
}

std::string FJSON::Serialize(const FJSONObject* obj, bool toUnicodeString) {
    return Serializer::Serialize(obj, toUnicodeString);
}
