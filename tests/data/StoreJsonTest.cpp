/*
 * Pins down how records become JSON text and come back, with local records standing in for a
 * store's own. Most tests write a record or read a text, then compare the text, the fields or a
 * part of the error message. Floats are compared by their bits and checked against the standard
 * library's conversions. Date-time tests share a fixture that sets the process's time zone and
 * puts it back, since offsets depend on it. The last tests hold the direct reader and the document
 * reader to one outcome, so a change to either must keep both in step.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "data/LocalOffsets.h"
#include "data/StoreDateTime.h"
#include "data/StoreJson.h"
#include "data/StoreScalar.h"
#include "data/StoreStreamReader.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"

using platform::DateTime;
using platform::DateTimeKind;

namespace {

enum class Mood { Calm = 0, Happy = 3 };

struct Pet {
    int id{0};
    // Not zero, so a test can tell a member left at its own default from one that was read or
    // cleared to zero.
    int love{7};
    STORE_FIELDS(id, love)
};

struct Element {
    std::string id{"fresh"};
    Vector2Array position;
    Vector3Array localScale{1, 1, 1};
    STORE_FIELDS(id, position, localScale)
};

// The base's fields are written before its own and in the same object: the expected text in the
// first test has id, position and localScale, then imageID, with no nesting.
struct Sticker : Element {
    int imageID{0};
    STORE_FIELDS_WITH_BASE(Element, imageID)
};

// A member whose JSON name is not its field's.
class Shelf {
public:
    std::vector<int>& books() { return m_books; }

    // Self is deduced, so one function can visit a const Shelf as well as one that is being
    // filled. The name given to visit is the one that appears in the JSON.
    template <class Self, class Visit>
    static void StoreFields(Self& self, Visit& visit) {
        visit("Books", self.m_books);
    }

private:
    std::vector<int> m_books{9};
};

// The order in STORE_FIELDS matters to the tests: it is the order of members in the written text,
// and it decides which of two faults is reported. Several defaults are not empty, so that absent,
// null and empty members give different results.
struct Everything {
    bool flag{false};
    int8_t small{0};
    int count{0};
    uint32_t unsignedCount{0};
    int64_t stamp{0};
    float amount{0};
    double precise{0};
    Mood mood{Mood::Calm};
    std::string name{"unnamed"};
    std::optional<std::string> note;
    DateTime when;
    std::vector<int> ids{1, 2};
    std::vector<std::shared_ptr<Pet>> pets;
    std::shared_ptr<Pet> favourite;
    Pet embedded;
    std::map<std::string, int> byName;
    std::map<int, std::string> byId;
    std::vector<Sticker> stickers;
    STORE_FIELDS(flag, small, count, unsignedCount, stamp, amount, precise, mood, name, note, when, ids, pets,
                 favourite, embedded, byName, byId, stickers)
};

struct Amount {
    float value{0};
    STORE_FIELDS(value)
};

struct Precise {
    double value{0};
    STORE_FIELDS(value)
};

struct Named {
    std::string name;
    STORE_FIELDS(name)
};

struct Moment {
    DateTime when;
    STORE_FIELDS(when)
};

// Reads text into a fresh T, so absent members have T's defaults. A refusal is recorded with its
// reason but does not stop the test, and the caller still gets a value, perhaps a partly filled
// one.
template <class T>
T ReadOrFail(const std::string& text) {
    T value{};
    std::string error;
    EXPECT_TRUE(StoreJson::Read(text, value, &error)) << text << ": " << error;
    return value;
}

// Pins the zone so that offsets are known (POSIX form: needs no zone database).
class StoreDateTimeTest : public ::testing::Test {
protected:
    // Changes the zone of the whole process. tzset makes the C library take up the new TZ. POSIX
    // counts hours west of Greenwich, so "CST-8" is eight hours ahead of UTC and its times end in
    // +08:00.
    void UseZone(const char* zone) {
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    void SetUp() override {
        // The text is copied before UseZone runs, because setenv may invalidate the pointer that
        // getenv gave.
        if (const char* tz = std::getenv("TZ")) m_saved = tz;
        UseZone("CST-8");
    }
    void TearDown() override {
        if (m_saved)
            ::setenv("TZ", m_saved->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    // Empty when TZ was not set at all, which TearDown restores by unsetting it; a TZ set to an
    // empty text would be restored as such.
    std::optional<std::string> m_saved;
};

}  // namespace

TEST(StoreJsonWrite, RecordsAreCompactObjectsOfTheirFields) {
    Everything e;
    e.flag = true;
    e.small = -3;
    e.count = 42;
    // Above the largest int32_t, 2147483647, so it would come out negative if it were written
    // through a signed 32-bit type.
    e.unsignedCount = 4000000000u;
    e.stamp = 1735689600123;
    e.amount = 2.5f;
    e.precise = 0.1;
    e.mood = Mood::Happy;
    e.name = "Tab\t\"quoted\" \xe5\xa5\xbd";
    e.when = DateTime::Make(2024, 3, 5, 7, 8, 9);
    e.pets = {std::make_shared<Pet>(Pet{5, 1}), nullptr};
    e.embedded = {2, 3};
    // Put in as b, a but expected as a, b: std::map keeps its keys sorted, so the text doesn't
    // depend on the order of insertion.
    e.byName = {{"b", 2}, {"a", 1}};
    e.byId = {{10, "ten"}};
    Sticker s;
    s.id = "abc";
    s.position = {0.5f, -685};
    s.imageID = 12;
    e.stickers = {s};

    EXPECT_EQ(
        StoreJson::Write(e),
        R"({"flag":true,"small":-3,"count":42,"unsignedCount":4000000000,"stamp":1735689600123,)"
        R"("amount":2.5,"precise":0.1,"mood":3,"name":"Tab\t\"quoted\" 好","note":null,)"
        R"("when":"2024-03-05T07:08:09","ids":[1,2],"pets":[{"id":5,"love":1},null],)"
        R"("favourite":null,"embedded":{"id":2,"love":3},"byName":{"a":1,"b":2},"byId":{"10":"ten"},)"
        R"("stickers":[{"id":"abc","position":{"x":0.5,"y":-685.0},"localScale":{"x":1.0,"y":1.0,"z":1.0},)"
        R"("imageID":12}]})");
    EXPECT_EQ(StoreJson::Write(Shelf{}), R"({"Books":[9]})");
}

TEST(StoreJsonWrite, InvalidUtf8IsReplacedSoTheTextReadsBack) {
    // The literal is split because a hex escape takes every hex digit that follows it: "\xffb"
    // would be one escape, out of range for a char, not the byte 0xFF and then the letter b.
    Named named{
        "a\xff"
        "b"};
    std::string text = StoreJson::Write(named);
    EXPECT_EQ(text,
              "{\"name\":\"a\xef\xbf\xbd"
              "b\"}");
    EXPECT_EQ(ReadOrFail<Named>(text).name,
              "a\xef\xbf\xbd"
              "b");
}

// Bytes that can never be UTF-8 (0xF5 and up), overlong forms and surrogates are replaced too;
// valid text, the replacement character itself included, is written as it is.
TEST(StoreJsonWrite, EveryMalformedSequenceIsReplacedAndValidTextKept) {
    // One replacement character stands for each byte that can't belong to a valid sequence, not
    // one for the whole run: the three bytes ED A0 80, a surrogate, become three of them. The long
    // text has multi-byte characters and ASCII in one value, and the last case shows that escaping
    // still applies to valid text.
    struct Case {
        const char* name;
        const char* written;
    } cases[] = {
        {"\xf5\x80\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
        {"\xc0\xaf", "\xef\xbf\xbd\xef\xbf\xbd"},
        {"\xed\xa0\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
        {"\xef\xbf\xbd ok", "\xef\xbf\xbd ok"},
        {"今天的日记 and more than eight bytes", "今天的日记 and more than eight bytes"},
        {"tab\tquote\"", "tab\\tquote\\\""},
    };
    for (const auto& c : cases) {
        std::string text = StoreJson::Write(Named{c.name});
        EXPECT_EQ(text, std::string("{\"name\":\"") + c.written + "\"}") << c.name;
        EXPECT_FALSE(ReadOrFail<Named>(text).name.empty()) << c.name;
    }
}

// A store written in pieces is the text written at once.
TEST(StoreJsonWrite, PiecesMakeTheSameText) {
    Everything e;
    // Enough pets to make the text hundreds of kilobytes long, so that it is handed over in more
    // than one piece, as the count below requires.
    for (int i = 0; i < 20000; ++i) e.pets.push_back(std::make_shared<Pet>(Pet{i, i % 9}));
    e.when = DateTime::Make(2024, 3, 5, 7, 8, 9, 0, DateTimeKind::Local);
    std::string pieces;
    int count = 0;
    // The sink's result tells the writer whether to go on. When it returns false, as in the last
    // check of this test, WriteTo reports failure.
    ASSERT_TRUE(StoreJson::WriteTo(e, [&](std::string_view piece) {
        pieces += piece;
        ++count;
        return true;
    }));
    EXPECT_GT(count, 1);
    EXPECT_EQ(pieces, StoreJson::Write(e));
    // A refused piece must reach the caller as false, or a store that was cut short would pass for
    // a whole one.
    EXPECT_FALSE(StoreJson::WriteTo(e, [](std::string_view) { return false; }));
}

// Whole values keep ".0", so they still read as floating-point numbers. NaN and the infinities
// have no JSON number, so they are written as quoted words and must read back from them.
TEST(StoreJsonFloat, ShortestTextThatReadsBackToTheSameFloat) {
    struct Case {
        float value;
        const char* text;
    } cases[] = {
        {0.1f, "0.1"},
        {5.0f, "5.0"},
        {1.0f / 3.0f, "0.33333334"},
        {-0.0f, "-0.0"},
        {100000.0f, "100000.0"},
        {16777216.0f, "16777216.0"},
        {1e20f, "1.0e+20"},
        {1.5e-7f, "1.5e-07"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {std::numeric_limits<float>::denorm_min(), "1.0e-45"},
        // Its shortest text, read as a double first, rounds to its neighbour.
        {7.03853069e-26f, "7.038531e-26"},
        {std::numeric_limits<float>::quiet_NaN(), "\"NaN\""},
        {std::numeric_limits<float>::infinity(), "\"Infinity\""},
        {-std::numeric_limits<float>::infinity(), "\"-Infinity\""},
    };
    for (const auto& c : cases) {
        std::string text = StoreJson::Write(Amount{c.value});
        EXPECT_EQ(text, std::string(R"({"value":)") + c.text + "}") << c.text;
        float back = ReadOrFail<Amount>(text).value;
        // Compares bits, since == would take -0.0 for 0.0 and would never hold for NaN.
        EXPECT_EQ(std::memcmp(&back, &c.value, sizeof back), 0) << c.text << " read back as " << back;
    }
}

// Whole numbers of sixteenths take a shortcut to their text: it is the general shortest text, on
// every side of the bounds where a shorter decimal would come within half a step.
TEST(StoreJsonFloat, SixteenthsWriteTheirShortestText) {
    // The reference: to_chars without a precision gives the fewest digits that read back to the
    // same float, here without an exponent. It writes whole numbers without a point, so ".0" is
    // added to match the store's form: 3 becomes "3.0".
    auto shortest = [](float v) {
        char buffer[64];
        auto r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
        std::string text(buffer, r.ptr);
        return text.find('.') == std::string::npos ? text + ".0" : text;
    };
    std::vector<float> values;
    // Each bound goes with a step of 1/2^k: whole numbers around 16777216, halves around 8388608,
    // down to sixteenths around 16384. For k = 4 and j = 1 the values are 16383.9375 and
    // 16384.0625. Where floats lie further apart than the step, as above 16777216, the sum rounds
    // to a float that exists.
    const float bounds[] = {16777216.0f, 8388608.0f, 1048576.0f, 131072.0f, 16384.0f};
    for (int k = 0; k < 5; ++k)
        for (int j = 1; j < 300; ++j)
            for (float near : {bounds[k] - j / float(1 << k), bounds[k] + j / float(1 << k)})
                values.insert(values.end(), {near, -near});
    // Sixteenths, negative quarters, whole numbers and tenths. Tenths such as 0.1 are mostly not
    // sixteenths, so they check that the shortcut isn't taken for values it doesn't fit.
    for (int i = 1; i < 200000; i += 7)
        values.insert(values.end(), {i / 16.0f, -i / 4.0f, i * 3.0f, i / 10.0f});
    // Stops at the first mismatch, as one fault could otherwise print many thousands of failures.
    for (float v : values) ASSERT_EQ(StoreJson::Write(Amount{v}), R"({"value":)" + shortest(v) + "}") << v;
}

// Every decimal reads as the float and the double nearest to it (ties to even), as from_chars
// reads it: short ones, long ones, those at the edges of the exact digits and powers of ten.
TEST(StoreJsonFloat, DecimalsReadAsTheNearestValue) {
    // Among the fixed texts are exact ties: 16777217.0 lies midway between the floats 16777216 and
    // 16777218 and goes to the even one, 16777216. 9007199254740993.0 is the same kind of tie for
    // a double and goes to 9007199254740992.
    std::vector<std::string> texts = {"0.0",
                                      "-0.0",
                                      "0.1",
                                      "-685.25",
                                      "16777215.0",
                                      "16777217.0",
                                      "16777216.5",
                                      "0.0000000001",
                                      "0.00000000001",
                                      "1234567.8",
                                      "9007199254740993.0",
                                      "0.3000000000000000444",
                                      "1.5e3",
                                      "2.5E-3"};
    // The seed is fixed, so a text that fails comes up again when the same build is run again.
    std::mt19937_64 random(7);
    for (int i = 0; i < 200000; ++i) {
        // Picks a width of 1 to 60 bits first and then a number below that power of two. Taking
        // 60-bit numbers straight away would give almost only long texts, while this way short
        // ones are common too.
        const uint64_t digits = random() % (uint64_t{1} << (1 + random() % 60));
        std::string text = std::to_string(digits);
        // places is the count of digits after the point, up to two more than there are digits. For
        // "123" and 5 places, three zeros go in front, giving "000123", and the point goes in at
        // index 1, giving "0.00123". With 0 places the result is "123.", which gets a final 0
        // because JSON needs a digit after the point.
        const size_t places = random() % (text.size() + 3);
        if (places >= text.size()) text.insert(0, places - text.size() + 1, '0');
        text.insert(text.size() - places, ".");
        if (text.back() == '.') text += '0';
        texts.push_back(random() % 2 ? "-" + text : text);
    }
    for (const std::string& text : texts) {
        const StoreScalar scalar{StoreScalar::Type::Float, text};
        float f = 0;
        double d = 0;
        std::from_chars(text.data(), text.data() + text.size(), f);
        std::from_chars(text.data(), text.data() + text.size(), d);
        // A refused number becomes NaN here. No text in the list means NaN, so the comparison of
        // bits below fails instead of an empty optional being read.
        const float readFloat = scalar.AsFloat().value_or(NAN);
        const double readDouble = scalar.AsDouble().value_or(NAN);
        ASSERT_EQ(std::memcmp(&readFloat, &f, sizeof f), 0) << text << " read as " << readFloat;
        ASSERT_EQ(std::memcmp(&readDouble, &d, sizeof d), 0) << text << " read as " << readDouble;
        // Straight from a store's text, where more text follows the number.
        Amount amount;
        Precise precise;
        // The number is read twice in place, once with only the closing brace behind it and once
        // with a further member that Precise doesn't have. The length of what follows must not
        // change the value or where the number ends.
        ASSERT_TRUE(StoreStreamReader(R"({"value":)" + text + "}").ReadWhole(amount)) << text;
        ASSERT_TRUE(StoreStreamReader(R"({"value":)" + text + R"(,"x":"more text"})").ReadWhole(precise))
            << text;
        ASSERT_EQ(std::memcmp(&amount.value, &f, sizeof f), 0) << text << " read as " << amount.value;
        ASSERT_EQ(std::memcmp(&precise.value, &d, sizeof d), 0) << text << " read as " << precise.value;
    }
}

// 1e39 fits a double, so it is the float's own range that refuses it. The quoted words are matched
// exactly: "NaN" reads back in the test of shortest texts, while "nan" is refused here.
TEST(StoreJsonFloat, NumbersBeyondTheFloatAreRefused) {
    for (const char* text :
         {R"({"value":1e39})", R"({"value":-3.5e38})", R"({"value":"nan"})", R"({"value":true})"}) {
        Amount a;
        EXPECT_FALSE(StoreJson::Read(text, a)) << text;
    }
    // Too small for a float reads as zero; integers read as floats.
    EXPECT_EQ(ReadOrFail<Amount>(R"({"value":1e-50})").value, 0.0f);
    EXPECT_EQ(ReadOrFail<Amount>(R"({"value":12})").value, 12.0f);
    // Slightly above the largest float, but less than half a step away, so it rounds down to it.
    // The range therefore has to be judged after rounding; comparing the decimal with the maximum
    // first would refuse it.
    EXPECT_EQ(ReadOrFail<Amount>(R"({"value":3.40282356e38})").value, std::numeric_limits<float>::max());
}

// Unknown members are skipped whole, however deep they nest. Partial objects follow the same rule
// at each level: embedded gets its id and keeps love at 7, and a list element starts as a fresh
// Sticker, so its missing id is "fresh" and its position.x is 0.
TEST(StoreJsonRead, AbsentMembersKeepTheirValuesAndUnknownOnesAreIgnored) {
    auto e = ReadOrFail<Everything>(R"({"count":3,"unknown":{"deep":[1,2,{"x":null}]},"embedded":{"id":4},)"
                                    R"("stickers":[{"imageID":8,"position":{"y":2.5}}],"extra":"x"})");
    EXPECT_EQ(e.count, 3);
    EXPECT_EQ(e.name, "unnamed");
    EXPECT_EQ(e.ids, (std::vector<int>{1, 2}));
    EXPECT_EQ(e.embedded.id, 4);
    EXPECT_EQ(e.embedded.love, 7);
    // An ASSERT, because the lines below index the list.
    ASSERT_EQ(e.stickers.size(), 1u);
    EXPECT_EQ(e.stickers[0].imageID, 8);
    EXPECT_EQ(e.stickers[0].id, "fresh");
    EXPECT_EQ(e.stickers[0].position, Vector2Array(0, 2.5f));
    EXPECT_EQ(e.stickers[0].localScale, Vector3Array(1, 1, 1));
}

TEST(StoreJsonRead, NullsReadAsEmptyValues) {
    Everything e;
    // These are set beforehand so that null is seen to clear them. An absent member would have
    // left them as they are.
    e.note = "kept?";
    e.favourite = std::make_shared<Pet>();
    e.embedded.id = 9;
    std::string error;
    ASSERT_TRUE(StoreJson::Read(R"({"ids":null,"pets":null,"name":null,"note":null,"favourite":null,)"
                                R"("embedded":null,"byName":null})",
                                e, &error))
        << error;
    EXPECT_TRUE(e.ids.empty());
    EXPECT_TRUE(e.pets.empty());
    EXPECT_EQ(e.name, "");
    EXPECT_FALSE(e.note.has_value());
    EXPECT_EQ(e.favourite, nullptr);
    EXPECT_EQ(e.embedded.id, 0);
    EXPECT_EQ(e.embedded.love, 7);  // a fresh record, with its own defaults
}

TEST(StoreJsonRead, WrittenRecordsReadBackWhole) {
    Everything e;
    e.count = -7;
    e.stamp = -5;
    e.mood = Mood::Happy;
    // An empty note is not the same as none: it is written as "" and not as null, and must come
    // back as an optional that holds an empty text.
    e.note = "";
    // The default is {1, 2}, so reading [] has to replace the list that is there, not add to it.
    e.ids = {};
    e.pets = {std::make_shared<Pet>(Pet{1, 2}), nullptr, std::make_shared<Pet>(Pet{3, 4})};
    e.favourite = std::make_shared<Pet>(Pet{8, 9});
    e.byId = {{-1, "minus"}, {2, "two"}};
    e.stickers.resize(2);
    e.stickers[1].localScale = {-1, 1, 1};
    auto back = ReadOrFail<Everything>(StoreJson::Write(e));
    // The records have no comparison of their own, so their texts are compared. The checks below
    // look at single values, which would catch a fault that writing and reading both make in the
    // same way.
    EXPECT_EQ(StoreJson::Write(back), StoreJson::Write(e));
    ASSERT_EQ(back.pets.size(), 3u);
    EXPECT_EQ(back.pets[1], nullptr);
    EXPECT_EQ(back.pets[2]->love, 4);
    EXPECT_EQ(back.note, std::optional<std::string>(""));
    EXPECT_EQ(back.mood, Mood::Happy);
}

// The reader takes JSON exactly (RFC 8259): what it accepts reads as written, the rest is refused.
TEST(StoreJsonRead, StrictJsonTextsOnly) {
    struct Case {
        const char* text;
        std::optional<std::string> name;  // nothing: refused
    } cases[] = {
        {"\xef\xbb\xbf{\"name\":\"bom\"}", "bom"},
        {" \t\r\n{ \"name\" : \"spaced\" } \n", "spaced"},
        {R"({"name":"a\"b\\c\/d\b\f\n\r\t"})", "a\"b\\c/d\b\f\n\r\t"},
        {R"({"name":"\u00e9\u4eca\ud83d\ude00\u0000!"})",
         std::string("\xc3\xa9\xe4\xbb\x8a\xf0\x9f\x98\x80\0!", 11)},
        {R"({"name":"first","name":"last"})", "last"},
        {R"({"other":[1,{"x":[]},null,true,false,-0.5e-3],"name":"after"})", "after"},
        {"{\"name\":\"\xe4\xbb\x8a\"}", "\xe4\xbb\x8a"},
        {R"({"name":"x",})", std::nullopt},
        {R"({"name":"x"}})", std::nullopt},
        {R"([1,])", std::nullopt},
        {R"({"name":'x'})", std::nullopt},
        {R"({"count":01})", std::nullopt},
        {R"({"count":1.})", std::nullopt},
        {R"({"count":-})", std::nullopt},
        {R"({"count":+1})", std::nullopt},
        {R"({"name":"\ud83d"})", std::nullopt},
        {R"({"name":"\ude00"})", std::nullopt},
        {R"({"name":"\x41"})", std::nullopt},
        {R"({"name":"\u12g4"})", std::nullopt},
        {"{\"name\":\"tab\there\"}", std::nullopt},
        {"{\"name\":\"\xff\"}", std::nullopt},
        {"{\"name\":\"\xf5\x80\x80\"}", std::nullopt},
        {"{\"name\":\"\xed\xa0\x80\"}", std::nullopt},
        {"\xef\xbb{\"name\":\"x\"}", std::nullopt},
        {"{\"name\":\"x\"} // note", std::nullopt},
        {"{\"name\":tru}", std::nullopt},
        {"{\"name\":\"open", std::nullopt},
        {"   ", std::nullopt},
    };
    for (const auto& c : cases) {
        Named named;
        std::string error;
        bool read = StoreJson::Read(c.text, named, &error);
        EXPECT_EQ(read, c.name.has_value()) << c.text << ": " << error;
        if (read && c.name) {
            EXPECT_EQ(named.name, *c.name) << c.text;
        } else if (!read) {
            // The reason matters as well as the refusal: [1,] has to fail for its syntax, not
            // because a list stands where an object is expected.
            EXPECT_NE(error.find("parse error"), std::string::npos) << c.text << " gave: " << error;
        }
    }
}

// Numbers keep their kind: whole ones within 64 bits are integers, larger ones and fractions are
// floating-point, each read as its own text says.
TEST(StoreJsonRead, NumbersReadAsTheirTextSays) {
    // These sit at the edges: the smallest int64_t, the largest uint32_t, and
    // 18446744073709551616, which is 2^64 and so the first whole number too large for 64 bits. The
    // amount 16777217 is a tie between two floats and goes to the even one.
    Everything e = ReadOrFail<Everything>(
        R"({"stamp":-9223372036854775808,"unsignedCount":4294967295,"amount":16777217,"precise":)"
        R"(18446744073709551616,"count":-0})");
    EXPECT_EQ(e.stamp, INT64_MIN);
    EXPECT_EQ(e.unsignedCount, 4294967295u);
    EXPECT_EQ(e.amount, 16777216.0f);
    EXPECT_EQ(e.precise, 18446744073709551616.0);
    EXPECT_EQ(e.count, 0);
    EXPECT_EQ(ReadOrFail<Amount>(R"({"value":1e-60})").value, 0.0f);
    EXPECT_EQ(ReadOrFail<Amount>(R"({"value":0.1})").value, 0.1f);
    Everything wide;
    std::string error;
    // 2^64 has become a floating-point number, so the complaint is about its kind. One less,
    // 18446744073709551615, is still an integer and is refused as out of range in the next test.
    EXPECT_FALSE(StoreJson::Read(R"({"count":18446744073709551616})", wide, &error));
    EXPECT_NE(error.find("count: expected a whole number"), std::string::npos) << error;
    // A 1 followed by 400 zeros is beyond even a double, so it fails as an overflow before a
    // field's own range counts.
    EXPECT_FALSE(StoreJson::Read("{\"precise\":1" + std::string(400, '0') + "}", wide, &error));
    EXPECT_NE(error.find("overflow"), std::string::npos) << error;
}

TEST(StoreJsonRead, TextsThatAreNotTheRecordAreRefusedWithWhere) {
    struct Case {
        const char* text;
        const char* reason;  // a part of the reason
    } cases[] = {
        {R"({"count":"3"})", "count: expected a number"},
        {R"({"count":2147483648})", "count: number out of range"},
        {R"({"small":200})", "small: number out of range"},
        {R"({"unsignedCount":-1})", "unsignedCount: number out of range"},
        {R"({"count":1.5})", "count: expected a whole number"},
        {R"({"stamp":18446744073709551615})", "stamp: number out of range"},
        {R"({"flag":1})", "flag: expected true or false"},
        {R"({"name":5})", "name: expected a text"},
        {R"({"ids":{}})", "ids: expected a list"},
        {R"({"pets":[{"id":1},{"love":"x"}]})", "pets[1].love: expected a number"},
        {R"({"stickers":[{"position":{"x":"left"}}]})", "stickers[0].position.x: expected a number"},
        {R"({"byId":{"seven":"x"}})", "byId.seven: key is not a number"},
        {R"({"when":"yesterday"})", "when: expected a date-time"},
        {R"({"embedded":[]})", "embedded: expected an object"},
        {R"([1,2])", "expected an object"},
        {"null", "null"},
        {R"({"count":1)", "parse error"},
        {R"({"count":1} {})", "parse error"},
        {"", "parse error"},
        {R"({"amount":1e400})", "overflow"},
    };
    for (const auto& c : cases) {
        Everything e;
        std::string error;
        EXPECT_FALSE(StoreJson::Read(c.text, e, &error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " gave: " << error;
    }
}

// Local times end in their offset, UTC ones in Z and unspecified ones in nothing. The fraction
// loses its trailing zeros, so 120 milliseconds are written as .12, and it is left out when it is
// zero. One tick is 100 nanoseconds, the seventh and last digit.
TEST_F(StoreDateTimeTest, DateTimesWriteTheirKindAndFraction) {
    struct Case {
        DateTime time;
        const char* text;
    } cases[] = {
        {DateTime::Make(2024, 3, 5, 7, 8, 9, 0, DateTimeKind::Local), "2024-03-05T07:08:09+08:00"},
        {DateTime::Make(2024, 3, 5, 7, 8, 9, 0, DateTimeKind::Unspecified), "2024-03-05T07:08:09"},
        {DateTime::Make(2024, 3, 5, 7, 8, 9, 0, DateTimeKind::Utc), "2024-03-05T07:08:09Z"},
        {DateTime::Make(2024, 3, 5, 7, 8, 9, 120), "2024-03-05T07:08:09.12"},
        {DateTime::Make(2024, 3, 5, 7, 8, 9).AddTicks(1), "2024-03-05T07:08:09.0000001"},
        {DateTime::Make(1, 1, 1), "0001-01-01T00:00:00"},
        {DateTime::Make(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Local), "1970-01-01T00:00:00+08:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(StoreDateTime::Format(c.time), c.text);

    // Daylight saving runs here from the second Sunday in March to the first in November. The
    // offset must be the one in force at the time being written, -05:00 in January and -04:00 in
    // July, whatever the date of the run.
    UseZone("EST5EDT,M3.2.0,M11.1.0");
    EXPECT_EQ(StoreDateTime::Format(DateTime::Make(2024, 1, 15, 12, 0, 0, 0, DateTimeKind::Local)),
              "2024-01-15T12:00:00-05:00");
    EXPECT_EQ(StoreDateTime::Format(DateTime::Make(2024, 7, 15, 12, 0, 0, 0, DateTimeKind::Local)),
              "2024-07-15T12:00:00-04:00");
}

// A whole store's dates take their offsets from LocalOffsets: the same as asking for each one,
// through the days the clocks change (and the hours that are skipped or repeated).
TEST_F(StoreDateTimeTest, OffsetsOverAStoreAreThoseOfEachTime) {
    // The third zone moves its clocks by half an hour, from +10:30 to +11, and has its summer time
    // from October to April, so neither whole-hour offsets nor northern seasons can be assumed.
    for (const char* zone : {"EST5EDT,M3.2.0,M11.1.0", "CST-8", "<+1030>-10:30<+11>-11,M10.1.0,M4.1.0"}) {
        UseZone(zone);
        // Made after UseZone and used for every time in this zone, so going from one start to
        // another, also back in time, must not leave it with a wrong offset.
        LocalOffsets offsets;
        // Four of the starts come shortly before a Sunday on which the first or third zone changes
        // its clocks: 10 March, 3 November, 7 April and 6 October 2024. The last one runs across
        // the start of 1970, where Unix time turns from negative to positive.
        for (DateTime start :
             {DateTime::Make(2024, 3, 8), DateTime::Make(2024, 10, 31), DateTime::Make(2024, 4, 5),
              DateTime::Make(2024, 10, 4), DateTime::Make(1969, 12, 31)}) {
            start.kind = DateTimeKind::Local;
            // Steps through the local clock a quarter of an hour at a time, 384 times per start,
            // so it also lands on times that a change skips or repeats.
            for (DateTime t = start; t.ticks < start.AddDays(4).ticks; t = t.AddMinutes(15))
                EXPECT_EQ(offsets.Minutes(t), platform::Clock::UtcOffsetMinutes(t))
                    << zone << " " << StoreDateTime::Format(t);
        }
    }
}

// A time with an offset is moved to the local zone: 07:08:09-05:30 is 12:38:09 in UTC and 20:38:09
// at +08:00. The move can cross into another day or year. Z keeps the time as it is with kind Utc,
// and no suffix gives an unspecified one.
TEST_F(StoreDateTimeTest, DateTimesWithAnOffsetReadAsTheLocalTime) {
    struct Case {
        const char* text;
        DateTime expected;
    } cases[] = {
        {"2024-03-05T07:08:09+08:00", DateTime::Make(2024, 3, 5, 7, 8, 9, 0, DateTimeKind::Local)},
        {"2024-03-05T07:08:09+00:00", DateTime::Make(2024, 3, 5, 15, 8, 9, 0, DateTimeKind::Local)},
        {"2024-03-05T07:08:09-05:30", DateTime::Make(2024, 3, 5, 20, 38, 9, 0, DateTimeKind::Local)},
        {"2024-12-31T20:00:00-06:00", DateTime::Make(2025, 1, 1, 10, 0, 0, 0, DateTimeKind::Local)},
        {"2024-03-05T07:08:09Z", DateTime::Make(2024, 3, 5, 7, 8, 9, 0, DateTimeKind::Utc)},
        {"2024-03-05T07:08:09", DateTime::Make(2024, 3, 5, 7, 8, 9)},
        {"2024-03-05T07:08:09.5", DateTime::Make(2024, 3, 5, 7, 8, 9, 500)},
        {"2024-03-05T07:08:09.1234567+08:00",
         DateTime::Make(2024, 3, 5, 7, 8, 9, 0, DateTimeKind::Local).AddTicks(1234567)},
        {"0001-01-01T00:00:00", DateTime::Make(1, 1, 1)},
    };
    for (const auto& c : cases) {
        auto time = StoreDateTime::Parse(c.text);
        ASSERT_TRUE(time) << c.text;
        EXPECT_EQ(time->ticks, c.expected.ticks) << c.text << " read as " << time->ToString();
        EXPECT_EQ(time->kind, c.expected.kind) << c.text;
    }
    // The fraction has one to seven digits, the offset hour two, and the day must exist in its
    // month. The last date would be valid as written, but its offset moves it past the year 9999.
    for (const char* bad :
         {"2024-03-05 07:08:09", "2024-03-05T07:08:09.", "2024-03-05T07:08:09.12345678",
          "2024-02-30T00:00:00", "2024-03-05T24:00:00", "2024-03-05T07:08:09+8:00",
          "2024-03-05T07:08:09+08:00Z", "2024-03-05T07:08", "2024-03-05", "9999-12-31T23:00:00-05:00", ""})
        EXPECT_FALSE(StoreDateTime::Parse(bad)) << bad;
}

TEST_F(StoreDateTimeTest, DateTimesReadBackThroughRecords) {
    // 4560000 ticks are 0.456 seconds, so the fraction has to survive as well. The local time
    // comes back as Local because its written offset is read in the same zone.
    for (DateTime time :
         {DateTime::Make(2026, 12, 27, 10, 0, 0, 0, DateTimeKind::Local).AddTicks(4560000),
          DateTime::Make(1, 1, 1), DateTime::Make(2026, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc)}) {
        auto back = ReadOrFail<Moment>(StoreJson::Write(Moment{time})).when;
        EXPECT_EQ(back.ticks, time.ticks) << StoreJson::Write(Moment{time});
        EXPECT_EQ(back.kind, time.kind);
    }
}

// The reader goes straight from the text into the record when it can and through a document of
// the whole text when it cannot (a fault, a member given twice); both ways give one outcome.
TEST(StoreJsonRead, StraightAndThroughADocumentReadAlike) {
    struct Case {
        const char* text;
        bool straight;
    } cases[] = {
        {R"({"count":3,"unknown":{"deep":[1,2,{"x":null,"y":[[],{}]}]},"embedded":{"id":4},"x":"y"})", true},
        {R"({"\u0063ount":5,"na\u006De":"esc\"aped","note":null,"pets":[null,{"love":2}]})", true},
        {R"({"byId":{"1":"one","01":"again"},"byName":{"b":1,"b":2},"x":1,"x":2})", true},
        {R"({"embedded":null,"favourite":{"id":2},"when":"2024-03-05T07:08:09Z","ids":[]})", true},
        {R"( {"flag" : true , "amount" : -1.5e-3 , "stickers" : [ { } ] } )", true},
        {"\xef\xbb\xbf{\"name\":\"a\"}\n\n", true},
        {R"({"amount":-0,"precise":-0.0,"count":-0,"unsignedCount":-0,"stamp":-123456789012345678,"small":-128})",
         true},
        {R"({"amount":16777217,"precise":9007199254740993,"stamp":1234567890123456789})", true},
        {R"({"count":1,"when":null})", false},
        {R"({"amount":0.1,"precise":0.30000000000000004,"stamp":9223372036854775807})", true},
        {R"({"unsignedCount":-1})", false},
        {R"({"small":128})", false},
        {R"({"count":0123})", false},
        {R"({"amount":1.})", false},
        {R"({"amount":-})", false},
        {R"({"amount":2e})", false},
        {R"({"count":"x","count":3})", false},
        {R"({"stickers":[{"imageID":1,"imageID":2}],"ids":[1,2,3]})", false},
        {R"({"name":5,"count":"x"})", false},
        {R"({"count":1,"unknown":[1,2)", false},
        {R"({"count":1,"unknown":[1,2]]})", false},
        {R"({"count":1,"unknown":{"a" 1}})", false},
        {R"({"count":1,"unknown":"\ud800"})", false},
        {R"({"count":1,"unknown":{"a":1,}})", false},
        {R"({"favourite":nul})", false},
        {R"({"ids":[1 2]})", false},
        {R"({"ids":[1,]})", false},
        {R"({"precise":1e999})", false},
        {R"({"count":1}x)", false},
        {R"({"flag""count":1})", false},
        {R"({"flag" "count" : 1})", false},
        {R"({"flag" : true, "count" 1})", false},
        {"null", false},
        {"[]", false},
    };
    for (const auto& c : cases) {
        Everything straight, document;
        bool direct = StoreStreamReader(c.text).ReadWhole(straight);
        EXPECT_EQ(direct, c.straight) << c.text;
        bool read = StoreJson::ReadDocument(c.text, document);
        // The two records are compared only after a direct success. After a failure the direct
        // record's content doesn't count, since Read then has to give the document's outcome.
        if (direct) {
            EXPECT_TRUE(read) << c.text;
            EXPECT_EQ(StoreJson::Write(straight), StoreJson::Write(document)) << c.text;
        }
        Everything either;
        // Read must accept exactly the texts that the document way accepts, whichever way it took
        // itself.
        EXPECT_EQ(StoreJson::Read(c.text, either), read) << c.text;
    }
}

// A member given twice counts once, the last time, even after the first has been read into the
// record: the record is read again from what it held before.
TEST(StoreJsonRead, RepeatedMembersReadFromTheRecordAsItWas) {
    Everything e;
    // Both values differ from Pet's defaults of 0 and 7. The id of 9 must survive: 4 would mean
    // the first "embedded" had left its mark, and 0 would mean the record was started afresh.
    e.embedded = {9, 8};
    e.count = 5;
    std::string error;
    ASSERT_TRUE(
        StoreJson::Read(R"({"ids":[7],"embedded":{"id":4},"embedded":{"love":2},"name":"b"})", e, &error))
        << error;
    EXPECT_EQ(e.embedded.id, 9);
    EXPECT_EQ(e.embedded.love, 2);
    EXPECT_EQ(e.ids, (std::vector<int>{7}));
    EXPECT_EQ(e.count, 5);
    EXPECT_EQ(e.name, "b");
    // Of two faults, the one of the field read first is given, wherever it stands in the text.
    Everything f;
    // Everything lists count before name, so the fault in count is the one reported although name
    // comes first in the text.
    EXPECT_FALSE(StoreJson::Read(R"({"name":5,"count":"x"})", f, &error));
    EXPECT_NE(error.find("count: expected a number"), std::string::npos) << error;
}
