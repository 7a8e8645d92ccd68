/*
 * Exercises the notebook store from memory to disk and back: NotepadManager loads the file into
 * the shared static userBookDatas, changes go through the manager or the store itself, and the
 * file text is then read back raw. Some tests plant a file before LoadData to check repair and PIN
 * conversion, others build a store by hand and skip the disk. As the current store and current
 * book are statics, a test that needs its own content replaces them before calling the manager.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "data/Lang.h"
#include "data/PinHash.h"
#include "data/StoreJson.h"
#include "framework/TimeUtil.h"
#include "journal/NotepadFixture.h"
#include "journal/UserBookDatas.h"
#include "platform/core/Clock.h"

using journal_test::NotepadFixture;

namespace {

using NotebookStoreTest = NotepadFixture;

// A store with every field away from its default, floats that do not round in decimal, nulls
// where the format allows them, and every kind of element.
std::shared_ptr<UserBookDatas> FullStore() {
    auto store = std::make_shared<UserBookDatas>();
    store->customPassword = *PinHash::Hash("864209");
    store->AddCustomColor("1_2_3");
    store->AddCustomColor("250_128_0");
    // Collected out of numeric order, so a store that sorted its collects would fail the later
    // comparison with {5, 2}.
    store->CollectBook(5);
    store->CollectBook(2);

    auto book = std::make_shared<BookData>();
    book->id = 7;
    // Non-ASCII text, quotes and a line break together check both the encoding and the JSON
    // escaping.
    book->bookName = "旅行 \"diary\"\n";
    book->cover = 3;
    book->property = 1;
    store->AddBook(book);
    store->SetDefaultBook(*book);

    auto page = std::make_shared<UserNotepadData>();
    page->id = 4;
    page->noteName = "page one";
    // Too large for 32 bits, so narrowing anywhere on the way to the file or back changes the
    // value.
    page->createTime = 1798365600123;
    page->typeTag = 1;
    page->litimg = "7_4_thumb";
    page->currentBg = 12;
    page->pages = 3;

    auto image = std::make_shared<NotepadImageData>();
    image->position = {0.1f, -685.3f};
    image->width = 333.33334f;
    image->height = 1e-7f;
    image->rotation = 359.99f;
    image->layer = 5;
    image->localScale = {-1, 0.75f, 1};
    image->localRotation = {0, 0, 270};
    image->filterID = 2;
    image->mirror = true;
    page->imageDatas.push_back(image);

    auto text = std::make_shared<NotepadTextData>();
    text->word = "line 1\nline 2 ✓";
    text->fontSize = 47.5f;
    text->color = "0_0_0_255";
    text->alpha = 0.3f;
    text->font = "Font_Round";
    text->format = 2;
    page->textDatas.push_back(text);

    auto tags = std::make_shared<NotepadTagsData>();
    tags->imageID = 9;
    tags->position = {-600, -3000.5f};
    page->tagsDatas.push_back(tags);

    auto line = std::make_shared<NotepadLineData>();
    line->color = "72_72_72";
    // The second point holds the lowest finite float and the smallest normal one, the extremes the
    // number format has to carry.
    line->points = {{0.1f, 0.2f}, {-3.4028235e38f, 1.17549435e-38f}};
    line->initialPoint = {10.5f, -20.25f};
    line->style = 11;
    line->alpha = 0.6f;
    line->size = 85;
    page->lineDatas.push_back(line);

    auto tape = std::make_shared<NotepadTapeData>();
    tape->color = "255_255_255";
    tape->points = {{1, 1}};
    tape->style = 21;
    tape->alpha = 1;
    tape->size = 80;
    page->tapeDatas.push_back(tape);

    auto pen = std::make_shared<NotepadPenData>();  // its colour stays null
    pen->style = 31;
    pen->alpha = 0.05f;
    pen->size = 12.125f;
    page->penDatas.push_back(pen);

    // The order matters to the reading test, which takes the filled page at index 0 and the bare
    // one at index 1.
    book->AddNotepad(page);
    book->AddNotepad(std::make_shared<UserNotepadData>());  // name, thumbnail: null
    return store;
}

}  // namespace

// With no file planted, LoadData has to build the default store itself. The first half looks at
// the store in memory, the second at the file, so a default that is created but not saved fails
// too.
TEST_F(NotebookStoreTest, FirstStartCreatesAndWritesTheDefaultStore) {
    manager->LoadData();
    auto& store = *NotepadManager::userBookDatas;
    ASSERT_EQ(store.BookDatas().size(), 1u);
    const BookData& book = *store.BookDatas()[0];
    EXPECT_EQ(book.id, 0);
    EXPECT_EQ(book.cover, 1);
    EXPECT_EQ(book.property, 0);
    EXPECT_EQ(book.bookName, Lang::Tran("notepad_create_my"));
    EXPECT_EQ(book.time, TimeUtil::CurrentTimeShort());
    EXPECT_EQ(store.DefualtBook(), 0);
    EXPECT_TRUE(manager->IsDefaultBook(book));
    EXPECT_TRUE(NotepadManager::IsInitialBook(book));
    EXPECT_TRUE(store.Colors().empty());
    EXPECT_TRUE(store.Collects().empty());
    EXPECT_FALSE(manager->BookPassword());

    auto text = StoreText();
    ASSERT_TRUE(text);
    // Looking for fragments leaves the order of members and the notebook's time open, but pins
    // each listed name exactly as spelled, and the output without spaces.
    for (const char* key : {"\"customPassword\":null", "\"BookDatas\":[{", "\"Colors\":[]",
                            "\"DefualtBook\":0", "\"Collects\":[]", "\"userNotepadDatas\":[]"})
        EXPECT_NE(text->find(key), std::string::npos) << key << " in " << *text;
}

// Comparing the first text with a second writing covers whatever the writer emits. It cannot
// notice a field that the writer leaves out both times, or a null turned into something written
// alike, so the fields are also compared one by one with their source values.
TEST_F(NotebookStoreTest, EveryFieldSurvivesTheFile) {
    auto written = FullStore();
    ASSERT_TRUE(written->Save());
    const std::string first = *StoreText();

    manager->LoadData();
    auto& read = *NotepadManager::userBookDatas;
    EXPECT_EQ(StoreJson::Write(read), first) << "read back and written again, nothing moves";

    const UserNotepadData& page = *read.BookDatas()[0]->userNotepadDatas[0];
    const UserNotepadData& source = *written->BookDatas()[0]->userNotepadDatas[0];
    EXPECT_EQ(page.imageDatas[0]->id, source.imageDatas[0]->id);
    // Compared for exact equality, not nearness: the decimal text must hold enough digits to give
    // back the same float.
    EXPECT_EQ(page.imageDatas[0]->position, (Vector2Array{0.1f, -685.3f}));
    EXPECT_EQ(page.imageDatas[0]->width, 333.33334f);
    EXPECT_EQ(page.imageDatas[0]->height, 1e-7f);
    EXPECT_EQ(page.imageDatas[0]->localScale, (Vector3Array{-1, 0.75f, 1}));
    EXPECT_TRUE(page.imageDatas[0]->mirror);
    EXPECT_EQ(page.lineDatas[0]->points[1], (Vector2Array{-3.4028235e38f, 1.17549435e-38f}));
    // The three stroke lists are checked for their kinds because each list must give back elements
    // of its own kind.
    EXPECT_EQ(page.lineDatas[0]->kind, NotepadDataLineEnum::Line);
    EXPECT_EQ(page.tapeDatas[0]->kind, NotepadDataLineEnum::Tape);
    EXPECT_EQ(page.penDatas[0]->kind, NotepadDataLineEnum::Pen);
    EXPECT_FALSE(page.penDatas[0]->color);
    EXPECT_EQ(page.textDatas[0]->word, "line 1\nline 2 ✓");
    EXPECT_EQ(page.createTime, 1798365600123);
    EXPECT_EQ(read.BookDatas()[0]->bookName, "旅行 \"diary\"\n");
    EXPECT_EQ(read.Colors(), (std::vector<std::string>{"1_2_3", "250_128_0"}));
    EXPECT_EQ(read.Collects(), (std::vector<int>{5, 2}));
    EXPECT_EQ(read.DefualtBook(), 7);
    const UserNotepadData& bare = *read.BookDatas()[0]->userNotepadDatas[1];
    EXPECT_FALSE(bare.noteName);
    EXPECT_FALSE(bare.litimg);
    // The raw text is searched as well, since an absent member would also read back as no value;
    // the format writes an explicit null.
    EXPECT_NE(first.find("\"noteName\":null"), std::string::npos);
    EXPECT_NE(first.find("\"color\":null"), std::string::npos);
}

// Separates two sorts of bad input. Text that cannot be parsed yields the default store, with the
// damaged file kept under a new name; text that parses but has nulls, gaps or bad values is
// repaired in place and its usable records are kept.
TEST_F(NotebookStoreTest, DamagedOrPartialFilesAreMendedNeverOverwritten) {
    PutStore("{\"BookDatas\": [ {\"id\": 1,");
    manager->LoadData();
    EXPECT_EQ(NotepadManager::userBookDatas->BookDatas().size(), 1u) << "the default store";
    int setAside = 0;
    // Each matching name adds one, so the total also shows that a single load does not set the
    // file aside twice. What follows the prefix in the name is left open.
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(StorePath()).parent_path()))
        setAside += entry.path().filename().string().starts_with("BookData.json.bad-");
    EXPECT_EQ(setAside, 1);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "BookData.json"));

    // Of two list entries the null one goes and notebook 4 stays; inside it the null page goes and
    // page 2 stays, with its count of -2 raised to 0. Null lists become empty ones, a list holding
    // just null ends up empty, and the unknown member does not stop the reading.
    PutStore(R"({"BookDatas": [null, {"id": 4, "userNotepadDatas": [null, {"id": 2, "pages": -2,
                  "tagsDatas": null, "penDatas": [null]}]}], "Colors": null, "Collects": null,
                  "unknownMember": 3})");
    manager->LoadData();
    auto& store = *NotepadManager::userBookDatas;
    ASSERT_EQ(store.BookDatas().size(), 1u);
    const BookData& book = *store.BookDatas()[0];
    EXPECT_EQ(book.id, 4);
    EXPECT_EQ(book.cover, 1) << "absent members keep the record's defaults";
    ASSERT_EQ(book.userNotepadDatas.size(), 1u);
    EXPECT_EQ(book.userNotepadDatas[0]->pages, 0);
    EXPECT_TRUE(book.userNotepadDatas[0]->tagsDatas.empty());
    EXPECT_TRUE(book.userNotepadDatas[0]->penDatas.empty());
    EXPECT_TRUE(store.Colors().empty());
    EXPECT_TRUE(store.Collects().empty());
    EXPECT_FALSE(store.customPassword);
}

// The queue holds twelve colours: c0 to c11 fill it, and c12 then pushes out c0, leaving c1 in
// front.
TEST_F(NotebookStoreTest, CustomColoursAreABoundedQueueOfDistinctColours) {
    UserBookDatas store;
    for (int i = 0; i < 12; ++i) store.AddCustomColor("c" + std::to_string(i));
    // Added while the queue is full, so the size alone would not reveal a mistake. If c3 were
    // moved to the back or queued again, index 3 would hold c4.
    store.AddCustomColor("c3");
    EXPECT_EQ(store.Colors().size(), 12u);
    EXPECT_EQ(store.Colors()[3], "c3") << "a listed colour does not move";
    store.AddCustomColor("c12");
    ASSERT_EQ(store.Colors().size(), 12u);
    EXPECT_EQ(store.Colors().front(), "c1");
    EXPECT_EQ(store.Colors().back(), "c12");
}

// A new id is one more than that of the last listed notebook, not the count or the first gap.
// Without a store there is nothing to follow, and the id is 0.
TEST_F(NotebookStoreTest, NotebookIdsFollowTheLastListedNotebook) {
    EXPECT_EQ(manager->CreateBook("before any store", 0)->id, 0);
    struct Case {
        int deleted;
        int next;
    };
    // Deleting 2 leaves 0, 1 and the next id is 2 again; deleting 1 leaves 0, 2 and the next is 3,
    // with the gap left unfilled.
    for (const Case c : {Case{2, 2}, Case{1, 3}}) {
        NotepadManager::userBookDatas = std::make_shared<UserBookDatas>();
        std::vector<std::shared_ptr<BookData>> books;
        for (int i = 0; i < 3; ++i) {
            // Each notebook has to be added before the next is created: CreateBook does not list
            // its result, so two calls in a row would yield the same id.
            books.push_back(manager->CreateBook("b" + std::to_string(i), 0));
            manager->AddBook(books.back());
        }
        ASSERT_EQ(books[2]->id, 2);
        manager->DeleteBook(books[c.deleted]);
        auto next = manager->CreateBook("new", 1);
        EXPECT_EQ(next->id, c.next) << "after deleting " << c.deleted;
        EXPECT_EQ(next->cover, 1);
        EXPECT_EQ(next->property, 1);
        EXPECT_EQ(NotepadManager::userBookDatas->BookDatas().size(), 2u) << "created, not added";
    }
}

// One past the largest int would overflow, so when the last id is that value the smallest unused
// id from 0 up is taken: 0, 1, largest gives 2. Otherwise the last id plus one still holds, even
// for -4, which gives -3.
TEST_F(NotebookStoreTest, AtTheLargestIdNotebooksAndPagesTakeTheSmallestUnusedOne) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    struct Case {
        std::vector<int> listed;
        int next;
    } cases[] = {
        {{kLargest}, 0}, {{0, 1, kLargest}, 2},      {{3, 0, 1, kLargest}, 2},
        {{-4}, -3},      {{kLargest - 1}, kLargest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.listed));
        NotepadManager::userBookDatas = std::make_shared<UserBookDatas>();
        // Holds pages with the same ids as the notebooks, so one table checks both rules. It stays
        // out of the store, where its own id would disturb the notebook case.
        auto holder = std::make_shared<BookData>();
        for (int id : c.listed) {
            auto book = std::make_shared<BookData>();
            book->id = id;
            NotepadManager::userBookDatas->AddBook(book);
            auto page = std::make_shared<UserNotepadData>();
            page->id = id;
            holder->AddNotepad(page);
        }
        EXPECT_EQ(manager->CreateBook("next", 0)->id, c.next);
        // CreateNote numbers the page from the current notebook's pages, so this must be set
        // before the call.
        NotepadManager::currentBook = holder;
        EXPECT_EQ(manager->CreateNote()->id, c.next);
    }
}

// AddBook stamps the time, and a repeated add must not stamp it again.
TEST_F(NotebookStoreTest, AddingANotebookTwiceListsItOnceWithItsFirstTime) {
    UserBookDatas store;
    auto book = std::make_shared<BookData>();
    store.AddBook(book);
    const std::string first = book->time;
    // Moves the clock between the two adds; otherwise a second stamp could equal the first and go
    // unnoticed. The last check confirms that the move shows in the short time format.
    platform::Clock::Set(platform::DateTime::Make(2026, 12, 27, 15, 42, 0));
    store.AddBook(book);
    EXPECT_EQ(store.BookDatas().size(), 1u);
    EXPECT_EQ(book->time, first);
    EXPECT_NE(first, TimeUtil::CurrentTimeShort());
}

// With no PIN set, nothing matches. A PIN of the wrong length is refused and leaves the store
// without one.
TEST_F(NotebookStoreTest, PinIsKeptHashedAndMatchedExactly) {
    manager->LoadData();
    EXPECT_FALSE(manager->MatchPassword(""));
    EXPECT_FALSE(manager->MatchPassword("000000"));

    EXPECT_FALSE(manager->SetBookPassword("12345"));
    EXPECT_FALSE(manager->BookPassword());
    ASSERT_TRUE(manager->SetBookPassword("246810"));
    EXPECT_EQ(StoreText()->find("246810"), std::string::npos);
    EXPECT_TRUE(manager->BookPassword()->starts_with("pbkdf2-sha256$"));

    // Loading again makes the following matches depend on the hash from the file, which also
    // proves that setting the PIN saved it.
    manager->LoadData();
    EXPECT_TRUE(manager->MatchPassword("246810"));
    EXPECT_FALSE(manager->MatchPassword("246810 "));
    EXPECT_FALSE(manager->MatchPassword("246811"));
}

// A PIN stored in clear text is replaced by its hash during LoadData, so the file is inspected
// before anything else could have saved it.
TEST_F(NotebookStoreTest, OlderClearPinOpensAndIsHashedInTheFileAsSoonAsItLoads) {
    PutStore(R"({"customPassword": "13579a", "BookDatas": [{"id": 0, "bookName": "mine"}]})");
    manager->LoadData();
    EXPECT_EQ(StoreText()->find("13579a"), std::string::npos);
    EXPECT_TRUE(manager->MatchPassword("13579a"));
    EXPECT_FALSE(manager->MatchPassword("13579A"));
    EXPECT_FALSE(manager->MatchPassword(" 13579a"));

    // A later change to the store must not bring the clear text back, and after another load the
    // PIN still opens.
    manager->ChangeBookName(NotepadManager::userBookDatas->BookDatas()[0], "renamed");
    EXPECT_EQ(StoreText()->find("13579a"), std::string::npos);
    manager->LoadData();
    EXPECT_TRUE(manager->MatchPassword("13579a"));
    EXPECT_FALSE(PinHash::IsLegacy(*manager->BookPassword()));

    PutStore(R"({"customPassword": ""})");
    manager->LoadData();
    EXPECT_FALSE(manager->MatchPassword(""));
}
