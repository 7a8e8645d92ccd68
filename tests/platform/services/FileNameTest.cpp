/*
 * Checks which strings may serve as a single file name: no separators, leading dots, spaces or
 * non-ASCII letters, and 1 to 100 characters.
 */
#include "platform/services/FileName.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(FileNameTest, OnlyPlainNamesAreSafe) {
    const std::pair<std::string, bool> cases[] = {
        {"Page", true},
        {"a1b2c3", true},
        {"user_info-2.json", true},
        {std::string(100, 'a'), true},
        {"", false},
        {".", false},
        {"..", false},
        {".hidden", false},
        {"a/b", false},
        {"a\\b", false},
        {"../x", false},
        {"name with space", false},
        {"名字", false},

        {"x:y", false},
        {std::string(101, 'a'), false},
    };
    for (auto& [name, safe] : cases) EXPECT_EQ(FileName::IsSafe(name), safe) << name;
    // The explicit length keeps the NUL inside the name; without it the string would be just "a",
    // which passes.
    EXPECT_FALSE(FileName::IsSafe(std::string("a\0b", 3)));
}

}  // namespace
}  // namespace platform
