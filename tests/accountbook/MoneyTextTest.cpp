/*
 * Pins down how amounts become text and how typed text becomes amounts. Format rounds to cents and
 * trims the result, while Plain, Signed and Row place a currency symbol and sign around it. Parse
 * goes the other way and yields a float or nothing. AmountExpression takes both operands as text
 * and returns text, so its results can be compared without float rounding.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "accountbook/AmountExpression.h"
#include "accountbook/MoneyText.h"

namespace {

// The sign is decided after rounding: -0.001 becomes "0", not "-0". Infinity has no decimal form
// and is printed as "0".
TEST(MoneyTextTest, PrintsCentsTrimmedAndNeverInExponentForm) {
    struct Case {
        double amount;
        const char* text;
    } cases[] = {
        {3.3, "3.3"},        {8, "8"},
        {2.50, "2.5"},       {2.675, "2.67"},  // the binary value rounds, not the typed one
        {0.126, "0.13"},     {-0.001, "0"},
        {-12.345, "-12.35"}, {1e20, "100000000000000000000"},
        {0.000001, "0"},     {std::numeric_limits<double>::infinity(), "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(MoneyText::Format(c.amount), c.text) << c.amount;

    // Ten additions of 0.1f drift to about 1.0000001, and rounding to cents removes the drift.
    float tenth = 0.1f, sum = 0;
    for (int i = 0; i < 10; ++i) sum += tenth;
    EXPECT_NE(sum, 1.0f);                    // the float sum is not exactly 1 ...
    EXPECT_EQ(MoneyText::Format(sum), "1");  // ... but it is shown as 1
}

// Plain leaves the minus with the number and Signed moves it ahead of the symbol. -0.004 rounds to
// zero, so neither form shows a minus.
TEST(MoneyTextTest, TheBillsFormsPutTheSignWhereEachShowsIt) {
    struct Case {
        double value;
        const char* plain;
        const char* sign;
    } cases[] = {
        {20, "¥20", "¥20"},
        {-20, "¥-20", "-¥20"},
        {-0.004, "¥0", "¥0"},
        {-12.5, "¥-12.5", "-¥12.5"},
        {1e9, "¥1000000000", "¥1000000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MoneyText::Plain("¥", c.value), c.plain) << c.value;
        EXPECT_EQ(MoneyText::Signed("¥", c.value), c.sign) << c.value;
    }
    EXPECT_EQ(MoneyText::Row("$", 30, 0), "-$ 30");
    EXPECT_EQ(MoneyText::Row("円", 0, 10.5f), "+ 円 10.5");
    EXPECT_EQ(MoneyText::Row("", 0, 0), "+  0");  // a zero charge reads as an income of 0
}

TEST(MoneyTextTest, ReadsOnlyFiniteDecimalNumbers) {
    // The largest float is about 3.4e38, a 39-digit number, so 39 nines overflow it.
    const std::string huge(39, '9');  // beyond a float
    struct Case {
        const char* text;
        std::optional<float> amount;
    } cases[] = {
        {"12.5", 12.5f}, {"5.", 5.0f}, {".5", 0.5f}, {"-3", -3.0f}, {"0.00", 0.0f},
        {"1..5", {}},    {"5+.", {}},  {".", {}},    {"", {}},      {"-", {}},
        {"1e5", {}},     {"inf", {}},  {" 5", {}},   {"5,5", {}},   {huge.c_str(), {}},
    };
    for (const auto& c : cases) {
        auto read = MoneyText::Parse(c.text);
        EXPECT_EQ(read.has_value(), c.amount.has_value()) << c.text;
        // Both sides are checked before being dereferenced; a mismatch has already been reported
        // above.
        if (read && c.amount) {
            EXPECT_EQ(*read, *c.amount) << c.text;
        }
    }
    EXPECT_EQ(MoneyText::Parse("3.3"), 3.3f);  // the nearest float, as the store keeps it
}

// One unreadable operand on either side makes the whole result nullopt. Results are plain numbers
// in text form, so "10.05" minus "0.05" gives "10" without trailing zeros.
TEST(MoneyTextTest, OperationsOnTypedNumbersAreExact) {
    const std::string huge(39, '9');
    struct Case {
        const char* first;
        char op;
        const char* second;
        std::optional<std::string> result;
    } cases[] = {
        {"1.1", '+', "2.2", "3.3"},
        {"0.1", '+', "0.2", "0.3"},
        {"5", '-', "8", "-3"},
        {"-5", '-', "3", "-8"},
        {"-5", '+', "5", "0"},
        {"10.05", '-', "0.05", "10"},
        {"99999999.99", '+', "0.01", "100000000"},
        {"16777217", '+', "0", "16777217"},  // more digits than a float holds, still exact
        {"1..5", '+', "2", std::nullopt},
        {"5", '+', ".", std::nullopt},
        {huge.c_str(), '+', "1", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AmountExpression::Evaluate(c.first, c.op, c.second), c.result)
            << c.first << c.op << c.second;
}

}  // namespace
