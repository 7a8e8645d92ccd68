/*
 * Holds the project's own source tree to its room map, then tries the parser and the checker on
 * small made-up input. The first test reads the real document and files, so it fails when an
 * include or a table there goes astray. The others use a fixture that writes a few files into a
 * temporary folder and parses documents kept in the code. They compare complete results, so an
 * extra fault fails a test just as a missing one does.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "architecture/IncludeMap.h"
#include "platform/services/TempFolder.h"

using app::test::IncludeMap;

namespace {

// Each line brings its own line break in front, so the list can follow straight on a message and
// an empty list adds nothing.
std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += "\n  " + line;
    return text;
}

TEST(IncludeMap, EveryIncludeOfTheTreeFollowsTheRoomMap) {
    std::ifstream in(std::string(APP_SOURCE_DIR) + "/docs/architecture.md");
    ASSERT_TRUE(in) << "docs/architecture.md is missing";
    std::string doc{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string error;
    auto map = IncludeMap::Parse(doc, error);
    ASSERT_TRUE(map) << "docs/architecture.md: " << error;
    // Parse accepts a headed table without rows, so one known room is asked for in each.
    EXPECT_TRUE(map->src().contains("app") && map->platform().contains("core"));

    auto cycles = map->Cycles();
    EXPECT_TRUE(cycles.empty()) << "the room map has a circle:" << Join(cycles);
    auto faults = map->Check(APP_SOURCE_DIR);
    EXPECT_TRUE(faults.empty()) << faults.size()
                                << " include(s) the room map does not allow:" << Join(faults);
}

// A small map and tree, so that each kind of fault is seen to be caught.
class IncludeMapCheck : public ::testing::Test {
protected:
    // The row of data does not list journal, so the exception alone lets data reach
    // journal/Shared.h.
    static constexpr const char* kDoc = R"(
| src/ room | may include |
|---|---|
| app | journal, data, platform |
| journal | data, platform |
| data | platform |

| platform/ room | may include |
|---|---|
| core | — |
| ui | core |

| header | may also be included from | until |
|---|---|---|
| journal/Shared.h | data | it moves |
)";

    // Uses EXPECT because gtest's ASSERT macros return without a value and so fit only void
    // functions. After a failed parse the caller gets an empty map.
    IncludeMap Map(const char* doc = kDoc) {
        std::string error;
        auto map = IncludeMap::Parse(doc, error);
        EXPECT_TRUE(map) << error;
        return map ? *map : IncludeMap{};
    }
    // The tree's one well-formed file of each room, plus `extra`.
    std::vector<std::string> Check(const std::string& extraFile, const std::string& extraText) {
        tree.Put("src/app/Main.cpp", "#include \"journal/Book.h\"\n#include \"platform/ui/Image.h\"\n");
        tree.Put("src/journal/Book.h", "#include \"data/Table.h\"\n#include \"journal/Shared.h\"\n");
        tree.Put("src/journal/Shared.h", "#pragma once\n");
        // Including journal/Shared.h from data keeps the exception of kDoc in use; without it each
        // run would add a fault about that row.
        tree.Put("src/data/Table.h", "#include <vector>\n#include \"journal/Shared.h\"\n");
        tree.Put("platform/ui/Image.h", "#include \"platform/core/Node.h\"\n");
        tree.Put("platform/core/Node.h", "#pragma once\n");
        if (!extraFile.empty()) tree.Put(extraFile, extraText);
        return Map().Check(tree.path());
    }

    platform::test::TempFolder tree;
};

TEST_F(IncludeMapCheck, AWellFormedTreePasses) {
    EXPECT_EQ(Check("", ""), std::vector<std::string>{});
}

TEST_F(IncludeMapCheck, EachWrongIncludeIsNamedWithItsLineAndEdge) {
    struct Case {
        const char* file;
        const char* text;
        const char* fault;
    } cases[] = {
        {"src/data/Cell.cpp", "// upward\n#include \"journal/Book.h\"\n",
         "src/data/Cell.cpp:2: data → journal (journal/Book.h)"},
        {"src/journal/Page.cpp", "  #  include \"app/Main.h\"\n",
         "src/journal/Page.cpp:1: journal → app (app/Main.h)"},
        {"src/journal/Sheet.cpp", "#include <vector>\n#include <app/Main.h>\n",
         "src/journal/Sheet.cpp:2: journal → app (app/Main.h)"},
        {"platform/core/Clock.h", "#include \"platform/ui/Image.h\"\n",
         "platform/core/Clock.h:1: core → ui (platform/ui/Image.h)"},
        {"platform/ui/Text.h", "#include \"data/Table.h\"\n",
         "platform/ui/Text.h:1: platform/ui → src/data (data/Table.h)"},
        {"src/journal/Odd.h", "#include \"nowhere/Thing.h\"\n",
         "src/journal/Odd.h:1: nowhere/Thing.h is in no room of the map"},
        {"src/yard/Pet.h", "#pragma once\n", "src/yard/Pet.h: in no room of the map"},
        {"src/main.cpp", "\n", "src/main.cpp: in no room of the map"},
        // The exception lets data reach that one header, not the rest of its room.
        {"src/data/Row.h", "#include \"journal/Book.h\"\n",
         "src/data/Row.h:1: data → journal (journal/Book.h)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(Check(c.file, c.text), std::vector<std::string>{c.fault});
        // The folder lasts for the whole test, so a file left behind would repeat its fault in the
        // next case.
        std::filesystem::remove(tree.File(c.file));
    }
}

TEST_F(IncludeMapCheck, AnExceptionNoIncludeNeedsFails) {
    // Written by hand, because the fixture's Check plants a Table.h that uses the exception. Both
    // trees need a folder, or its absence would be reported as well.
    tree.Put("src/data/Table.h", "#pragma once\n");
    tree.Put("src/journal/Shared.h", "#pragma once\n");
    tree.Put("platform/core/Node.h", "#pragma once\n");
    EXPECT_EQ(
        Map().Check(tree.path()),
        std::vector<std::string>{"the exception for journal/Shared.h is no longer needed: delete its row"});
}

TEST_F(IncludeMapCheck, TheTablesMustNameKnownRoomsAndMakeNoCircle) {
    EXPECT_EQ(Map().Cycles(), std::vector<std::string>{});
    // The walk starts at app, the first room in sorted order, and enters the circle at journal, so
    // the text begins there. Neither core naming itself nor the target "platform" counts as a
    // circle.
    auto circle = Map(R"(
| src/ room | may include |
|---|---|
| app | journal |
| journal | data |
| data | journal, platform |

| platform/ room | may include |
|---|---|
| core | core |
)");
    EXPECT_EQ(circle.Cycles(), std::vector<std::string>{"journal → data → journal"});

    // The first document also names data without a row, but the missing table is reported because
    // that check comes first. The doubled app row is caught while the lines are still being read.
    // The last two leave out separator lines, which Parse does not ask for.
    struct Case {
        const char* doc;
        const char* error;
    } cases[] = {
        {"| src/ room | may include |\n|---|---|\n| app | data |\n", "no table headed \"platform/ room\""},
        {"| src/ room | may include |\n|---|---|\n| app | yard |\n\n| platform/ room | may include |\n| core "
         "| |\n",
         "the row of app names yard, which has no row"},
        {"| src/ room | may include |\n| app | |\n| app | |\n\n| platform/ room | may include |\n| core | "
         "|\n",
         "the room app has two rows"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(IncludeMap::Parse(c.doc, error));
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
