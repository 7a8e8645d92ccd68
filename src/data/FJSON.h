#pragma once

#include <string>
#include <string_view>

#include "data/FJSONObject.h"

// The application's JSON reader and writer: the configuration document and the server's replies.
// The reader is lenient: line comments ("#" or "/" to the end of the line) between tokens, only
// the first value of the text is read, and an unterminated string ends with the text.
class FJSON {
public:
    class Parser;
    class Serializer;

    static constexpr std::string_view kEmptyTextMessage = "Invalid JSON: json string is null or empty.";

    // The first value of the text; null for JSON null. A fault is logged and yields null, its
    // message also in `error`: empty text, or a syntax error ("Invalid JSON: (line:column)
    // context"). With `omitError`, empty text and syntax errors are silent and read as null
    // entries; numbers that do not parse and bad "\u" escapes still fail.
    static FJSONObject::Ptr Deserialize(std::string_view jsonString, bool omitError = false,
                                        std::string* error = nullptr);

    // Compact JSON text. With `toUnicodeString`, characters outside printable ASCII are written
    // as \u escapes (surrogate pairs beyond the first plane).
    static std::string Serialize(const FJSONObject* obj, bool toUnicodeString = false);
    static std::string Serialize(const FJSONObject::Ptr& obj, bool toUnicodeString = false) {
        return Serialize(obj.get(), toUnicodeString);
    }
};
