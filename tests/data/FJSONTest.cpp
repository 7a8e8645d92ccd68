/*
 * Runs JSON text through the reader and writer and compares the results with exact text, error
 * messages and stored number kinds. Most reader tests walk a table, reading an entry and
 * serializing it again, so one string shows the whole value. The tests cover lenient syntax, the
 * two error modes, nesting, malformed UTF-8, escapes and number formatting. A failed read and a
 * JSON null both serialize as "null", so the error text or the log has to tell them apart.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "data/FJSON.h"
#include "data/FJSONParser.h"
#include "platform/core/Log.h"

namespace {

struct ReadCase {
    const char* text;
    const char* written;  // the value read, written back (plain); "null" for a null result
};

// Passes the result straight on even when the read fails, since Serialize turns a null pointer
// into "null".
std::string ReadBack(std::string_view text, bool omitError, std::string* error = nullptr) {
    return FJSON::Serialize(FJSON::Deserialize(text, omitError, error));
}

// Builds lists inside one another: a depth of 2 gives "[[]]".
std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

}  // namespace

TEST(FJSONReader, LenientTextReadsAsDocumented) {
    // A repeated name keeps the last value, empty list places are dropped, and a missing member
    // value becomes null. Text after the first complete value is ignored, and a string cut off by
    // the end of the text is accepted. Half of a surrogate pair becomes one replacement character.
    const ReadCase cases[] = {
        {R"({"a":1,"a":2})", R"({"a":2})"},
        {"# heading\n{\"a\":1,\n// between members\n\"b\":2}", R"({"a":1,"b":2})"},
        {"{\"a\": # after the colon\n 1}", R"({"a":1})"},
        {"[1,2.5,-3,.5]", "[1,2.5,-3,0.5]"},
        {"[1.0e5,5.,-0.0]", "[100000.0,5.0,-0.0]"},
        {R"({"a":1} {"b":2})", R"({"a":1})"},
        {R"("abc)", R"("abc")"},
        {"[1,,2,]", "[1,2]"},
        {R"({"a":,"b":1})", R"({"a":null,"b":1})"},
        {"[1,}]", "[1,null]"},
        {"]", "null"},
        {"null", "null"},
        {"[true,false,null]", "[true,false,null]"},
        {R"({"z":1,"a":{"m":[]},"k":{}})", R"({"z":1,"a":{"m":[]},"k":{}})"},
        {R"(["\q"])", R"([""])"},
        {R"(["\u0041\u00e9"])", R"(["Aé"])"},
        {R"(["\ud83d\ude00"])", R"(["😀"])"},
        {R"(["\ud83dx","\ude00"])", R"(["�x","�"])"},
        {R"(["a\/b\"c\\d\b\f\n\r\t"])", R"(["a/b\"c\\d\b\f\n\r\t"])"},
        {R"(["é 中"])", R"(["é 中"])"},
        {"\"tail\\", R"("tail")"},
    };
    for (const auto& c : cases) {
        // Starting with some text shows that a successful read clears the error instead of leaving
        // it alone.
        std::string error = "untouched";
        EXPECT_EQ(ReadBack(c.text, false, &error), c.written) << c.text;
        EXPECT_EQ(error, "") << c.text;
    }
}

TEST(FJSONReader, SyntaxErrorsGiveLineColumnAndContext) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Lines and columns count from 1, and a text that ends too early is reported one past its last
    // character: "[1,2" gives column 5. Columns count characters, not bytes, so the two-byte "é"
    // takes one. "\r\n" is a single line break, while a lone "\r" is a break of its own.
    const Case cases[] = {
        {"", "Invalid JSON: json string is null or empty."},
        {R"({"a" 1})", R"(Invalid JSON: (1:6) {"a" 1})"},
        {"{\n  \"a\" 1\n}", R"(Invalid JSON: (2:7)   "a" 1)"},
        {"   ", "Invalid JSON: (1:4)    "},
        {"[1,2", "Invalid JSON: (1:5) [1,2"},
        {R"({"a":tru})", R"(Invalid JSON: (1:9) {"a":tru})"},
        {"[1:2]", "Invalid JSON: (1:3) [1:2]"},
        {"[\r\n1,\r\nx]", "Invalid JSON: (3:2) x]"},
        {"[\r\rx]", "Invalid JSON: (3:2) x]"},
        // The context is at most ten characters either side of the position, within the line.
        {R"({"first": 1, "second": value, "third": 3})", R"(Invalid JSON: (1:29) nd": value, "third":)"},
        {"{\"é\" 1}", "Invalid JSON: (1:6) {\"é\" 1}"},
        // A "]" that ends the text where an object expects a member.
        {"{]", "Invalid JSON: (1:3) {]"},
        {R"({"a":1])", R"(Invalid JSON: (1:8) {"a":1])"},
    };
    for (const auto& c : cases) {
        platform::RecordingLog log;
        std::string error;
        EXPECT_EQ(FJSON::Deserialize(c.text, false, &error), nullptr) << c.text;
        EXPECT_EQ(error, c.message) << c.text;
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, c.message)) << c.text;
    }
}

TEST(FJSONReader, OmitErrorReadsFaultsAsNullsSilently) {
    // A bad word as a member's value leaves the object with a null there, but the same word inside
    // a list loses the whole result.
    const ReadCase cases[] = {
        {"", "null"},
        {R"({"a" 1})", "null"},
        {"[1,2", "null"},
        {R"({"a":tru})", R"({"a":null})"},
        {"[1,tru,2]", "null"},
        {"[1:2]", "null"},
        {R"({"a":[1,2}})", "null"},
        {"[1,2] trailing words", "[1,2]"},
        {"{]", "null"},
        {R"({"a":1])", "null"},
    };
    for (const auto& c : cases) {
        platform::RecordingLog log;
        std::string error = "untouched";
        EXPECT_EQ(ReadBack(c.text, true, &error), c.written) << c.text;
        EXPECT_EQ(error, "") << c.text;
        EXPECT_EQ(log.lines().size(), 0u) << c.text;
    }
}

TEST(FJSONReader, BadNumbersAndEscapesFailEvenWithOmitError) {
    struct Case {
        const char* text;
        const char* message;
    };
    // An exponent needs a decimal point before it, so 1e5 is refused although 1.0e5 is read. A "#"
    // directly after a digit belongs to the number and starts no comment. Twenty nines exceed the
    // largest int64_t, 9223372036854775807.
    const Case cases[] = {
        {"[1e5]", "Invalid JSON number: 1e5"},
        {"[1#]", "Invalid JSON number: 1#"},
        {"[-]", "Invalid JSON number: -"},
        {"[1.2.3]", "Invalid JSON number: 1.2.3"},
        {"[99999999999999999999]", "JSON number out of range: 99999999999999999999"},
        {"[1.5e999]", "JSON number out of range: 1.5e999"},
        {R"(["\uzz12"])", R"(Invalid JSON escape: \uzz12)"},
        {R"(["\u12)", R"(Invalid JSON escape: \u12)"},
    };
    // Both modes must give the same message, because omitError doesn't silence these faults.
    for (bool omitError : {false, true}) {
        for (const auto& c : cases) {
            std::string error;
            EXPECT_EQ(FJSON::Deserialize(c.text, omitError, &error), nullptr) << c.text;
            EXPECT_EQ(error, c.message) << c.text;
        }
    }
}

TEST(FJSONReader, NumberKindsFollowTheDecimalPoint) {
    auto list = FJSON::Deserialize("[1,2.5,-3,.5,1.0e5,-9223372036854775808,1e-400.0,0.1e-400]");
    ASSERT_EQ(list, nullptr);  // "1e-400.0" is not a number: the point must come before the exponent

    list = FJSON::Deserialize("[1,2.5,-3,.5,1.0e5,-9223372036854775808,1.0e-400]");
    ASSERT_NE(list, nullptr);
    // std::get throws when the variant holds another type, so these lines check the kind along
    // with the value: a number with a point is a double, one without is an int64_t.
    EXPECT_EQ(std::get<int64_t>(list->Get(0)->o), 1);
    EXPECT_EQ(std::get<double>(list->Get(1)->o), 2.5);
    EXPECT_EQ(std::get<int64_t>(list->Get(2)->o), -3);
    EXPECT_EQ(std::get<double>(list->Get(3)->o), 0.5);
    EXPECT_EQ(std::get<double>(list->Get(4)->o), 100000.0);
    EXPECT_EQ(std::get<int64_t>(list->Get(5)->o), INT64_MIN);
    EXPECT_EQ(std::get<double>(list->Get(6)->o), 0.0);  // too small for a double: zero
}

TEST(FJSONReader, NestingStopsAtTheLimit) {
    const int limit = FJSON::Parser::kMaxDepth;
    EXPECT_EQ(FJSON::Serialize(FJSON::Deserialize(Nested(limit))), Nested(limit));

    std::string error;
    EXPECT_EQ(FJSON::Deserialize(Nested(limit + 1), false, &error), nullptr);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the context after it open. The column is that of the first bracket beyond the
    // limit.
    EXPECT_EQ(error.rfind("Invalid JSON: (1:" + std::to_string(limit + 1) + ")", 0), 0u) << error;

    platform::RecordingLog log;
    // The object takes one level itself, so lists that would just fit alone are now one too deep.
    EXPECT_EQ(FJSON::Deserialize("{\"deep\":" + Nested(limit) + "}", true, &error), nullptr);
    EXPECT_EQ(error, "");
    EXPECT_EQ(log.lines().size(), 0u);
}

TEST(FJSONReader, MalformedUtf8ReadsAsReplacementsAndWritesBackAsItself) {
    struct Case {
        const char* text;
        const char* written;
    };
    // Malformed bytes are replaced one by one: the three bytes of an encoded surrogate give three
    // replacements, and a character cut to two bytes gives two.
    const Case cases[] = {
        {"\"a\xff\"", "\"a\uFFFD\""},
        {"\"\xed\xa0\x80\"", "\"\uFFFD\uFFFD\uFFFD\""},  // a surrogate's bytes
        {"\"\xe4\xb8\"", "\"\uFFFD\uFFFD\""},            // cut short
        {"\"\xff\\n\xfe\"", "\"\uFFFD\\n\uFFFD\""},      // with an escape
        {"\"\xef\xbf\xbd\"", "\"\uFFFD\""},              // the replacement itself stays
        {"\"中\"", "\"中\""},
        // Names that differ only in malformed bytes are one name, as they would be once written.
        {"{\"k\xff\":1,\"k\xfe\":2}", "{\"k\uFFFD\":2}"},
    };
    for (const auto& c : cases) {
        for (bool omitError : {false, true}) {
            std::string written = ReadBack(c.text, omitError);
            EXPECT_EQ(written, c.written) << c.text;
            // Reading the output again must change nothing, since the replacements are now valid
            // text.
            EXPECT_EQ(ReadBack(written, false), written) << c.text;
        }
    }
}

TEST(FJSONWriter, EscapesWithAndWithoutUnicode) {
    struct Case {
        const char* text;
        const char* plain;
        const char* unicode;
    };
    // Plain output leaves 0x01 and 0x7f as they are, while Unicode output escapes whatever lies
    // outside printable ASCII. Characters above U+FFFF need a surrogate pair: U+1F600 less 0x10000
    // is 0xF600, whose upper and lower ten bits give d83d and de00.
    const Case cases[] = {
        {"é", "\"é\"", R"("\u00e9")"},
        {"中😀", "\"中😀\"", R"("\u4e2d\ud83d\ude00")"},
        {"\x01\x7f", "\"\x01\x7f\"", R"("\u0001\u007f")"},
        {"a/b~", R"("a/b~")", R"("a/b~")"},
        {"\b\t\n\f\r\"\\", R"("\b\t\n\f\r\"\\")", R"("\b\t\n\f\r\"\\")"},
        {"\xff", "\"\xff\"", R"("\ufffd")"},
    };
    for (const auto& c : cases) {
        auto text = FJSONObject::Wrap(c.text);
        EXPECT_EQ(FJSON::Serialize(text, false), c.plain) << c.text;
        EXPECT_EQ(FJSON::Serialize(text, true), c.unicode) << c.text;
        // The std::string makes this compare text; two char pointers would compare addresses.
        EXPECT_EQ(FJSON::Deserialize(FJSON::Serialize(text, true))->s(),
                  c.text == std::string("\xff") ? "\uFFFD" : c.text);
    }
}

TEST(FJSONWriter, NumbersReadBackAsTheSameKindAndValue) {
    struct Case {
        FJSONObject::Ptr value;
        const char* written;
    };
    // Doubles are written with a decimal point even when whole, as in "5.0" and "1.0e+20", because
    // the reader would take "5" for an integer and refuse "1e+20". A float gets the short text of
    // its own precision, so 0.1f doesn't show the digits it gains as a double. JSON has no
    // infinity or NaN, so both become null.
    const Case cases[] = {
        {FJSONObject::Wrap(0.1f), "0.1"},
        {FJSONObject::Wrap(0.1), "0.1"},
        {FJSONObject::Wrap(5.0), "5.0"},
        {FJSONObject::Wrap(1e20), "1.0e+20"},
        {FJSONObject::Wrap(100000.0), "100000.0"},
        {FJSONObject::Wrap(999999999999999.0), "999999999999999.0"},
        {FJSONObject::Wrap(0.00001), "0.00001"},
        {FJSONObject::Wrap(-2.5e-7f), "-2.5e-07"},
        {FJSONObject::Wrap(std::numeric_limits<double>::infinity()), "null"},
        {FJSONObject::Wrap(std::nan("")), "null"},
        {FJSONObject::Wrap(static_cast<int8_t>(-5)), "-5"},
        {FJSONObject::Wrap(UINT64_MAX), "18446744073709551615"},
        {FJSONObject::Wrap('x'), "\"x\""},
        {FJSONObject::Wrap(true), "true"},
        {std::make_shared<FJSONObject>(), "null"},
        {nullptr, "null"},
    };
    for (const auto& c : cases) EXPECT_EQ(FJSON::Serialize(c.value), c.written);

    // Values such as 1.0 / 3.0 come back equal only if enough digits are written.
    for (double v : {0.1, 1.0 / 3.0, 1e300, 123456789.125, -0.0}) {
        auto back = FJSON::Deserialize("[" + FJSON::Serialize(FJSONObject::Wrap(v)) + "]")->Get(0);
        EXPECT_EQ(std::get<double>(back->o), v);
    }
}

TEST(FJSONWriter, SerializeRoundTripsAndCloneKeepsOrderAndKinds) {
    const std::string text = R"({"z":1,"a":2.5,"m":[1,"x",null,{"q":false}],"n":null,"e":"\u00e9"})";
    auto root = FJSON::Deserialize(text);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(FJSON::Serialize(root, true), text);

    auto copy = root->Clone();
    EXPECT_EQ(copy->ToString(), text);
    EXPECT_TRUE(std::holds_alternative<int64_t>(copy->Get("z")->o));
    EXPECT_TRUE(std::holds_alternative<double>(copy->Get("a")->o));

    // Changes a nested list and a top member of the copy. The original text stays the same only if
    // the clone shares neither container.
    copy->Get("m")->Set(0, 99);
    copy->Set("z", "changed");
    EXPECT_EQ(root->ToString(), text);
}

TEST(FJSONWriter, NumberTextIgnoresTheProcessLocale) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // The text is copied because a later setlocale call may overwrite the string that the pointer
    // refers to.
    std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale on this machine";
    auto root = FJSON::Deserialize(R"({"f":2.5,"s":"1.25"})");
    std::string written = FJSON::Serialize(root);
    float fromText = root->GetFloat("s");
    // The locale belongs to the whole process, so it is put back before the results are compared.
    // German uses a decimal comma, which would show up as "2,5" in the output or cut "1.25" short
    // on reading.
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(written, R"({"f":2.5,"s":"1.25"})");
    EXPECT_EQ(fromText, 1.25f);
}
