/*
 * Checks the page record and its elements without the manager: identity, JSON form, list handling,
 * the half-page count, photo files and snapshots. Elements are shared pointers, so adding and
 * deleting go by the object, while the id string is what survives copying and storing and names a
 * photo's picture file. A page read from JSON is raw until Normalize has run, which drops null
 * elements and brings the count into range. NotepadDataStack then copies elements out of a page
 * and back into it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "data/GameConfig.h"
#include "data/StoreJson.h"
#include "journal/NotepadDataStack.h"
#include "journal/UserNotepadData.h"
#include "platform/services/AtomicFile.h"
#include "support/AppFixture.h"

namespace {

using PageModelTest = app::test::AppFixture;

// Gives AddImage its byte overload; the vector takes the characters as they are, without a
// terminator.
std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// Reads the picture stored under an element's id. The fallback text turns a missing file into an
// ordinary failed comparison instead of access to an empty optional.
std::string Picture(const std::string& name) {
    return platform::AtomicFile::Read(GameConfig::ImageFilePath(name)).value_or("<none>");
}

}  // namespace

// An id is made when the record is constructed and then travels with its contents: a copy has the
// same id as its source, not a new one.
TEST_F(PageModelTest, RecordsGetFreshIdsThatCopiesAndTheStoreKeep) {
    const std::regex guid("[0-9a-f]{32}");
    NotepadTagsData first;
    NotepadLineData second;
    EXPECT_TRUE(std::regex_match(first.id, guid)) << first.id;
    EXPECT_TRUE(std::regex_match(second.id, guid)) << second.id;
    EXPECT_NE(first.id, second.id);

    NotepadTagsData copy = first;
    EXPECT_EQ(copy.id, first.id);

    // Starts out with a fresh id of its own, so equality below shows that reading replaced it with
    // the stored one.
    NotepadTagsData read;
    ASSERT_TRUE(StoreJson::Read(StoreJson::Write(first), read));
    EXPECT_EQ(read.id, first.id);

    EXPECT_EQ(NotepadTapeData{}.kind, NotepadDataLineEnum::Tape);
    EXPECT_EQ(NotepadPenData{}.kind, NotepadDataLineEnum::Pen);
    EXPECT_EQ(NotepadLineData{}.kind, NotepadDataLineEnum::Line);
}

// A page read from a text keeps every stored id, an empty one too; an element stored without one
// gets a fresh id of its own, as a new element does. Each kind keeps its own stroke kind.
TEST_F(PageModelTest, ReadElementsKeepTheirStoredIdsAndThoseWithoutGetFreshOnes) {
    const std::regex guid("[0-9a-f]{32}");
    const std::string text =
        R"({"imageDatas":[{"id":"photo","filterID":2},{"filterID":3}],"textDatas":[{"word":"hi"},{"id":""}],)"
        R"("tagsDatas":[{"imageID":4}],"lineDatas":[{"id":"line"}],"tapeDatas":[{"style":2}],"penDatas":[{}]})";
    // Straight from the text, and through a document when a member is given twice.
    for (const std::string& form : {text, text.substr(0, text.size() - 1) + R"(,"pages":1,"pages":2})"}) {
        UserNotepadData page;
        ASSERT_TRUE(StoreJson::Read(form, page)) << form;
        ASSERT_EQ(page.imageDatas.size(), 2u);
        EXPECT_EQ(page.imageDatas[0]->id, "photo");
        EXPECT_EQ(page.imageDatas[0]->filterID, 2);
        EXPECT_EQ(page.textDatas[0]->word, "hi");
        EXPECT_EQ(page.textDatas[1]->id, "");
        EXPECT_EQ(page.lineDatas[0]->id, "line");
        // The plain form has no count and keeps the default 0; in the other form the member
        // appears twice and the later value, 2, wins.
        EXPECT_EQ(page.pages, form == text ? 0 : 2);
        // The five elements stored without an id: the second photo, the first text, the sticker,
        // the tape and the pen.
        const std::string fresh[] = {page.imageDatas[1]->id, page.textDatas[0]->id, page.tagsDatas[0]->id,
                                     page.tapeDatas[0]->id, page.penDatas[0]->id};
        for (const std::string& id : fresh) EXPECT_TRUE(std::regex_match(id, guid)) << id;
        // A set drops duplicates, so five remaining entries prove that no two elements were given
        // the same id.
        EXPECT_EQ(std::set<std::string>(std::begin(fresh), std::end(fresh)).size(), std::size(fresh));
        EXPECT_EQ(page.lineDatas[0]->kind, NotepadDataLineEnum::Line);
        EXPECT_EQ(page.tapeDatas[0]->kind, NotepadDataLineEnum::Tape);
        EXPECT_EQ(page.tapeDatas[0]->style, 2);
        EXPECT_EQ(page.penDatas[0]->kind, NotepadDataLineEnum::Pen);
        // The pen was stored as an empty object, so its scale must come from the constructor; a
        // zeroed record would have scale 0.
        EXPECT_EQ(page.penDatas[0]->localScale, Vector3Array(1, 1, 1));
    }
}

// Pins the exact text: base members first, then the element's own, in one flat object, with whole
// floats written as 0.0. The fractions used are exact in binary, so their decimal text is short.
TEST_F(PageModelTest, ElementJsonHoldsBaseAndOwnFieldsSideBySide) {
    NotepadTagsData sticker;
    sticker.imageID = 7;
    sticker.position = {12.5f, -700.25f};
    sticker.localScale = {-1, 1, 1};
    EXPECT_EQ(StoreJson::Write(sticker),
              "{\"id\":\"" + sticker.id +
                  "\",\"position\":{\"x\":12.5,\"y\":-700.25},\"width\":0.0,\"height\":0.0,\"rotation\":0.0,"
                  "\"layer\":0,\"localScale\":{\"x\":-1.0,\"y\":1.0,\"z\":1.0},"
                  "\"localRotation\":{\"x\":0.0,\"y\":0.0,\"z\":0.0},\"imageID\":7}");

    NotepadPenData pen;
    // The kind is stored as a number, 2 for a pen, so renumbering the enum would change the
    // meaning of files already written.
    EXPECT_NE(StoreJson::Write(pen).find(
                  "\"color\":null,\"points\":[],\"initialPoint\":{\"x\":0.0,\"y\":0.0},\"kind\":2"),
              std::string::npos)
        << StoreJson::Write(pen);
}

// Adding the same object twice lists it once, except for text, which is listed twice. Deleting
// compares pointers, so an equal copy with the same id removes nothing.
TEST_F(PageModelTest, EveryKindButTextIsListedOnceAndRemovedByIdentity) {
    UserNotepadData page;
    struct Kind {
        const char* name;
        std::function<size_t()> addTwiceThenCount;
        std::function<size_t()> removeEqualCopyThenCount;
        // The list size expected after both adds, and again after the attempt to delete a copy.
        size_t listedTwice;
    };
    auto image = std::make_shared<NotepadImageData>();
    auto text = std::make_shared<NotepadTextData>();
    auto tags = std::make_shared<NotepadTagsData>();
    auto line = std::make_shared<NotepadLineData>();
    auto tape = std::make_shared<NotepadTapeData>();
    auto pen = std::make_shared<NotepadPenData>();
    // The lambdas capture the page and the elements by reference and work on the same page, so the
    // adds of a kind must run before its removal check, as the loop below does.
    const std::vector<Kind> kinds = {
        {"photo",
         [&] {
             page.AddImage(image);
             page.AddImage(image);
             return page.imageDatas.size();
         },
         [&] {
             // The copy equals the listed photo in every field and in its id; only its address
             // differs.
             page.DeleteImage(std::make_shared<NotepadImageData>(*image));
             return page.imageDatas.size();
         },
         1},
        {"text",
         [&] {
             page.AddText(text);
             page.AddText(text);
             return page.textDatas.size();
         },
         [&] {
             page.DeleteText(std::make_shared<NotepadTextData>(*text));
             return page.textDatas.size();
         },
         2},
        {"sticker",
         [&] {
             page.AddTags(tags);
             page.AddTags(tags);
             return page.tagsDatas.size();
         },
         [&] {
             page.DeleteTags(std::make_shared<NotepadTagsData>(*tags));
             return page.tagsDatas.size();
         },
         1},
        {"line",
         [&] {
             page.AddLine(line);
             page.AddLine(line);
             return page.lineDatas.size();
         },
         [&] {
             page.DelLine(std::make_shared<NotepadLineData>(*line));
             return page.lineDatas.size();
         },
         1},
        {"tape",
         [&] {
             page.AddTape(tape);
             page.AddTape(tape);
             return page.tapeDatas.size();
         },
         [&] {
             page.DelTape(std::make_shared<NotepadTapeData>(*tape));
             return page.tapeDatas.size();
         },
         1},
        {"pen",
         [&] {
             page.AddPen(pen);
             page.AddPen(pen);
             return page.penDatas.size();
         },
         [&] {
             page.DelPen(std::make_shared<NotepadPenData>(*pen));
             return page.penDatas.size();
         },
         1},
    };
    for (const auto& kind : kinds) {
        EXPECT_EQ(kind.addTwiceThenCount(), kind.listedTwice) << kind.name;
        EXPECT_EQ(kind.removeEqualCopyThenCount(), kind.listedTwice)
            << kind.name << ": an equal copy is not it";
    }
    // The text was listed twice, so one delete must take away one entry and leave the other.
    page.DeleteText(text);
    EXPECT_EQ(page.textDatas.size(), 1u) << "one listing goes at a time";
    page.DeleteImage(image);
    page.DeleteTags(tags);
    page.DelLine(line);
    page.DelTape(tape);
    page.DelPen(pen);
    EXPECT_TRUE(page.imageDatas.empty() && page.tagsDatas.empty() && page.lineDatas.empty() &&
                page.tapeDatas.empty() && page.penDatas.empty());
}

// DeletePage stops at 0 and AddPage at 100, both silently.
TEST_F(PageModelTest, HalfPagesStayBetweenZeroAndTheCap) {
    UserNotepadData page;
    page.DeletePage();
    EXPECT_EQ(page.pages, 0);
    page.AddPage();
    page.AddPage();
    page.DeletePage();
    EXPECT_EQ(page.pages, 1);
    // Set directly to reach the cap quickly: the first add makes 100 and the second changes
    // nothing.
    page.pages = 99;
    page.AddPage();
    page.AddPage();
    EXPECT_EQ(page.pages, 100);
}

// Stored counts are clamped, not rejected: -3 becomes 0, and 101 as well as the largest int become
// 100. The value is checked after Normalize, which callers must run on a page they have read.
TEST_F(PageModelTest, AStoredHalfPageCountIsReadWithinTheCap) {
    struct Case {
        const char* stored;
        int read;
    } cases[] = {{"-3", 0}, {"0", 0}, {"100", 100}, {"101", 100}, {"200000", 100}, {"2147483647", 100}};
    for (const auto& c : cases) {
        UserNotepadData page;
        ASSERT_TRUE(StoreJson::Read(std::string(R"({"pages": )") + c.stored + "}", page)) << c.stored;
        page.Normalize();
        EXPECT_EQ(page.pages, c.read) << c.stored;
    }
}

// AddImage first makes sure that a picture exists under the photo's id and lists the record only
// then, so a listed photo has its file. A picture already stored under that id wins over the new
// source.
TEST_F(PageModelTest, PhotoPictureIsStoredBeforeTheRecordAndAnExistingOneIsKept) {
    data.Put("gallery/cat.png", "cat picture");
    UserNotepadData page;

    auto copied = std::make_shared<NotepadImageData>();
    EXPECT_TRUE(page.AddImage(copied, data.File("gallery/cat.png")));
    EXPECT_EQ(Picture(copied->id), "cat picture");

    auto shared = std::make_shared<NotepadImageData>();
    // Puts a picture under this id beforehand, so the add must succeed without copying the cat
    // over it.
    ASSERT_TRUE(
        platform::AtomicFile::Write(GameConfig::ImageFilePath(shared->id), std::string("template picture")));
    EXPECT_TRUE(page.AddImage(shared, data.File("gallery/cat.png")));
    EXPECT_EQ(Picture(shared->id), "template picture");

    auto fromBytes = std::make_shared<NotepadImageData>();
    EXPECT_TRUE(page.AddImage(fromBytes, Bytes("png bytes")));
    // The same record again: the call succeeds, yet the first bytes stay and the photo is not
    // listed a second time, hence three photos below.
    EXPECT_TRUE(page.AddImage(fromBytes, Bytes("other bytes")));
    EXPECT_EQ(Picture(fromBytes->id), "png bytes");

    ASSERT_EQ(page.imageDatas.size(), 3u);
    EXPECT_EQ(page.imageDatas[0], copied);
    EXPECT_EQ(page.imageDatas[1], shared);
    EXPECT_EQ(page.imageDatas[2], fromBytes);

    // Neither failure may leave an entry behind: first the source file does not exist, then the id
    // would lead out of the picture folder.
    auto lost = std::make_shared<NotepadImageData>();
    EXPECT_FALSE(page.AddImage(lost, data.File("gallery/missing.png")));
    lost->id = "../escape";
    EXPECT_FALSE(page.AddImage(lost, Bytes("png bytes")));
    EXPECT_EQ(page.imageDatas.size(), 3u) << "a photo without its picture is not listed";
}

// A snapshot must be a deep copy in both directions, or editing the page would rewrite the saved
// state.
TEST_F(PageModelTest, SnapshotsShareNothingWithThePage) {
    UserNotepadData page;
    auto line = std::make_shared<NotepadLineData>();
    line->points = {{1, 2}, {3, 4}};
    line->color = "10_20_30";
    page.AddLine(line);
    auto text = std::make_shared<NotepadTextData>();
    text->word = "hello";
    page.AddText(text);
    page.currentBg = 4;

    NotepadDataStack snapshot = NotepadDataStack::Of(page);
    EXPECT_EQ(snapshot.currentBg, 4);
    ASSERT_EQ(snapshot.lineDatas.size(), 1u);
    // Another object with the same id: the copy can be matched to its original but not changed
    // through it.
    EXPECT_NE(snapshot.lineDatas[0], line);
    EXPECT_EQ(snapshot.lineDatas[0]->id, line->id);

    // Changes a point in place, the length of the list and plain members, so a copy that shared
    // any of these would show it.
    line->points[0] = {9, 9};
    line->points.push_back({5, 6});
    line->color = "0_0_0";
    text->word = "changed";
    EXPECT_EQ(snapshot.lineDatas[0]->points, (std::vector<Vector2Array>{{1, 2}, {3, 4}}));
    EXPECT_EQ(snapshot.lineDatas[0]->color, "10_20_30");
    EXPECT_EQ(snapshot.textDatas[0]->word, "hello");

    // Set apart from the snapshot's background of 4, so that restoring it would be noticed;
    // elements are restored, background and page count are not.
    page.currentBg = 9;
    page.pages = 2;
    snapshot.RestoreTo(page);
    EXPECT_EQ(page.currentBg, 9) << "restoring leaves the background";
    EXPECT_EQ(page.pages, 2);
    ASSERT_EQ(page.lineDatas.size(), 1u);
    EXPECT_EQ(page.lineDatas[0]->id, line->id);
    EXPECT_NE(page.lineDatas[0], snapshot.lineDatas[0]);
    // Emptying the restored stroke must not reach the snapshot, which can therefore be restored
    // again.
    page.lineDatas[0]->points.clear();
    EXPECT_EQ(snapshot.lineDatas[0]->points.size(), 2u) << "a restored page gets its own copies";
}

TEST_F(PageModelTest, ReadPageIsMendedBeforeUse) {
    UserNotepadData page;
    ASSERT_TRUE(StoreJson::Read(R"({"pages": -3, "imageDatas": null, "textDatas": [null, {"word": "hi"}],
                                    "tagsDatas": [null], "lineDatas": null})",
                                page));
    // Has to follow the read: null lists end up empty, the null text goes while "hi" moves to
    // index 0, and -3 half pages become 0. The absent name and thumbnail stay null.
    page.Normalize();
    EXPECT_EQ(page.pages, 0);
    EXPECT_TRUE(page.imageDatas.empty());
    ASSERT_EQ(page.textDatas.size(), 1u);
    EXPECT_EQ(page.textDatas[0]->word, "hi");
    EXPECT_TRUE(page.tagsDatas.empty());
    EXPECT_FALSE(page.noteName);
    EXPECT_FALSE(page.litimg);
}
