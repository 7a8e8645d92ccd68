/*
 * Checks the static random generator for repeatability and for the bounds of its integer and float
 * ranges. The generator's state is global, so each test seeds it first and does not depend on
 * which tests ran before.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/core/Random.h"

namespace platform {
namespace {

// Mixes the three kinds of draw, so a repeat has to match across all of them in the same order.
// Integers below 1000 fit a float exactly, which lets the caller compare with plain equality.
std::vector<float> Draws() {
    std::vector<float> out;
    for (int i = 0; i < 8; ++i) {
        out.push_back(static_cast<float>(Random::Range(0, 1000)));
        out.push_back(Random::Range(-1.0f, 1.0f));
        out.push_back(Random::value());
    }
    return out;
}

TEST(RandomTest, SeededSequencesRepeat) {
    Random::InitState(42);
    auto first = Draws();
    Random::InitState(42);
    EXPECT_EQ(Draws(), first);
    Random::InitState(43);
    EXPECT_NE(Draws(), first);
}

TEST(RandomTest, IntegerRangeExcludesItsMaximum) {
    Random::InitState(7);
    std::set<int> seen;
    // The set must hold all five values from -2 to 2 and nothing else, so it catches a missing
    // minimum as well as a returned maximum.
    for (int i = 0; i < 500; ++i) seen.insert(Random::Range(-2, 3));
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    // An empty or reversed range gives its minimum.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(INT32_MIN, INT32_MIN + 1), INT32_MIN);
    for (int i = 0; i < 100; ++i) {
        // The width of this range, 2^32 - 1, does not fit a signed 32-bit integer.
        int wide = Random::Range(INT32_MIN, INT32_MAX);
        EXPECT_LT(wide, INT32_MAX);
    }
}

TEST(RandomTest, FloatRangeIsClosed) {
    Random::InitState(9);
    // The starting values are swapped on purpose, so draws between 0 and 1 move both towards the
    // real extremes.
    float lo = 1, hi = 0;
    for (int i = 0; i < 2000; ++i) {
        float v = Random::Range(2.0f, 4.0f);
        EXPECT_GE(v, 2.0f);
        EXPECT_LE(v, 4.0f);
        float u = Random::value();
        lo = std::min(lo, u);
        hi = std::max(hi, u);
    }
    EXPECT_LT(lo, 0.01f);
    EXPECT_GT(hi, 0.99f);
    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}

}  // namespace
}  // namespace platform
