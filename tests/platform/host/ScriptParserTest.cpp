/*
 * Turns script text into numbered lines of commands with typed arguments and checks the error text
 * when that is not possible. The parser looks each command up in ScriptCommands, whose parameter
 * list decides how many arguments fit and what each must look like, so test-show is registered
 * during static initialisation, before main runs a test. Parse takes text alone, while ParseFile
 * also follows include lines and splices other files in. The tests run no command; their handlers
 * exist to make the registrations complete.
 */
#include "platform/host/ScriptParser.h"

#include <gtest/gtest.h>

#include "platform/host/ScriptCommands.h"
#include "platform/services/TempFolder.h"

namespace platform {
namespace {

// An application command, registered the way src/ registers its own.
const ScriptCommands::Registrar kShow({"test-show",
                                       {ScriptParam::Required("CLASS"),
                                        ScriptParam::Optional("N", ScriptArgKind::Count)},
                                       [](ScriptContext&, const ScriptLine&) { return true; }});

// On a parse error this records the failure and returns a script with no lines, so check the line
// count before indexing.
Script ParseOk(std::string_view text) {
    std::string error;
    auto script = ScriptParser::Parse(text, "t.script", error);
    EXPECT_TRUE(script) << error;
    return script.value_or(Script{});
}

TEST(HostScriptParser, SkipsCommentsAndBlankLinesKeepingLineNumbers) {
    Script script = ParseOk("# a tour\n\n  tap Canvas/Main/Button   # the big one\r\nwait 0.5\n");
    ASSERT_EQ(script.lines.size(), 2u);
    EXPECT_EQ(script.lines[0].number, 3);
    EXPECT_EQ(script.lines[0].command, "tap");
    EXPECT_EQ(script.lines[0].args, std::vector<std::string>{"Canvas/Main/Button"});
    EXPECT_EQ(script.lines[0].source, "tap Canvas/Main/Button   # the big one");
    EXPECT_EQ(script.lines[1].number, 4);
    EXPECT_DOUBLE_EQ(script.lines[1].Number(0), 0.5);
}

TEST(HostScriptParser, QuotedWordsKeepSpacesAndEscapes) {
    struct Case {
        std::string line;
        std::string text;
    };
    // Quotes hold repeated spaces and a # together, with backslash escapes for a quote, a
    // backslash and a line break. Unquoted text runs on through the full-width comma, since it is
    // not a space.
    const Case cases[] = {
        {"type \"hello  world\"", "hello  world"},
        {"type \"say \\\"hi\\\" \\\\ now\"", "say \"hi\" \\ now"},
        {"type \"\"", ""},
        {"type \"# not a comment\"", "# not a comment"},
        {"type \"two\\nlines\"", "two\nlines"},
        {"type 你好，世界🐱", "你好，世界🐱"},
    };
    for (const Case& c : cases) {
        Script script = ParseOk(c.line);
        ASSERT_EQ(script.lines.size(), 1u) << c.line;
        EXPECT_EQ(script.lines[0].Text(0), c.text) << c.line;
    }
    Script script = ParseOk("expect-text \"Canvas/Main/Title Bar\" \"Good morning\"");
    EXPECT_EQ(script.lines[0].args, (std::vector<std::string>{"Canvas/Main/Title Bar", "Good morning"}));
}

TEST(HostScriptParser, ReadsArgumentForms) {
    Script script = ParseOk(
        "drag Canvas/List 0 -300 0.25\n"
        "drag Canvas/List 12.5 +3\n"
        "clock 2024-03-01 08:30\n"
        "clock \"2024-03-01 08:30:15\"\n"
        "key escape\n"
        "waitfor Canvas/Main\n"
        "test-show JournalPanel 3\n");
    ASSERT_EQ(script.lines.size(), 7u);
    // Arguments are indexed by parameter, counting PATH as 0, so DY is 2 and SECONDS is 3; an
    // optional one left out makes Has false.
    EXPECT_DOUBLE_EQ(script.lines[0].Number(2), -300);
    EXPECT_DOUBLE_EQ(script.lines[0].Number(3), 0.25);
    EXPECT_FALSE(script.lines[1].Has(3));
    EXPECT_DOUBLE_EQ(script.lines[1].Number(2), 3);
    // An unquoted date and time are two words but fill the single argument 0, just as the quoted
    // form does; missing seconds are read as zero.
    EXPECT_EQ(script.lines[2].Time(0), DateTime::Make(2024, 3, 1, 8, 30));
    EXPECT_EQ(script.lines[3].Time(0), DateTime::Make(2024, 3, 1, 8, 30, 15));
    EXPECT_EQ(script.lines[4].Text(0), "Escape");
    EXPECT_FALSE(script.lines[5].Has(1));
    EXPECT_EQ(script.lines[6].Count(1), 3);
}

TEST(HostScriptParser, BadLinesFailNamingTheLine) {
    struct Case {
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {"tapp Canvas", "t.script:1: unknown command 'tapp'"},
        {"wait 1\n\ntap", "t.script:3: tap: missing PATH (tap PATH)"},
        {"drag Canvas 10", "t.script:1: drag: missing DY (drag PATH DX DY [SECONDS])"},
        {"expect-text Canvas/Label Hello World", "t.script:1: expect-text: too many arguments"},
        {"wait soon", "t.script:1: wait: 'soon' is not a number of seconds"},
        {"wait -1", "t.script:1: wait: '-1' is not a number of seconds"},
        {"frames 2.5", "t.script:1: frames: '2.5' is not a whole number"},
        {"advance ten", "t.script:1: advance: 'ten' is not a number"},
        {"clock 2024-02-30 10:00", "t.script:1: clock: '2024-02-30 10:00' is not a date and time"},
        {"clock 2024-02-03", "t.script:1: clock: '2024-02-03' is not a date and time"},
        {"key Enter", "t.script:1: key: 'Enter' is not one of the known NAME values"},
        {"type \"open", "t.script:1: unterminated quote"},
        {"type \"a\"b", "t.script:1: text right after a closing quote"},
        {"tap \"\"", "t.script:1: tap: PATH is empty"},
        {"quit now", "t.script:1: quit: too many arguments"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ScriptParser::Parse(c.text, "t.script", error)) << c.text;
        EXPECT_EQ(error.substr(0, c.error.size()), c.error) << error;
    }
}

TEST(HostScriptParser, MissingFileFailsNamingIt) {
    std::string error;
    EXPECT_FALSE(ScriptParser::ParseFile("/nonexistent/tour.script", error));
    EXPECT_NE(error.find("/nonexistent/tour.script"), std::string::npos);
}

// A tour kept as one file per area: the included lines stand where the include does and fail
// naming their own file.
TEST(HostScriptParser, IncludeSplicesTheLinesOfAnotherFile) {
    test::TempFolder folder;
    folder.Put("tour.script", "wait 1\ninclude areas/yard.script\nwait 3\n");
    // Paths in an include are relative to the file holding it, so ../last.script leads from areas
    // back to the top folder.
    folder.Put("areas/yard.script", "# the yard\nwait 2\ninclude ../last.script\n");
    folder.Put("last.script", "quit\n");
    std::string error;
    auto script = ScriptParser::ParseFile(folder.File("tour.script"), error);
    ASSERT_TRUE(script) << error;
    std::vector<std::string> seen;
    for (const ScriptLine& line : script->lines)
        seen.push_back(std::filesystem::path(line.file).filename().string() + ":" +
                       std::to_string(line.number) + " " + line.source);
    // quit does not stop the parser: wait 3 follows it in the list, and stopping is left to the
    // run.
    EXPECT_EQ(seen, (std::vector<std::string>{"tour.script:1 wait 1", "yard.script:2 wait 2",
                                              "last.script:1 quit", "tour.script:3 wait 3"}));
}

TEST(HostScriptParser, IncludeErrorsNameTheIncludingLine) {
    test::TempFolder folder;
    folder.Put("loop.script", "wait 1\ninclude loop.script\n");
    folder.Put("missing.script", "include nowhere.script\n");
    folder.Put("bad.script", "include inner.script\n");
    folder.Put("inner.script", "wait 1\nfly away\n");
    struct Case {
        std::string file;
        std::vector<std::string> parts;
    };
    // An error inside an included file is reported with both places: bad.script:1 for the include
    // and inner.script:2 for the unknown command.
    const Case cases[] = {
        {"loop.script", {"loop.script:2: include:", "includes itself"}},
        {"missing.script", {"missing.script:1: include:", "nowhere.script: cannot read the script"}},
        {"bad.script", {"bad.script:1: include:", "inner.script:2: unknown command 'fly'"}},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ScriptParser::ParseFile(folder.File(c.file), error)) << c.file;
        for (const std::string& part : c.parts) EXPECT_NE(error.find(part), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(ScriptParser::Parse("include other.script", "t.script", error));
    EXPECT_EQ(error, "t.script:1: include: only a script file may include another");
}

TEST(HostScriptCommands, RegistryRefusesTakenNamesAndMalformedCommands) {
    auto noop = [](ScriptContext&, const ScriptLine&) { return true; };
    EXPECT_TRUE(ScriptCommands::Find("test-show"));
    EXPECT_FALSE(ScriptCommands::Register({"tap", {}, noop}));
    EXPECT_FALSE(ScriptCommands::Register({"test-nothing", {}, nullptr}));
    // A required parameter after an optional one is refused: with a single argument there would be
    // no telling whether it is A or B.
    EXPECT_FALSE(ScriptCommands::Register(
        {"test-order", {ScriptParam::Optional("A"), ScriptParam::Required("B")}, noop}));
    EXPECT_FALSE(ScriptCommands::Register({"test-choice", {ScriptParam::OneOf("C", {})}, noop}));
    // A refused command must leave nothing behind in the registry.
    EXPECT_FALSE(ScriptCommands::Find("test-order"));
}

}  // namespace
}  // namespace platform
