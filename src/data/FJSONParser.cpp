/*
 * Turns JSON text into a tree of FJSONObject values by recursive descent, moving one shared
 * position forward. NextToken classifies what comes next and consumes commas, closing brackets and
 * bare words; strings, numbers, colons, comments and opening brackets stay for the method that
 * handles them. ParseValue dispatches on the token, and objects and arrays call it again for what
 * they contain. The first failure is kept in `failed` and `message`, and the methods return early
 * on it until Parse reports it.
 */
#include "data/FJSONParser.h"

#include <algorithm>

#include "data/NumberText.h"
#include "data/Utf8.h"
#include "platform/core/Log.h"

namespace {

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// `/` and `#` are no word breaks, so a comment needs a break before it: `1#x` is read as one
// malformed number, while `1 #x` is a 1 and a comment.
bool IsWordBreak(char c) {
    switch (c) {
        case ' ':
        case '\t':
        case '\n':
        case '\r':
        case '{':
        case '}':
        case '[':
        case ']':
        case ',':
        case ':':
        case '"':
            return true;
        default:
            return false;
    }
}

bool IsLineBreak(char c) {
    return c == '\n' || c == '\r';
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Exactly four digits are needed, so a slice cut short by the end of the text fails. `unit` is
// written only on success. Example: 00e9 ends with 14 * 16 + 9 = 233.
bool ParseHex4(std::string_view digits, char16_t& unit) {
    if (digits.size() != 4) return false;
    unsigned value = 0;
    for (char c : digits) {
        int d = HexDigit(c);
        if (d < 0) return false;
        value = value * 16 + static_cast<unsigned>(d);
    }
    unit = static_cast<char16_t>(value);
    return true;
}

bool IsHighSurrogate(char16_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}
bool IsLowSurrogate(char16_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

}  // namespace

FJSONObject::Ptr FJSON::Parser::Parse(std::string_view jsonString, bool omitError, std::string* error) {
    Parser parser(jsonString, omitError);
    FJSONObject::Ptr value = parser.ParseValue(parser.NextToken());
    // A null result alone does not tell failure, since JSON null gives it too; `error` is cleared
    // on success. Only the nesting limit under omitError fails with an empty message, which is not
    // logged.
    if (parser.failed) {
        if (!parser.message.empty()) platform::Log::Error(parser.message);
        if (error) *error = parser.message;
        return nullptr;
    }
    if (error) error->clear();
    return value;
}

void FJSON::Parser::Fail(std::string text) {
    // The first fault wins: callers that unwind after it may report again, as ParseObject does
    // after a bad key, and must not replace the message.
    if (failed) return;
    failed = true;
    message = std::move(text);
}

FJSON::Parser::TOKEN FJSON::Parser::SyntaxError() {
    if (!omitError) Fail("Invalid JSON: " + ErrorDetails());
    return TOKEN::NONE;
}

// Gives the position as (line:column) with some text on either side, cut at the ends of the line.
// NextToken has already passed an unknown word, so for `[1,` followed on the next line by ` x]`
// the result is (2:3), just behind the x.
std::string FJSON::Parser::ErrorDetails() const {
    std::string_view text = jsonString;
    size_t at = std::min(pos, text.size());
    int line = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i < at; ++i) {
        if (text[i] == '\r' || (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))) ++line;
        if (IsLineBreak(text[i])) lineStart = i + 1;
    }
    size_t column = Utf8::CountCodePoints(text.substr(lineStart, at - lineStart)) + 1;
    size_t from = std::max(lineStart, Utf8::Back(text, at, 10));
    size_t lineEnd = text.find_first_of(LineBreak, at);
    size_t to =
        std::min(lineEnd == std::string_view::npos ? text.size() : lineEnd, Utf8::Forward(text, at, 10));
    // Appended piece by piece: GCC 12 warns falsely about chains of operator+ here.
    std::string details = "(";
    details.append(std::to_string(line)).append(":").append(std::to_string(column)).append(") ");
    details.append(text.substr(from, to - from));
    return details;
}

void FJSON::Parser::SkipWhiteSpace() {
    while (!AtEnd() && IsWhiteSpace(Peek())) ++pos;
}

void FJSON::Parser::SkipComment() {
    while (!AtEnd() && !IsLineBreak(Peek())) ++pos;
}

std::string_view FJSON::Parser::NextWord() {
    size_t start = pos;
    while (!AtEnd() && !IsWordBreak(Peek())) ++pos;
    return jsonString.substr(start, pos - start);
}

FJSON::Parser::TOKEN FJSON::Parser::NextToken() {
    SkipWhiteSpace();
    if (AtEnd()) return SyntaxError();
    switch (Peek()) {
        case '"':
            return TOKEN::STRING;
        case '#':
        case '/':
            return TOKEN::COMMENTS;
        case ',':
            ++pos;
            return TOKEN::COMMA;
        case '-':
        case '.':
        case '0':
        case '1':
        case '2':
        case '3':
        case '4':
        case '5':
        case '6':
        case '7':
        case '8':
        case '9':
            return TOKEN::NUMBER;
        case ':':
            return TOKEN::COLON;
        case '[':
            return TOKEN::SQUARED_OPEN;
        case ']':
            ++pos;
            return TOKEN::SQUARED_CLOSE;
        case '{':
            return TOKEN::CURLY_OPEN;
        case '}':
            ++pos;
            return TOKEN::CURLY_CLOSE;
        default:
            break;
    }
    std::string_view word = NextWord();
    if (word == "true") return TOKEN::TRUE;
    if (word == "false") return TOKEN::FALSE;
    if (word == "null") return TOKEN::NULL_;
    return SyntaxError();
}

FJSONObject::Ptr FJSON::Parser::ParseValue(TOKEN token) {
    while (token == TOKEN::COMMENTS) {
        SkipComment();
        token = NextToken();
    }
    if (failed) return nullptr;
    switch (token) {
        case TOKEN::STRING: {
            std::string text = ParseString();
            if (failed) return nullptr;
            return std::make_shared<FJSONObject>(FJSONObject::Value(std::move(text)));
        }
        case TOKEN::NUMBER:
            return ParseNumber();
        case TOKEN::CURLY_OPEN:
            return ParseObject();
        case TOKEN::SQUARED_OPEN:
            return ParseArray();
        case TOKEN::TRUE:
            return std::make_shared<FJSONObject>(FJSONObject::Value(true));
        case TOKEN::FALSE:
            return std::make_shared<FJSONObject>(FJSONObject::Value(false));
        case TOKEN::COLON:
            SyntaxError();
            return nullptr;
        // A "," "]" or "}" where a value belongs was consumed and stands for JSON null, as do
        // JSON null itself and a token that failed under omitError.
        default:
            return nullptr;
    }
}

// The loop shared by objects and arrays. Commas are skipped wherever they stand, so `[1,,2,]` and
// `[1 2]` both give two elements. Under omitError a bad token ends the innermost container as null
// and the outer one reads on from there: in `[1,[2,x],3]` the inner array becomes null and its `]`
// closes the outer one, leaving [1,null].
template <class Container, class ReadItem>
FJSONObject::Ptr FJSON::Parser::ParseNested(TOKEN close, ReadItem readItem) {
    // 512 open containers are allowed and the next one fails. Under omitError SyntaxError does not
    // stop the parse, so the empty Fail does.
    if (depth >= kMaxDepth) {
        SyntaxError();
        if (omitError) Fail("");
        return nullptr;
    }
    ++depth;
    ++pos;  // the opening bracket
    Container container;
    for (;;) {
        TOKEN token = NextToken();
        if (failed) return nullptr;
        if (token == TOKEN::COMMENTS) {
            SkipComment();
            continue;
        }
        if (token == TOKEN::COMMA) continue;
        bool closed = token == close;
        // `depth` drops on each exit after which the parse can go on, so siblings do not add up
        // toward the limit.
        if (closed || token == TOKEN::NONE || !readItem(container, token)) {
            --depth;
            if (failed || !closed) return nullptr;
            return std::make_shared<FJSONObject>(FJSONObject::Value(std::move(container)));
        }
    }
}

FJSONObject::Ptr FJSON::Parser::ParseObject() {
    return ParseNested<FJSONObject::Dict>(TOKEN::CURLY_CLOSE, [this](FJSONObject::Dict& dict, TOKEN) {
        std::string key = ParseString();
        if (failed || NextToken() != TOKEN::COLON) {
            SyntaxError();
            return false;
        }
        // NextToken leaves a colon unread, so it is consumed here before the value's token is
        // requested. A missing value gives null: in `{"a":,"b":1}` the comma is consumed as the
        // value of a.
        ++pos;
        FJSONObject::Ptr value = ParseValue(NextToken());
        if (failed) return false;
        dict.Set(std::move(key), std::move(value));
        return true;
    });
}

FJSONObject::Ptr FJSON::Parser::ParseArray() {
    return ParseNested<FJSONObject::List>(TOKEN::SQUARED_CLOSE, [this](FJSONObject::List& list, TOKEN token) {
        // ParseValue leaves a colon unread, so without this check it would come back as the next
        // token under omitError and the loop would append nulls without end.
        if (token == TOKEN::COLON) {
            SyntaxError();
            return false;
        }
        FJSONObject::Ptr value = ParseValue(token);
        if (failed) return false;
        list.push_back(std::move(value));
        return true;
    });
}

FJSONObject::Ptr FJSON::Parser::ParseNumber() {
    std::string_view word = NextWord();
    NumberText::Fault fault = NumberText::Fault::None;
    // The dot alone decides the type: 1.0 is held as a double, 1 as an int64_t. A word that does
    // not convert ends the parse even under omitError.
    if (word.find('.') != std::string_view::npos) {
        if (auto value = NumberText::ParseDouble(word, &fault)) {
            return std::make_shared<FJSONObject>(FJSONObject::Value(*value));
        }
    } else if (auto value = NumberText::ParseInt64(word, &fault)) {
        return std::make_shared<FJSONObject>(FJSONObject::Value(*value));
    }
    if (fault == NumberText::Fault::Range)
        Fail("JSON number out of range: " + std::string(word));
    else
        Fail("Invalid JSON number: " + std::string(word));
    return nullptr;
}

bool FJSON::Parser::ReadEscapedUnit(char16_t& unit) {
    std::string_view digits = jsonString.substr(pos, 4);
    if (!ParseHex4(digits, unit)) {
        Fail("Invalid JSON escape: \\u" + std::string(digits));
        return false;
    }
    pos += 4;
    return true;
}

std::string FJSON::Parser::ParseString() {
    // The opening quote; a member started by a "]" that ended the text has none left to consume.
    if (!AtEnd()) ++pos;
    size_t runStart = pos;
    // Without escapes the text is one slice of the input.
    while (!AtEnd() && Peek() != '"' && Peek() != '\\') ++pos;
    if (AtEnd() || Peek() == '"') {
        std::string text(jsonString.substr(runStart, pos - runStart));
        if (!AtEnd()) ++pos;
        // Two names that differ only in malformed bytes would be one name once written.
        Utf8::Repair(text);
        return text;
    }
    // From the first backslash on, the text is built in strBuff, which the parser reuses for later
    // strings. This works because reading a string never starts another and the result is returned
    // as a copy.
    strBuff.assign(jsonString.substr(runStart, pos - runStart));
    while (!AtEnd()) {
        char c = jsonString[pos++];
        if (c == '"') break;
        if (c != '\\') {
            strBuff.push_back(c);
            continue;
        }
        if (AtEnd()) break;
        char e = jsonString[pos++];
        switch (e) {
            case '"':
            case '\\':
            case '/':
                strBuff.push_back(e);
                break;
            case 'b':
                strBuff.push_back('\b');
                break;
            case 'f':
                strBuff.push_back('\f');
                break;
            case 'n':
                strBuff.push_back('\n');
                break;
            case 'r':
                strBuff.push_back('\r');
                break;
            case 't':
                strBuff.push_back('\t');
                break;
            case 'u': {
                char16_t unit = 0;
                if (!ReadEscapedUnit(unit)) return {};
                char32_t codePoint = unit;
                if (IsHighSurrogate(unit)) {
                    char16_t low = 0;
                    bool pair = jsonString.substr(pos, 2) == "\\u" &&
                                ParseHex4(jsonString.substr(pos + 2, 4), low) && IsLowSurrogate(low);
                    if (pair) {
                        pos += 6;
                        // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) +
                        // 0x200 = 0x1F600.
                        codePoint = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (low - 0xDC00);
                    } else {
                        codePoint = Utf8::kReplacement;
                    }
                } else if (IsLowSurrogate(unit)) {
                    codePoint = Utf8::kReplacement;
                }
                Utf8::Append(strBuff, codePoint);
                break;
            }
            default:
                break;  // an unknown escape drops both characters
        }
    }
    Utf8::Repair(strBuff);
    return strBuff;
}
