#pragma once

#include <string>
#include <string_view>

#include "data/FJSON.h"

// One parse: a single pass with one character of look-ahead over the text.
class FJSON::Parser {
public:
    // NULL_ because NULL is the C null-pointer macro.
    enum class TOKEN {
        NONE,
        COMMENTS,
        CURLY_OPEN,
        CURLY_CLOSE,
        SQUARED_OPEN,
        SQUARED_CLOSE,
        COLON,
        COMMA,
        STRING,
        NUMBER,
        TRUE,
        FALSE,
        NULL_
    };

    static constexpr std::string_view WhiteSpace = " \t\n\r";
    static constexpr std::string_view WordBreak = " \t\n\r{}[],:\"";
    static constexpr std::string_view LineBreak = "\n\r";
    // Deeper nesting is a syntax error (null as a whole with omitError), so that hostile text
    // cannot exhaust the stack.
    static constexpr int kMaxDepth = 512;

    // Reads the first value of the text (see FJSON::Deserialize); text after it is ignored.
    static FJSONObject::Ptr Parse(std::string_view jsonString, bool omitError, std::string* error = nullptr);

private:
    Parser(std::string_view jsonString, bool omitError) : jsonString(jsonString), omitError(omitError) {}

    TOKEN NextToken();
    FJSONObject::Ptr ParseValue(TOKEN token);
    // An object or array: tokens up to `close`; `readItem` reads one member or element from its
    // first token and answers false when the container ends as null.
    template <class Container, class ReadItem>
    FJSONObject::Ptr ParseNested(TOKEN close, ReadItem readItem);
    FJSONObject::Ptr ParseObject();
    FJSONObject::Ptr ParseArray();
    FJSONObject::Ptr ParseNumber();
    std::string ParseString();
    std::string_view NextWord();
    void SkipWhiteSpace();
    void SkipComment();
    bool ReadEscapedUnit(char16_t& unit);

    // A syntax error: fails the parse, or with omitError reads as NONE.
    TOKEN SyntaxError();
    // A fault that fails the parse whatever omitError says.
    void Fail(std::string message);
    std::string ErrorDetails() const;

    bool AtEnd() const { return pos >= jsonString.size(); }
    char Peek() const { return jsonString[pos]; }

    std::string_view jsonString;
    size_t pos{0};
    bool omitError{false};
    bool failed{false};
    int depth{0};
    std::string message;
    std::string strBuff;
};
