/*
 * Checks the text, language, log, time and colour helpers, mostly with tables of inputs and
 * expected results. Some tests change state shared by the whole process, such as the log level,
 * the clock and the language, and set it again before they end because later tests run in the same
 * process. Bad input is covered as well: helpers answer it with a fallback value or leave the text
 * alone, and some log a warning too.
 */
#include <gtest/gtest.h>

#include "data/FString.h"
#include "data/Lang.h"
#include "data/Localization.h"
#include "framework/ColorUtil.h"
#include "framework/FLog.h"
#include "framework/TimeUtil.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"

using platform::DateTime;

TEST(FStringFormat, PlaceholdersAndBraces) {
    struct Case {
        const char* format;
        std::vector<std::string> args;
        const char* expected;
    } cases[] = {
        {"{0}+{1}={2}", {"1", "2", "3"}, "1+2=3"},
        {"{1}{0}", {"a", "b"}, "ba"},
        {"{{0}} is {0}", {"x"}, "{0} is x"},
        {"{5} stays", {"x"}, "{5} stays"},        // missing argument
        {"{0 stays {x}", {"x"}, "{0 stays {x}"},  // malformed
        {"{-1}{}", {"x"}, "{-1}{}"},
        {"no args {0}", {}, "no args {0}"},
    };
    // The number in a placeholder picks the argument, and doubled braces give plain ones, so
    // "{{0}} is {0}" with x becomes "{0} is x". What cannot be filled stays in the text as
    // written.
    for (auto& c : cases) EXPECT_EQ(FString::Format(c.format, c.args), c.expected) << c.format;
}

TEST(FStringFormat, NumbersUseDotAndShortestText) {
    EXPECT_EQ(FString::Format("{0}", 0.1f), "0.1");
    EXPECT_EQ(FString::Format("{0}", 5.0f), "5");
    EXPECT_EQ(FString::Format("{0}|{1}", 3, 2.5), "3|2.5");
    // Widened to double, this float would print as 0.3333333432674408. The text expected is the
    // shortest that still reads back as the same float.
    EXPECT_EQ(FString::ToText(1.0f / 3.0f), "0.33333334");  // the float, not its double widening
}

TEST(FLogLevels, DebugAndInfoFollowTheLevel) {
    platform::RecordingLog log;
    // A fixed time makes the [14:03:09] stamp in the expected line exact.
    platform::Clock::Set(DateTime::Make(2026, 1, 2, 14, 3, 9));
    FLog::level = FLog::LogLevel::Info;
    FLog::D("dropped");
    FLog::I("ok");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, "<color=yellow>[14:03:09][Info]ok</color>\n\n");
    FLog::level = FLog::LogLevel::Error;
    // At level Error the info line is dropped while the error passes, so the log grows by just one
    // line. The error text comes through without the colour, time and level that wrap an info
    // line.
    FLog::I("dropped");
    FLog::E("always {0}", 1);
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[1].level, platform::LogLevel::Error);
    EXPECT_EQ(log.lines()[1].text, "always 1");
    FLog::level = FLog::LogLevel::Info;
    // The fixed clock is shared, so without this later tests would run at a frozen time.
    platform::Clock::UseSystem();
}

// The arguments are applied one after another to the text as it stands. "{0} {1}" with the
// arguments "{1}" and "B" first becomes "{1} {1}", and then B fills both, giving "B B". Text put
// in by one argument can therefore be replaced by the next.
TEST(LangReplace, EachArgumentFillsTheLowestPlaceholderLeft) {
    struct Case {
        const char* text;
        std::vector<std::string> args;
        const char* expected;
    } cases[] = {
        {"{1} and {0}", {"A", "B"}, "B and A"}, {"{0}{0}", {"5"}, "55"}, {"{3}", {"x"}, "{3}"},
        {"{0} {1}", {"{1}", "B"}, "B B"},       {"plain", {}, "plain"},
    };
    for (auto& c : cases) EXPECT_EQ(Lang::Replace(c.text, c.args), c.expected) << c.text;
}

TEST(LangNames, CodesAndIndexes) {
    std::string code, name;
    EXPECT_TRUE(Lang::GetCodeAndNameByIndex(3, code, name));
    EXPECT_EQ(code, "ja");
    EXPECT_EQ(name, "日本語");
    // The four languages have indexes 0 to 3, so these lie just outside on either side. The call
    // returns false but still overwrites both outputs with the default language.
    for (int bad : {4, -1}) {
        EXPECT_FALSE(Lang::GetCodeAndNameByIndex(bad, code, name));
        EXPECT_EQ(code, "zh");
        EXPECT_EQ(name, "简体中文");
    }
    EXPECT_EQ(Lang::GetNameByCode("jp"), "简体中文");
    EXPECT_EQ(Lang::GetNameByCode("zh-TW"), "繁體中文");
    EXPECT_EQ(Lang::DefaultLanguageCount(), 4);
    // The two lookups treat "jp" differently: the table lookup takes it as Japanese, while the
    // name lookup above falls back to the default.
    EXPECT_EQ(Localization::TableFor("jp"), "ja");
}

TEST(TimeUtilStamps, ConvertBothWays) {
    EXPECT_EQ(TimeUtil::ConvertDateTimeToInt(DateTime::Make(1970, 1, 1)), 0);
    // A tick is 100 ns, so 9000 ticks are 0.9 ms. The stamp counts whole milliseconds and drops
    // the fraction: 1000.9 becomes 1000.
    DateTime justOver = DateTime::Make(1970, 1, 1, 0, 0, 1).AddTicks(9 * 1000);  // 1.0009 s
    EXPECT_EQ(TimeUtil::ConvertDateTimeToInt(justOver), 1000);
    EXPECT_LT(TimeUtil::ConvertDateTimeToInt(DateTime::Make(1969, 12, 31)), 0);
    EXPECT_EQ(TimeUtil::ConvertStringToDateTime("1000"), DateTime::Make(1970, 1, 1, 0, 0, 1));
    DateTime t = DateTime::Make(2026, 12, 27, 11, 22, 33, 444);
    int64_t stamp = TimeUtil::ConvertDateTimeToInt(t);
    EXPECT_EQ(TimeUtil::ConvertDateTimeToInt(TimeUtil::ConvertStringToDateTime(std::to_string(stamp))),
              stamp);
}

TEST(TimeUtilStamps, BadTextsGiveTheEpochWithAWarning) {
    // The long positive number does not fit in 64 bits. The negative one does, but as milliseconds
    // it lies far before the first year a date can hold.
    for (const char* bad : {"", "abc", "12x", "99999999999999999999", "-999999999999999999"}) {
        platform::RecordingLog log;
        EXPECT_EQ(TimeUtil::ConvertStringToDateTime(bad), TimeUtil::UTC_BASE) << bad;
        EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1) << bad;
    }
}

TEST(TimeUtilCulture, GeneralFormatPerLanguage) {
    Localization::Get().SetStoreFile("");
    DateTime t = DateTime::Make(2026, 3, 4, 15, 6, 7);
    int64_t stamp = TimeUtil::ConvertDateTimeToInt(t);
    struct Case {
        const char* code;
        const char* general;
        const char* shortDate;
    } cases[] = {
        {"zh", "2026/3/4 15:06:07", "2026/3/4"},     {"zh-TW", "2026/3/4 下午 03:06:07", "2026/3/4"},
        {"ja", "2026/03/04 15:06:07", "2026/03/04"}, {"jp", "2026/03/04 15:06:07", "2026/03/04"},
        {"en", "3/4/2026 3:06:07 PM", "3/4/2026"},
    };
    for (auto& c : cases) {
        Lang::SetLangCode(c.code);
        EXPECT_EQ(TimeUtil::ConverLongToString(stamp), c.general) << c.code;
        EXPECT_EQ(TimeUtil::ConverLongToShortString(stamp), c.shortDate) << c.code;
        // The text is read back in the language that wrote it, as 3/4/2026 means 4 March only
        // under the English order. The sample time has no fraction of a second, which the text
        // would lose.
        EXPECT_EQ(TimeUtil::ConveShortStrToDateTime(TimeUtil::ConverLongToString(stamp)), t) << c.code;
    }
    EXPECT_EQ(TimeUtil::ConveShortStrToDateTime("not a date").ticks, 0);
    Lang::SetLangCode("");
}

TEST(ColorUtilTexts, RoundTripsAndDefaults) {
    EXPECT_EQ(ColorUtil::Color2RGB(platform::Color::White()), "255_255_255");
    // Channels are scaled by 255 without rounding, so 0.5 gives 127.5, and alpha is left out of
    // the text.
    EXPECT_EQ(ColorUtil::Color2RGB({0.5f, 0, 1, 1}), "127.5_0_255");
    platform::Color c = ColorUtil::RGB2Color("255_0_127.5");
    EXPECT_EQ(c, (platform::Color{1, 0, 0.5f, 1}));
    EXPECT_EQ(ColorUtil::RGBA2Color("", 0.5f), (platform::Color{1, 1, 1, 0.5f}));
    // Only the three colour channels are compared: this pair differs in alpha alone and still
    // counts as equal.
    EXPECT_TRUE(ColorUtil::Equals({0.1f, 0.2f, 0.3f, 1}, {0.1f, 0.2f, 0.3f, 0}));
    EXPECT_FALSE(ColorUtil::Equals({0.1f, 0.2f, 0.3f, 1}, {0.1f, 0.2f, 0.31f, 1}));
    for (const char* bad : {"", "1_2", "a_b_c", "1,5_2_3"}) {
        // A new log for each input, so a warning from one cannot satisfy the check for the next.
        platform::RecordingLog log;
        EXPECT_EQ(ColorUtil::RGB2Color(bad), platform::Color::White()) << bad;
        EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "colour")) << bad;
    }
}
