/*
 * Checks that the language tables agree with one another and cover the keys the program asks for.
 * The fixture reads the four tables once, and the tests take zh as the reference for keys and
 * placeholders. The keys in use come from the config name list, the C++ sources and the prefab and
 * scene files, gathered in one map from key to the places naming it, so a failure can show both.
 * JSON is parsed with exceptions off, so an unreadable file becomes a discarded document that the
 * assertions have to catch.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/assets/AssetReader.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// ScanCode takes the parent of this path to find the sources, so the macro must not end in a
// slash: "/app/assets" leads to "/app/src", while "/app/assets/" would lead to "/app/assets/src".
const fs::path kAssets = APP_ASSET_DIR;
// Each code is both a file stem under lang/ and a key of the fixture's tables, so adding one here
// puts that language under every test. "zh" has to stay, because zh() looks it up by name.
const std::vector<std::string> kCodes = {"zh", "zh-TW", "en", "ja"};

// A file that cannot be read gives the same empty text as an empty one; parsed as JSON, both end
// as a discarded document.
std::string ReadFile(const fs::path& path) {
    auto bytes = platform::AssetReader::ReadFile(path.string());
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

std::string Join(const std::set<std::string>& items) {
    std::string text;
    for (const auto& item : items) text += (text.empty() ? "" : ", ") + item;
    return text;
}

// One language's table as it is on disk. nlohmann keeps the last of two equal keys, so the
// reader remembers every key it meets: a repeated key silently replaces a translation.
struct Table {
    bool isObject{false};
    std::map<std::string, std::string> texts;
    // These keys stay out of texts, so a number or null under a key that zh translates is also
    // reported as missing.
    std::set<std::string> notText;
    std::set<std::string> repeated;
};

Table ReadTable(const std::string& code) {
    Table table;
    std::set<std::string> seen;
    // Key events arrive before equal keys merge, which is the only time a repeat can be seen. For
    // {"a":"x","a":"y"} the second "a" fails to insert into seen and lands in repeated, while the
    // document keeps just "y". Depth 1 limits this to the keys of the outermost object.
    auto onEvent = [&](int depth, json::parse_event_t event, json& parsed) {
        if (event == json::parse_event_t::key && depth == 1 && !seen.insert(parsed.get<std::string>()).second)
            table.repeated.insert(parsed.get<std::string>());
        // The callback only watches; returning false would drop the element from the document.
        return true;
    };
    json doc = json::parse(ReadFile(kAssets / "lang" / (code + ".json")), onEvent, false);
    table.isObject = doc.is_object();
    // An array has to stop here too, since items() would hand out its indices as if they were
    // keys.
    if (!table.isObject) return table;
    for (auto& [key, value] : doc.items()) {
        if (value.is_string())
            table.texts[key] = value.get<std::string>();
        else
            table.notText.insert(key);
    }
    return table;
}

// Every "{...}" of a text, so a mistyped placeholder shows up as well as a missing one.
std::set<std::string> Placeholders(const std::string& text) {
    // Inner braces are excluded, so "{{0}}" yields "{0}" and "{0} of {max}" yields both marks. An
    // unclosed "{0" is not found.
    static const std::regex brace(R"(\{[^{}]*\})");
    std::set<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), brace), end; it != end; ++it)
        found.insert(it->str());
    return found;
}

// Where each key comes from, so a failure says which file asked for it.
using Named = std::map<std::string, std::set<std::string>>;

void ScanCode(Named& named) {
    // Only a literal first argument is seen; a key passed in a variable has to be named by the
    // content instead. An escaped quote does not end the key, and escapes are kept as written in
    // the source.
    static const std::regex call(R"re(Lang::Tran\(\s*"((?:[^"\\]|\\.)*)")re");
    const fs::path sources = kAssets.parent_path() / "src";
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        // The match iterators point into this string, so it has to outlive the loop below.
        std::string text = ReadFile(entry.path());
        for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it)
            named[(*it)[1].str()].insert(fs::relative(entry.path(), sources.parent_path()).string());
    }
}

// A LangText component's "key" field names the text it shows (other components' "key" fields,
// such as a keypad's, are not translation keys).
void ScanNode(const json& node, const std::string& where, Named& named) {
    if (node.is_object()) {
        auto fields = node.find("fields");
        auto type = node.find("type");
        bool langText = type != node.end() && type->is_string() && *type == "LangText";
        if (langText && fields != node.end() && fields->is_object()) {
            auto key = fields->find("key");
            if (key != fields->end() && key->is_string()) named[key->get<std::string>()].insert(where);
        }
    }
    // Recursion goes on below a LangText as well, and iterating an object visits its values. A
    // scalar or a discarded document ends it, which is why ScanTemplates can pass on a file that
    // failed to parse.
    if (node.is_structured())
        for (const auto& child : node) ScanNode(child, where, named);
}

void ScanTemplates(const std::string& folder, Named& named) {
    // Only files directly in the folder are read, unlike the recursive walk over the sources.
    for (const auto& entry : fs::directory_iterator(kAssets / folder)) {
        if (entry.path().extension() != ".json") continue;
        json doc = json::parse(ReadFile(entry.path()), nullptr, false);
        std::string where = folder + "/" + entry.path().filename().string();
        EXPECT_FALSE(doc.is_discarded()) << where;
        ScanNode(doc, where, named);
    }
}

class LocalizationTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const auto& code : kCodes) tables[code] = ReadTable(code);
    }
    static const Table& zh() { return tables.at("zh"); }

    static inline std::map<std::string, Table> tables;
};

TEST_F(LocalizationTest, TablesParseAndHoldTheSameKeys) {
    // Without this, tables that were all empty would agree with one another and pass.
    ASSERT_FALSE(zh().texts.empty());
    for (const auto& code : kCodes) {
        const Table& table = tables.at(code);
        ASSERT_TRUE(table.isObject) << code << ".json is not one JSON object";
        EXPECT_TRUE(table.notText.empty()) << code << " values that are not texts: " << Join(table.notText);
        EXPECT_TRUE(table.repeated.empty()) << code << " keys written twice: " << Join(table.repeated);
        std::set<std::string> missing, extra;
        for (const auto& [key, text] : zh().texts)
            if (!table.texts.count(key)) missing.insert(key);
        for (const auto& [key, text] : table.texts)
            if (!zh().texts.count(key)) extra.insert(key);
        EXPECT_TRUE(missing.empty()) << code << " lacks: " << Join(missing);
        EXPECT_TRUE(extra.empty()) << code << " has keys zh lacks: " << Join(extra);
    }
}

TEST_F(LocalizationTest, EveryKeyTheContentAndTheCodeNameIsTranslated) {
    Named named;
    json names = json::parse(ReadFile(kAssets / "config" / "config_names.json"), nullptr, false);
    ASSERT_TRUE(names.is_object() && names.contains("lang") && names["lang"].is_array());
    for (const auto& key : names["lang"]) named[key.get<std::string>()].insert("config/config_names.json");
    // A key found in several places adds a place, not an entry, so the size grows only for new
    // keys. The later comparison therefore demands that the scans add at least one key the name
    // list lacks.
    const size_t fromContent = named.size();
    ScanCode(named);
    ScanTemplates("prefabs", named);
    ScanTemplates("scenes", named);
    // The scans themselves must see the keys we know are there, or the check below proves nothing.
    for (const char* known : {"btn_confirm", "loading_assets", "btn_tab_yard"}) {
        ASSERT_TRUE(named.count(known)) << known << " was not found by the scan";
    }
    ASSERT_GT(named.size(), fromContent);

    for (const auto& code : kCodes) {
        std::set<std::string> missing;
        for (const auto& [key, where] : named)
            if (!tables.at(code).texts.count(key)) missing.insert(key + " (" + Join(where) + ")");
        EXPECT_TRUE(missing.empty()) << code << " lacks: " << Join(missing);
    }
}

TEST_F(LocalizationTest, TextsAreFilledAndKeepTheirPlaceholders) {
    static const std::set<std::string> fillable = {"{0}", "{1}", "{2}"};
    for (const auto& code : kCodes) {
        for (const auto& [key, text] : tables.at(code).texts) {
            // npos comes back for an empty text as well as for one made only of blanks.
            EXPECT_NE(text.find_first_not_of(" \t\r\n"), std::string::npos)
                << code << " " << key << " is empty";
            auto marks = Placeholders(text);
            for (const auto& mark : marks)
                EXPECT_TRUE(fillable.count(mark)) << code << " " << key << ": " << mark;
            // Each argument fills the lowest placeholder left, so "{1}" without "{0}" takes the
            // first argument in the second one's place.
            EXPECT_TRUE(!marks.count("{1}") || marks.count("{0}")) << code << " " << key << ": " << text;
            // With the check above this forms a chain: "{2}" needs "{1}", which needs "{0}", so a
            // text with "{0}" and "{2}" fails here.
            EXPECT_TRUE(!marks.count("{2}") || marks.count("{1}")) << code << " " << key << ": " << text;
            auto reference = zh().texts.find(key);
            if (reference != zh().texts.end()) {
                // Sets are compared, so a translation may reorder or repeat marks: "{1} of {0}"
                // agrees with "{0}: {1}".
                EXPECT_EQ(marks, Placeholders(reference->second)) << code << " " << key << ": " << text;
            }
        }
    }
}

TEST_F(LocalizationTest, GoalTitlesShowTheirGoal) {
    json config = json::parse(ReadFile(kAssets / "config" / "config.json"), nullptr, false);
    ASSERT_TRUE(config.is_object());
    std::set<std::string> titles;
    // A table missing from the config counts as an empty array, and a row without a title gives
    // "", which is erased below. The assertion after that keeps the test from passing with nothing
    // to check.
    for (const char* table : {"DataAchievement", "DataTimeEventItem"})
        for (const auto& row : config.value(table, json::array())) titles.insert(row.value("title", ""));
    titles.erase("");
    ASSERT_FALSE(titles.empty());
    for (const auto& code : kCodes) {
        for (const auto& title : titles) {
            auto text = tables.at(code).texts.find(title);
            if (text == tables.at(code).texts.end()) continue;  // reported by the named-keys test
            EXPECT_NE(text->second.find("{0}"), std::string::npos)
                << code << " " << title << ": " << text->second;
        }
    }
}

}  // namespace
