/*
 * Parses a small JSON document, asks its wrapped values for other types, then edits lists and
 * objects and compares wrappers. The fixture parses its text anew for each test, so a change made
 * in one can't reach the next. The editing tests build their own values and compare serialized
 * text, which shows content, order and padding at once.
 */
#include <gtest/gtest.h>

#include "data/FJSON.h"
#include "platform/core/Log.h"

namespace {

class FJSONObjectTest : public ::testing::Test {
protected:
    FJSONObject::Ptr root = FJSON::Deserialize(R"({
        "i": 7, "half": 2.5, "up": 3.5, "neg": -2.5, "digits": "12", "yes": true, "nothing": null,
        "word": "TRUE", "big": 3000000000, "obj": {}, "txt": "abc", "pi": 3.25, "blank": " 4 "
    })");
};

}  // namespace

TEST_F(FJSONObjectTest, GettersConvertOrFallBackToTheDefault) {
    ASSERT_NE(root, nullptr);
    struct IntCase {
        const char* key;
        int expected;
        // True where a value is present but can't become an int. An absent or null member also
        // gives the default, but silently.
        bool logged;
    };
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. 3000000000 is
    // above the int limit of 2147483647, so it yields the default 9 and one error.
    const IntCase ints[] = {
        {"absent", 9, false}, {"nothing", 9, false}, {"i", 7, false},       {"half", 2, false},
        {"up", 4, false},     {"neg", -2, false},    {"digits", 12, false}, {"yes", 1, false},
        {"blank", 4, false},  {"big", 9, true},      {"obj", 9, true},      {"txt", 9, true},
    };
    for (const auto& c : ints) {
        // A new log for each key keeps the count to that single conversion.
        platform::RecordingLog log;
        EXPECT_EQ(root->GetInt(c.key, 9), c.expected) << c.key;
        EXPECT_EQ(log.Count(platform::LogLevel::Error), c.logged ? 1 : 0) << c.key;
    }
    EXPECT_EQ(root->GetLong("big"), 3000000000);
    EXPECT_EQ(root->GetFloat("pi"), 3.25f);
    EXPECT_EQ(root->GetFloat("i"), 7.0f);
    EXPECT_EQ(root->GetDouble("digits"), 12.0);
    EXPECT_EQ(root->GetDouble("absent", -1), -1.0);
    EXPECT_TRUE(root->GetBool("i"));
    EXPECT_TRUE(root->GetBool("word"));
    EXPECT_FALSE(root->GetBool("nothing"));
    EXPECT_TRUE(root->GetBool("txt", true));

    struct TextCase {
        const char* key;
        const char* expected;
    };
    const TextCase texts[] = {
        {"i", "7"},        {"yes", "True"},    {"half", "2.5"}, {"txt", "abc"},
        {"absent", "def"}, {"nothing", "def"}, {"obj", "{}"},
    };
    for (const auto& c : texts) EXPECT_EQ(root->GetString(c.key, "def"), c.expected) << c.key;
}

TEST_F(FJSONObjectTest, ValueAccessorsOfEveryKind) {
    EXPECT_EQ(root->Get("txt")->count(), -1);
    EXPECT_EQ(root->count(), 13);
    EXPECT_EQ(root->Get("i")->si(), 7);
    // 40000 is above 32767, the largest short. The optional accessors report this as nullopt
    // instead of wrapping round.
    EXPECT_EQ(FJSONObject::Wrap(40000)->ToShort(), std::nullopt);
    EXPECT_EQ(FJSONObject::Wrap(4.5)->i(), 4);
    EXPECT_EQ(FJSONObject::Wrap(5.5)->l(), 6);
    EXPECT_EQ(FJSONObject::Wrap(UINT64_MAX)->ToLong(), std::nullopt);
    EXPECT_EQ(FJSONObject::Wrap(1e30)->ToLong(), std::nullopt);
    EXPECT_EQ(FJSONObject::Wrap("2.5e1")->d(), 25.0);

    FJSONObject nothing;
    EXPECT_TRUE(nothing.isNull());
    EXPECT_EQ(nothing.s(), std::nullopt);
    EXPECT_EQ(nothing.i(), 0);
    EXPECT_FALSE(nothing.b());

    FJSONObject::Ptr member;
    EXPECT_FALSE(root->TryGet("absent", member));
    EXPECT_FALSE(root->TryGet("nothing", member));
    EXPECT_TRUE(root->TryGet("i", member));
    EXPECT_EQ(member->i(), 7);

    // Three lookups return null but only two are logged: an absent key is an ordinary answer,
    // while an index on an object or a key on a list is an error.
    platform::RecordingLog log;
    EXPECT_EQ(root->Get(0), nullptr);
    EXPECT_EQ(root->Get("obj")->Get("x"), nullptr);
    EXPECT_EQ(FJSONObject::CreateList()->Get("x"), nullptr);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 2);
}

TEST(FJSONObjectEditing, ArraysPadAndIgnoreBadIndexes) {
    auto list = FJSON::Deserialize("[1,2,3]");
    EXPECT_EQ(list->Get(5), nullptr);
    EXPECT_EQ(list->Get(-1), nullptr);

    // The list has indexes 0 to 2, so setting index 5 first fills 3 and 4 with nulls.
    list->Set(5, "x");
    EXPECT_EQ(FJSON::Serialize(list), R"([1,2,3,null,null,"x"])");
    // The negative and too large indexes change nothing. RemoveAt(0) then drops the 1, and the
    // three additions go to the end.
    list->Set(-1, 7);
    list->RemoveAt(9);
    list->RemoveAt(-1);
    list->RemoveAt(0);
    list->Add(2.5);
    list->Add(nullptr);
    list->Add(FJSONObject::CreateDict());
    EXPECT_EQ(FJSON::Serialize(list), R"([2,3,null,null,"x",2.5,null,{}])");
}

TEST(FJSONObjectEditing, ObjectsReplaceInPlaceAndRenameToTheEnd) {
    auto dict = FJSON::Deserialize(R"({"a":1,"b":2,"c":null})");
    dict->Set("a", "one");
    dict->Add("d", true);
    dict->Set("e", nullptr);
    EXPECT_EQ(FJSON::Serialize(dict), R"({"a":"one","b":2,"c":null,"d":true,"e":null})");

    // Renaming takes the member out and appends it, so "z" ends up last.
    dict->ChangeKeyName("a", "z");
    dict->ChangeKeyName("c", "y");       // holds JSON null: unchanged
    dict->ChangeKeyName("absent", "x");  // unchanged
    dict->ChangeKeyName("b", "d");       // replaces "d" where it stands
    dict->Remove("absent");
    dict->Remove("e");
    EXPECT_EQ(FJSON::Serialize(dict), R"({"c":null,"d":2,"z":"one"})");

    // Many members go through the hash index: every key must still be found and replaced in place.
    auto wide = FJSONObject::CreateDict();
    for (int i = 0; i < 100; ++i) wide->Set("k" + std::to_string(i), i);
    wide->Set("k7", -7);
    wide->Remove("k50");
    EXPECT_EQ(wide->count(), 99);
    EXPECT_EQ(wide->GetInt("k7"), -7);
    // This key stood behind the removed "k50", so finding it shows that the index follows members
    // that have moved.
    EXPECT_EQ(wide->GetInt("k99"), 99);
    EXPECT_EQ(wide->Get("k50"), nullptr);
    EXPECT_EQ(wide->dict()->at(7).first, "k7");
}

TEST(FJSONObjectEditing, EqualityOfWrappers) {
    auto five = FJSONObject::Wrap(5);
    auto nothing = std::make_shared<FJSONObject>();
    EXPECT_TRUE(five->Equals(FJSONObject::Wrap(5).get()));
    // The kind counts as well as the value: an integer 5 differs from a double 5.0.
    EXPECT_FALSE(five->Equals(FJSONObject::Wrap(5.0).get()));
    EXPECT_FALSE(five->Equals(nothing.get()));
    EXPECT_TRUE(nothing->Equals(nullptr));
    EXPECT_TRUE(FJSONObject::Same(nullptr, nothing.get()));
    EXPECT_FALSE(FJSONObject::Same(nullptr, five.get()));
    EXPECT_TRUE(FJSONObject::Same(five.get(), five->Clone().get()));
    EXPECT_EQ(five->GetHashCode(), FJSONObject::Wrap(5)->GetHashCode());

    auto a = FJSON::Deserialize(R"({"x":1})");
    auto b = FJSON::Deserialize(R"({"x":1})");
    EXPECT_TRUE(a->Equals(a.get()));
    // Objects are equal only by identity, so two parsed from the same text differ.
    EXPECT_FALSE(a->Equals(b.get()));
}
