/*
 * Pins down which texts the configuration parsers accept, using tables of inputs beside the
 * expected value, where an empty optional means refused. Besides the value, the tests count logged
 * errors: a refused text is normally reported once and an accepted one not at all. The last test
 * covers the rarity read from a sprite's name.
 */
#include <gtest/gtest.h>

#include "data/ConfigText.h"
#include "data/ItemRarity.h"
#include "platform/core/Log.h"

using platform::DateTime;

TEST(ConfigTextTest, ListsTrimTheirItemsAndRefuseGaps) {
    struct Case {
        const char* text;
        std::optional<std::vector<int>> ints;
    };
    const Case cases[] = {
        {"1,2,3", std::vector<int>{1, 2, 3}},
        {" 10 , -2 ,+3 ", std::vector<int>{10, -2, 3}},
        {"", std::vector<int>{}},
        {"  ", std::vector<int>{}},
        {"1,,2", std::nullopt},
        {"1,", std::nullopt},
        {"1.5", std::nullopt},
        {"1;2", std::nullopt},
        {"9999999999", std::nullopt},
    };
    // Each text gets a fresh log, so the count belongs to that text alone.
    for (const auto& c : cases) {
        platform::RecordingLog log;
        // Blank text is a valid empty list, unlike a gap between commas or after the last one.
        // 9999999999 does not fit an int and is refused rather than wrapped.
        EXPECT_EQ(ConfigText::ParseIntList(c.text), c.ints) << c.text;
        EXPECT_EQ(log.Count(platform::LogLevel::Error), c.ints ? 0 : 1) << c.text;
    }
    EXPECT_EQ(ConfigText::ParseFractionList("0.5, 1,.25"), (std::vector<float>{0.5f, 1.0f, 0.25f}));
    EXPECT_EQ(ConfigText::ParseFractionList("0,5"), (std::vector<float>{0.0f, 5.0f}));  // no decimal comma
    EXPECT_EQ(ConfigText::ParseFractionList("0.5,x"), std::nullopt);
}

TEST(ConfigTextTest, SingleValuesTimesAndRanges) {
    EXPECT_EQ(ConfigText::ParseId("12"), 12);
    EXPECT_EQ(ConfigText::ParseId(" 12 "), 12);
    {
        platform::RecordingLog log;
        // A blank id means "none" and passes without an error; "12,13" is a mistake and is logged.
        EXPECT_EQ(ConfigText::ParseId(""), std::nullopt);
        EXPECT_EQ(log.lines().size(), 0u);
        EXPECT_EQ(ConfigText::ParseId("12,13"), std::nullopt);
        EXPECT_EQ(log.Count(platform::LogLevel::Error), 1);
    }
    EXPECT_EQ(ConfigText::ParseFraction("1.75"), 1.75f);

    struct TimeCase {
        const char* text;
        int hour;  // -1: does not parse
        int minute;
    };
    for (const TimeCase c :
         {TimeCase{"8:30", 8, 30}, TimeCase{"08:05", 8, 5}, TimeCase{" 20 : 0 ", 20, 0},
          TimeCase{"8.30", -1, 0}, TimeCase{"8:30:00", -1, 0}, TimeCase{"8:", -1, 0}, TimeCase{"", -1, 0}}) {
        auto time = ConfigText::ParseTimeOfDay(c.text);
        // The hour -1 marks texts that must fail, so having a value has to agree with the sign of
        // the hour.
        ASSERT_EQ(time.has_value(), c.hour >= 0) << c.text;
        if (time) {
            EXPECT_EQ(time->hour, c.hour) << c.text;
            EXPECT_EQ(time->minute, c.minute) << c.text;
        }
    }

    EXPECT_EQ(ConfigText::ParseRange("30,60"), std::make_pair(30.0f, 60.0f));
    EXPECT_EQ(ConfigText::ParseRange("0.5 , 2.5"), std::make_pair(0.5f, 2.5f));
    // A range takes exactly two numbers; one or three are refused.
    EXPECT_EQ(ConfigText::ParseRange("45"), std::nullopt);
    EXPECT_EQ(ConfigText::ParseRange("1,2,3"), std::nullopt);
    EXPECT_EQ(ConfigText::ParseRange("a,b"), std::nullopt);
}

TEST(ConfigTextTest, DateTimesAreLocalAndTakeOnlyTheDocumentedForms) {
    struct Case {
        const char* text;
        std::optional<DateTime> expected;
    };
    // Date separators must agree, numbers are zero-padded, and the date must exist: 29 February
    // passes in the leap year 2028, 30 February does not. A zone suffix is refused, as times are
    // local.
    const Case cases[] = {
        {"2026-12-27 08:30:15", DateTime::Make(2026, 12, 27, 8, 30, 15)},
        {"2026-12-27 08:30", DateTime::Make(2026, 12, 27, 8, 30)},
        {"2026/12/27 08:30:15", DateTime::Make(2026, 12, 27, 8, 30, 15)},
        {"2026-12-27T08:30:15", DateTime::Make(2026, 12, 27, 8, 30, 15)},
        {"2026-12-27", DateTime::Make(2026, 12, 27)},
        {"2028-02-29 23:59:59", DateTime::Make(2028, 2, 29, 23, 59, 59)},
        {"2026-13-01", std::nullopt},
        {"2026-02-30", std::nullopt},
        {"2026-12-27 24:00", std::nullopt},
        {"27/12/2026", std::nullopt},
        {"2026-12-27 8:30", std::nullopt},
        {"2026-12/27", std::nullopt},
        {"2026-12-27 08:30:15Z", std::nullopt},
        {"2026-12-27 08-30-15", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        platform::RecordingLog log;
        auto parsed = ConfigText::ParseDateTime(c.text);
        EXPECT_EQ(parsed, c.expected) << c.text;
        if (parsed) {
            EXPECT_EQ(parsed->kind, platform::DateTimeKind::Local) << c.text;
        }
        EXPECT_EQ(log.Count(platform::LogLevel::Error), c.expected ? 0 : 1) << c.text;
    }
}

TEST(ItemRarityTest, FramesFollowTheRarityInTheName) {
    // SSR must be tried before SR, and SR before R, since each longer mark contains the shorter.
    // Case counts: the capital in "Tape_Red" reads as R, while "tape_sr" falls back to N.
    const std::pair<const char*, const char*> frames[] = {
        {"TapeSSR_5", "SSR"}, {"TapeSR_4", "SR"}, {"TapeR_3", "R"},
        {"TapeN_1", "N"},     {"Tape_Red", "R"},  {"tape_sr", "N"},
    };
    for (const auto& [name, rare] : frames) EXPECT_EQ(ItemRarity::FromFrameName(name), rare) << name;
}
