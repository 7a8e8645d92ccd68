/*
 * Exercises the journal manager through its public calls and then checks three places: the objects
 * in memory, the store and picture files on disk, and the signals or editor calls that were
 * raised. Most tests start with LoadedBook, because saving needs a current notebook, and go on
 * with CreateNote, because new elements are put on the current page. The current notebook and page
 * are static members of the manager, so tests set or clear them directly to reach a state. Signals
 * are connected after the preparing calls where only the later ones should count.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/FileUtil.h"
#include "data/GameConfig.h"
#include "data/StoreJson.h"
#include "framework/ResourcesManager.h"
#include "framework/TimeUtil.h"
#include "framework/UIMessage.h"
#include "journal/NotepadFixture.h"
#include "platform/core/Clock.h"
#include "platform/render/ImageCodec.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/Gallery.h"
#include "platform/services/ScriptedGallery.h"

using journal_test::FakeEditor;
using journal_test::NotepadFixture;
using NoteList = NotepadManager::NoteList;

namespace {

class NotepadManagerTest : public NotepadFixture {
protected:
    // A page saved into the current notebook at the given time.
    std::shared_ptr<UserNotepadData> Saved(const std::string& name, int typeTag, int hour) {
        // Saving stamps the page with the clock's time, so the clock must be set before SaveNote
        // for `hour` to decide where the page sorts.
        platform::Clock::Set(platform::DateTime::Make(2026, 12, 27, hour, 0, 0));
        auto page = manager->CreateNote();
        page->typeTag = typeTag;
        EXPECT_TRUE(manager->SaveNote(page, name, nullptr));
        return page;
    }

    // Parses the store file anew on each call, so a page found here was really written. Both
    // arguments are positions in the lists, not ids; a missing or unreadable file and a position
    // past the end give null.
    static std::shared_ptr<UserNotepadData> StoredPage(int book, int index) {
        auto read = FileUtil::ReadStore<UserBookDatas>(GameConfig::BookDataPath());
        if (!read || read->BookDatas().size() <= static_cast<size_t>(book)) return nullptr;
        const auto& pages = read->BookDatas()[book]->userNotepadDatas;
        return pages.size() > static_cast<size_t>(index) ? pages[index] : nullptr;
    }

    // One flat shade fills the picture, so reading a single red value later tells which thumbnail
    // a file holds.
    static platform::TexturePtr Thumbnail(uint8_t shade) {
        auto texture = platform::Texture2D::Create(3, 2);
        texture->Fill({shade, shade, shade, 255});
        return texture;
    }

    static std::vector<std::string> Names(const NoteList& pages) {
        std::vector<std::string> names;
        // An unset name shows as "<null>", which keeps it apart from a page saved under an empty
        // name.
        for (const auto& page : pages) names.push_back(page->noteName.value_or("<null>"));
        return names;
    }

    static void AddTemplate(const std::string& name, const std::string& json) {
        auto asset = std::make_shared<platform::TextAsset>();
        asset->name = name;
        asset->bytes.assign(json.begin(), json.end());
        // Assigning by key replaces an earlier template of the same name, and the pictures below
        // work the same way; a test can so change an asset between two loads.
        ResourcesManager::templateDictionary[name] = asset;
    }
    static void AddTemplatePicture(const std::string& id, const std::string& bytes) {
        auto asset = std::make_shared<platform::TextAsset>();
        asset->name = id;
        asset->bytes.assign(bytes.begin(), bytes.end());
        ResourcesManager::imageData[id] = asset;
    }
    static std::string Picture(const std::string& name) {
        return platform::AtomicFile::Read(GameConfig::ImageFilePath(name)).value_or("<none>");
    }
};

}  // namespace

// --- the store read again ------------------------------------------------------------------------

TEST_F(NotepadManagerTest, ReadingTheStoreAgainRebindsTheNotebookAndDropsThePage) {
    LoadedBook();
    auto second = manager->CreateBook("second", 0);
    manager->AddBook(second);
    // The second notebook is made current so that the reload has to find it again; falling back to
    // the first one would fail the checks below.
    manager->SelectBook(second);
    auto page = Saved("kept", 0, 9);
    manager->SelectNote(page);
    manager->AddEditNote(page);
    int refreshes = 0;
    // Connected after the preparing calls, so both recorders see what the reload raises and
    // nothing from the setup.
    manager->onBooksChanged.Connect([&] { ++refreshes; });
    std::vector<size_t> editLists;
    manager->onEditListChanged.Connect([&](const NoteList& list) { editLists.push_back(list.size()); });

    // The sticker goes onto the current page in memory and is never saved. The reload takes the
    // page from the file, where its sticker list is still empty.
    manager->CreateTags(5);  // an edit the discard drops
    manager->LoadData();

    ASSERT_TRUE(NotepadManager::currentBook);
    // A reload builds new notebook objects. The current one must be the new object with the same
    // id, because edits to the old object would no longer reach the store that gets written.
    EXPECT_NE(NotepadManager::currentBook, second) << "the record of the store that is gone";
    EXPECT_EQ(NotepadManager::currentBook, NotepadManager::userBookDatas->BookDatas()[1]);
    EXPECT_EQ(NotepadManager::currentBook->id, second->id);
    EXPECT_FALSE(NotepadManager::currentNote);
    EXPECT_TRUE(manager->EditList().empty());
    // One announcement with zero pages: the chosen page belonged to the discarded store, so the
    // list is emptied and its listeners are told once.
    EXPECT_EQ(editLists, std::vector<size_t>{0});
    EXPECT_GE(refreshes, 1);
    EXPECT_TRUE(NotepadManager::currentBook->userNotepadDatas[0]->tagsDatas.empty());

    auto next = manager->CreateNote();
    // The reloaded notebook already holds page 0, so the new page gets 1.
    EXPECT_EQ(next->id, 1);
    ASSERT_TRUE(manager->SaveNote(next, "after reload", nullptr));
    // Second notebook, second page, read from disk. A save into the discarded notebook object
    // would leave this position empty.
    ASSERT_TRUE(StoredPage(1, 1));
    EXPECT_EQ(StoredPage(1, 1)->noteName, "after reload") << "saved into the notebook of the store";
}

TEST_F(NotepadManagerTest, ReboundNotebookThatIsGoneLeavesNoneCurrent) {
    LoadedBook();
    auto lost = manager->CreateBook("written, then removed from the file", 0);
    manager->AddBook(lost);
    manager->SelectBook(lost);
    // Writes a store that lacks the second notebook behind the manager's back. The manager still
    // holds both in memory and has the missing one current, so the reload looks for an id the file
    // no longer has.
    UserBookDatas onlyFirst;
    onlyFirst.AddBook(NotepadManager::userBookDatas->BookDatas()[0]);
    ASSERT_TRUE(onlyFirst.Save());

    manager->LoadData();
    EXPECT_FALSE(NotepadManager::currentBook);
    // Without a current notebook the save must report failure, and the next check shows that the
    // page was not put into the first notebook instead.
    EXPECT_FALSE(manager->SaveNote(manager->CreateNote(), "nowhere", Thumbnail(1)));
    EXPECT_EQ(NotepadManager::userBookDatas->BookDatas()[0]->userNotepadDatas.size(), 0u);
}

TEST_F(NotepadManagerTest, DeletingTheCurrentNotebookForgetsItAndItsPage) {
    auto first = LoadedBook();
    auto second = manager->CreateBook("second", 0);
    manager->AddBook(second);

    manager->SelectBook(second);
    auto page = Saved("in second", 0, 9);
    manager->SelectNote(page);
    // Deleting a notebook that is not current must leave the current notebook and page alone; the
    // deletion of `second` below takes the other path and clears both.
    manager->DeleteBook(first);
    EXPECT_EQ(NotepadManager::currentBook, second) << "another notebook stays current";
    EXPECT_EQ(NotepadManager::currentNote, page);

    manager->DeleteBook(second);
    EXPECT_FALSE(NotepadManager::currentBook);
    EXPECT_FALSE(NotepadManager::currentNote);
    EXPECT_FALSE(manager->SaveNote(page, "into a deleted notebook", nullptr));
    EXPECT_TRUE(NotepadManager::userBookDatas->BookDatas().empty());
    // The store is still written when its last notebook goes, with an empty list. Leaving the old
    // file would bring the notebook back at the next load.
    EXPECT_NE(StoreText()->find("\"BookDatas\":[]"), std::string::npos);
}

// --- saving pages --------------------------------------------------------------------------------

TEST_F(NotepadManagerTest, SavingStampsListsWritesAndAnnounces) {
    auto book = LoadedBook();
    std::vector<std::shared_ptr<BookData>> announced;
    UIMessage::OnSaveNote.Connect([&](std::shared_ptr<BookData> saved) { announced.push_back(saved); });

    auto page = manager->CreateNote();
    ASSERT_TRUE(manager->SaveNote(page, "Trip", Thumbnail(10)));
    EXPECT_EQ(page->noteName, "Trip");
    EXPECT_EQ(page->createTime, TimeUtil::ConvertDateTimeToInt(platform::Clock::Now()));
    ASSERT_TRUE(page->litimg);
    // Only the beginning of the name is checked, for page 0 of notebook 0; the remainder is left
    // open.
    EXPECT_TRUE(page->litimg->starts_with("0_0_")) << *page->litimg;
    EXPECT_EQ(announced, std::vector<std::shared_ptr<BookData>>{book});
    ASSERT_TRUE(StoredPage(0, 0));
    // The thumbnail's name has to be on the page before the store is written, or the stored page
    // could not find its picture.
    EXPECT_EQ(StoredPage(0, 0)->litimg, page->litimg);
    auto thumbnail = FileUtil::GetLocalTexture(*page->litimg);
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(thumbnail->GetPixel32(0, 0).r, 10);

    const std::string firstName = *page->litimg;
    platform::Clock::Set(platform::DateTime::Make(2026, 12, 27, 11, 0, 0));
    auto other = Saved("other", 0, 10);
    // A second save of a listed page updates it in place. The picture is written over under its
    // first name, so a file that held shade 10 now reads 200 and no stray thumbnail is left
    // behind.
    ASSERT_TRUE(manager->SaveNote(page, "Trip again", Thumbnail(200)));
    EXPECT_EQ(book->userNotepadDatas.size(), 2u) << "saved twice, listed once";
    EXPECT_EQ(*page->litimg, firstName) << "the thumbnail keeps its name";
    EXPECT_EQ(FileUtil::GetLocalTexture(firstName)->GetPixel32(0, 0).r, 200);
    EXPECT_EQ(NotepadManager::SortNotepadDataByDate(*book).front(), page);
    // `other` was saved with a null thumbnail, yet its name can be dereferenced: a save names the
    // thumbnail even when there is no picture to write.
    EXPECT_NE(*other->litimg, firstName);
}

TEST_F(NotepadManagerTest, ThumbnailNamesStayApartAcrossNotebooksAndStoredNamesAreKept) {
    auto first = LoadedBook();
    auto second = manager->CreateBook("second", 0);
    manager->AddBook(second);

    auto a = manager->CreateNote();
    manager->SaveNote(a, "a", Thumbnail(1));
    manager->SelectBook(second);
    auto b = manager->CreateNote();
    // Both are the first page of their notebook and so share an id. This makes a clash possible at
    // all; with different ids the check on the names would prove little.
    ASSERT_EQ(a->id, b->id);
    manager->SaveNote(b, "b", Thumbnail(2));
    EXPECT_NE(*a->litimg, *b->litimg);

    // After the move one notebook holds two pages with the same id. Saving `b` must reuse the name
    // it already carries, since a name worked out again from its new notebook and id could land on
    // the file of `a`.
    manager->MoveNote(b, first);
    EXPECT_EQ(first->userNotepadDatas.size(), 2u);
    manager->SelectBook(first);
    manager->SaveNote(b, "b moved", Thumbnail(3));
    EXPECT_EQ(FileUtil::GetLocalTexture(*a->litimg)->GetPixel32(0, 0).r, 1) << "a's thumbnail is untouched";

    // Puts in a page whose thumbnail name does not follow the pattern of new names. Saving must
    // keep "3" and overwrite that file, not rename the thumbnail.
    PutStore(R"({"BookDatas": [{"id": 0, "userNotepadDatas": [{"id": 3, "litimg": "3"}]}]})");
    manager->LoadData();
    manager->SelectBook(NotepadManager::userBookDatas->BookDatas()[0]);
    auto stored = NotepadManager::currentBook->userNotepadDatas[0];
    manager->SaveNote(stored, "old page", Thumbnail(4));
    EXPECT_EQ(stored->litimg, "3");
    EXPECT_EQ(FileUtil::GetLocalTexture("3")->GetPixel32(0, 0).r, 4);
}

TEST_F(NotepadManagerTest, PagesAndPicturesOutliveDeletionOfThePage) {
    auto book = LoadedBook();
    auto page = manager->CreateNote();
    manager->CreateImage(PhotoData{"", Thumbnail(7), nullptr}, 0, 0);
    manager->SaveNote(page, "with photo", Thumbnail(9));
    // Taken before the deletion, because the photo's file is looked up by this id afterwards.
    const std::string photo = page->imageDatas[0]->id;

    manager->DeleteNote(page);
    EXPECT_TRUE(book->userNotepadDatas.empty());
    EXPECT_FALSE(StoredPage(0, 0));
    // Deleting a page removes its entry from the notebook and the store but leaves its files.
    // Picture files can be shared, as two pages made from one template show, so removing one with
    // a page could empty the photo on another.
    EXPECT_TRUE(PictureExists(photo));
    EXPECT_TRUE(PictureExists(*page->litimg));
}

TEST_F(NotepadManagerTest, MovingAPageKeepsItsIdAndMovingItHomeWritesNothing) {
    auto first = LoadedBook();
    auto second = manager->CreateBook("second", 0);
    manager->AddBook(second);
    Saved("zero", 0, 8);
    auto page = Saved("one", 0, 9);
    ASSERT_EQ(page->id, 1);

    // With the file gone, any write would create it again, so its absence after a call proves that
    // the call saved nothing.
    std::filesystem::remove(StorePath());
    manager->MoveNote(page, first);
    EXPECT_FALSE(StoreText()) << "moving to its own notebook writes nothing";
    EXPECT_EQ(first->userNotepadDatas.size(), 2u);

    auto outside = std::make_shared<BookData>();
    manager->MoveNote(page, outside);
    EXPECT_TRUE(outside->userNotepadDatas.empty()) << "never into a notebook the store lacks";
    auto unsaved = manager->CreateNote();
    manager->MoveNote(unsaved, second);
    EXPECT_TRUE(second->userNotepadDatas.empty()) << "only a page of the open notebook moves";
    // Covers both refused moves above: neither a target outside the store nor a page that was
    // never saved leads to a write.
    EXPECT_FALSE(StoreText());

    manager->MoveNote(page, second);
    EXPECT_EQ(first->userNotepadDatas.size(), 1u);
    ASSERT_EQ(second->userNotepadDatas.size(), 1u);
    // The id stays 1 although the target was empty and a new page there would start at 0. Ids can
    // therefore repeat within a notebook after a move.
    EXPECT_EQ(second->userNotepadDatas[0]->id, 1);
    // The file removed earlier is back, so a real move writes the store by itself, without a
    // SaveBook from the caller.
    EXPECT_TRUE(StoredPage(1, 0));
}

// --- queries -------------------------------------------------------------------------------------

TEST_F(NotepadManagerTest, ListsAreNewestFirstAndSplitByKind) {
    auto book = LoadedBook();
    Saved("note 9h", 0, 9);
    Saved("draft 9h", 1, 9);
    Saved("note 12h", 0, 12);
    Saved("draft 8h", 1, 8);
    Saved("note 9h later", 0, 9);

    // Three pages share 9h and come out in the order they were saved, between the 12h page and the
    // 8h one. The sort has to be stable for this; otherwise equal times could change places from
    // one call to the next.
    EXPECT_EQ(Names(NotepadManager::SortNotepadDataByDate(*book)),
              (std::vector<std::string>{"note 12h", "note 9h", "draft 9h", "note 9h later", "draft 8h"}));
    // Type tag 0 makes a page a note and 1 a draft; both filtered lists keep the order of the full
    // one.
    EXPECT_EQ(Names(NotepadManager::GetUserNotepads(*book)),
              (std::vector<std::string>{"note 12h", "note 9h", "note 9h later"}));
    EXPECT_EQ(Names(NotepadManager::GetUserDrafts(*book)),
              (std::vector<std::string>{"draft 9h", "draft 8h"}));
    EXPECT_EQ(Names(NotepadManager::GetAllDraftNotepadData(*book)),
              Names(NotepadManager::GetUserDrafts(*book)));
    // The queries sort a copy. Reordering the notebook's own list would change what gets written
    // and the positions other code uses.
    EXPECT_EQ(Names(book->userNotepadDatas)[0], "note 9h") << "the notebook keeps its own order";
}

TEST_F(NotepadManagerTest, CurrentDraftListMakesTheFirstNotebookCurrent) {
    // Called before any store is loaded, so the query must cope with having no notebooks and
    // return an empty list.
    EXPECT_TRUE(manager->GetCurrentDraftList().empty()) << "no store";
    manager->LoadData();
    auto first = NotepadManager::userBookDatas->BookDatas()[0];
    // Further notebooks make the fallback meaningful: with a single one, choosing the first could
    // not be told from choosing the last.
    for (const char* name : {"b", "c"}) manager->AddBook(manager->CreateBook(name, 0));
    NotepadManager::currentBook = first;
    Saved("draft", 1, 9);
    NotepadManager::currentBook = nullptr;

    // This query has a side effect: with no notebook current it makes the first one current and
    // then lists its drafts.
    EXPECT_EQ(Names(manager->GetCurrentDraftList()), std::vector<std::string>{"draft"});
    EXPECT_EQ(NotepadManager::currentBook, first);
}

// --- notebooks -----------------------------------------------------------------------------------

TEST_F(NotepadManagerTest, NotebookChangesAndWhichOfThemReachTheFile) {
    auto book = LoadedBook();
    auto other = manager->CreateBook("other", 0);
    manager->AddBook(other);
    std::vector<std::shared_ptr<BookData>> settings;
    manager->onBookSettingChanged.Connect(
        [&](std::shared_ptr<BookData> changed) { settings.push_back(changed); });
    // Reads the file on each call and dereferences the result, so it needs a store on disk; adding
    // `other` above has written one.
    auto fileHas = [&](const std::string& fragment) {
        return StoreText()->find(fragment) != std::string::npos;
    };

    manager->ChangeBookName(book, "renamed");
    EXPECT_TRUE(fileHas("\"renamed\""));
    manager->CollectBook(8);
    // Collecting the same id again must not list it twice: the file shows [8], not [8,8].
    manager->CollectBook(8);
    EXPECT_TRUE(fileHas("\"Collects\":[8]"));
    manager->RemoveCollectBook(8);
    EXPECT_TRUE(fileHas("\"Collects\":[]")) << "an un-collect is written at once";

    // These four changes stay in memory. The file checks below still find the old default, no
    // colour and no new cover, until SaveBook writes them together.
    manager->SetDefault(other);
    manager->ChangeProprety(other, 1);
    manager->ChangeCover(other, 4);
    manager->AddCustomColor(platform::Color::FromBytes(10, 20, 30, 128));
    // The signal was raised once over all the calls so far, and for `other`. Renaming `book` did
    // not raise it, or `book` would stand first in this list.
    EXPECT_EQ(settings, std::vector<std::shared_ptr<BookData>>{other});
    EXPECT_TRUE(manager->IsDefaultBook(*other));
    EXPECT_FALSE(manager->IsDefaultBook(*book));
    EXPECT_EQ(NotepadManager::GetBookProprety(other->property), BookProprety::Private);
    // The opacity of 128 is dropped from the stored text, and the colour read back further down is
    // fully opaque, with 255.
    EXPECT_EQ(manager->customSelectColor, "10_20_30");
    EXPECT_TRUE(fileHas("\"DefualtBook\":0")) << "left for the caller to save";
    EXPECT_TRUE(fileHas("\"Colors\":[]"));
    EXPECT_FALSE(fileHas("\"cover\":4"));

    manager->SaveBook();
    EXPECT_TRUE(fileHas("\"DefualtBook\":1"));
    EXPECT_TRUE(fileHas("\"Colors\":[\"10_20_30\"]"));
    // Matches two neighbouring fields in one fragment, so it also depends on the order in which a
    // notebook's fields are written.
    EXPECT_TRUE(fileHas("\"cover\":4,\"property\":1"));
    auto colors = manager->GetCustomColor();
    ASSERT_EQ(colors.size(), 1u);
    EXPECT_EQ(colors[0], platform::Color::FromBytes(10, 20, 30, 255));
}

TEST_F(NotepadManagerTest, EditListTellsTheEditingPanelWhatIsChosen) {
    auto book = LoadedBook();
    auto a = Saved("a", 0, 9);
    auto b = Saved("b", 0, 10);
    std::vector<std::vector<std::string>> shown;
    // Names copies the list at the moment of the signal; keeping the list itself could show later
    // states in earlier entries.
    manager->onEditListChanged.Connect([&](const NoteList& list) { shown.push_back(Names(list)); });

    manager->AddEditNote(a);
    manager->AddEditNote(b);
    manager->RemoveEditNote(a);
    manager->RemoveEditNote(b);
    manager->AddEditNote(a);
    manager->CleanEditNote();
    // Each add, each remove and the clean gives one announcement with the full remaining list.
    // Removing the last page announces an empty list too, just as cleaning does.
    EXPECT_EQ(shown, (std::vector<std::vector<std::string>>{{"a"}, {"a", "b"}, {"b"}, {}, {"a"}, {}}));
    EXPECT_TRUE(manager->EditList().empty());
}

// --- templates and export ------------------------------------------------------------------------

TEST_F(NotepadManagerTest, TemplatePageTakesItsElementsAndStoresItsPicturesOnce) {
    auto book = LoadedBook();
    // With one page already there the new page should get id 1, which differs both from 0 and from
    // the template's own 99.
    Saved("existing", 0, 9);
    const std::string photo = "0123456789abcdef0123456789abcdef";
    // The template sets an id, a name and a page count of 2, none of which may reach the new page.
    // The background and the six element lists must be carried over.
    AddTemplate("Note_Trip", R"({"id": 99, "noteName": "template", "currentBg": 3, "pages": 2,
        "imageDatas": [{"id": ")" +
                                 photo + R"(", "position": {"x": 10, "y": -300}, "filterID": 1}],
        "textDatas": [{"id": "t1", "word": "Trip"}], "tagsDatas": [{"id": "s1", "imageID": 4}],
        "lineDatas": [{"id": "l1", "points": [{"x": 1, "y": 2}]}], "tapeDatas": [{"id": "p1"}],
        "penDatas": [{"id": "n1"}]})");
    AddTemplatePicture(photo, "template photo");
    ASSERT_TRUE(platform::AtomicFile::Write(GameConfig::ImageFilePath("t1"), std::string("unrelated")));

    auto page = manager->LoadTemplate("Note_Trip");
    ASSERT_TRUE(page);
    EXPECT_EQ(NotepadManager::currentNote, page);
    EXPECT_EQ(page->id, 1) << "a new page of the current notebook";
    EXPECT_FALSE(page->noteName);
    EXPECT_EQ(page->currentBg, 3);
    EXPECT_EQ(page->pages, 0);
    ASSERT_EQ(page->imageDatas.size(), 1u);
    EXPECT_EQ(page->imageDatas[0]->id, photo);
    EXPECT_EQ(page->imageDatas[0]->filterID, 1);
    EXPECT_EQ(page->textDatas[0]->word, "Trip");
    EXPECT_EQ(page->tagsDatas[0]->imageID, 4);
    EXPECT_EQ(page->lineDatas[0]->points.size(), 1u);
    EXPECT_EQ(page->tapeDatas.size(), 1u);
    EXPECT_EQ(page->penDatas.size(), 1u);
    // Loading copies the template's picture into the local image folder under the photo's id,
    // where the page's photo is then looked up.
    EXPECT_EQ(Picture(photo), "template photo");
    EXPECT_TRUE(log.Contains(photo + " is loading"));
    EXPECT_FALSE(manager->HasUndo()) << "a template page has no history yet";
    EXPECT_FALSE(manager->CanSave());
    // The page is current but not yet listed in the notebook; it joins when it is saved, so a
    // template that is opened and left adds nothing.
    EXPECT_FALSE(book->Holds(page));

    AddTemplatePicture(photo, "changed asset");
    auto again = manager->LoadTemplate("Note_Trip");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->imageDatas[0]->id, photo) << "both pages share the picture file";
    // An existing picture file is not overwritten. The first page uses the same file, so taking
    // the changed asset would alter that page as well.
    EXPECT_EQ(Picture(photo), "template photo") << "the first copy stays";
}

TEST_F(NotepadManagerTest, MissingOrBrokenTemplateOpensNothing) {
    LoadedBook();
    auto before = manager->CreateNote();
    // Valid JSON with a number where the photo's id must be a string; the next template is not
    // JSON at all. Both kinds of failure must end like a missing template, with null and the
    // current page unchanged.
    AddTemplate("Note_Broken", R"({"imageDatas": [{"id": 5}]})");
    AddTemplate("Note_NotJson", "{{");
    for (const char* name : {"Note_Missing", "Note_Broken", "Note_NotJson"}) {
        EXPECT_FALSE(manager->LoadTemplate(name)) << name;
        EXPECT_EQ(NotepadManager::currentNote, before) << name;
    }
    EXPECT_TRUE(log.Contains("template Note_Missing not loaded "));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Note_Broken"));

    const std::string photo = "fedcba9876543210fedcba9876543210";
    // The picture asset is not registered. Unlike a broken template this does not stop the load:
    // the page keeps its photo entry and no file is made for it.
    AddTemplate("Note_NoPicture", R"({"imageDatas": [{"id": ")" + photo + R"("}]})");
    auto page = manager->LoadTemplate("Note_NoPicture");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->imageDatas.size(), 1u) << "the photo stays; it shows empty";
    EXPECT_FALSE(PictureExists(photo));
}

TEST_F(NotepadManagerTest, ExportWritesPageThumbnailAndPhotosUnderTheTemplateName) {
    LoadedBook();
    auto page = manager->CreateNote();
    auto photo = manager->CreateImage(PhotoData{"", Thumbnail(50), nullptr}, 0, 0);
    ASSERT_TRUE(photo);
    // A value other than the default, so that finding 3 in the exported file shows the page was
    // really written.
    page->currentBg = 3;

    ASSERT_TRUE(manager->UploadNote(page, "Note_Cafe", Thumbnail(60)));
    const std::string folder = GameConfig::UploadTemplatePath() + "/Note_Cafe/";
    UserNotepadData written;
    ASSERT_TRUE(StoreJson::Read(*platform::AtomicFile::Read(folder + "Note_Cafe.json"), written));
    EXPECT_EQ(written.currentBg, 3);
    ASSERT_EQ(written.imageDatas.size(), 1u);
    EXPECT_EQ(written.imageDatas[0]->id, photo->id);
    EXPECT_EQ(platform::ImageCodec::LoadFile(folder + "Note_Cafe.png")->GetPixel32(0, 0).r, 60);
    // The photo is exported byte for byte from its local file, not encoded again, under its id
    // with a .bytes ending.
    EXPECT_EQ(platform::AtomicFile::Read(folder + photo->id + ".bytes"), Picture(photo->id));

    // An empty name falls back to "temp" for both the folder and the files, and a null thumbnail
    // skips the PNG without failing the export.
    ASSERT_TRUE(manager->UploadNote(page, "", nullptr));
    const std::string temp = GameConfig::UploadTemplatePath() + "/temp/";
    EXPECT_TRUE(std::filesystem::exists(temp + "temp.json"));
    EXPECT_FALSE(std::filesystem::exists(temp + "temp.png"));
    EXPECT_TRUE(std::filesystem::exists(temp + photo->id + ".bytes"));
}

// --- elements ------------------------------------------------------------------------------------

TEST_F(NotepadManagerTest, ElementsArePlacedAtTheCentreOfTheView) {
    LoadedBook();
    auto page = manager->CreateNote();
    EXPECT_EQ(manager->CenterPosition(), NotepadManager::InitalY) << "no editor open";
    FakeEditor* editor = OpenEditor(400);
    // The centre is the initial height minus the scroll. With 400 this gives -1085, so the initial
    // height is -685; scrolling down moves new elements further down the page.
    EXPECT_EQ(manager->CenterPosition(), -1085);

    auto first = manager->CreateImage(PhotoData{"", Thumbnail(1), nullptr, 2, true}, 0, 0);
    // The last two arguments are an offset from the centre, which puts this photo at (50, -1135).
    auto second = manager->CreateImage(PhotoData{"", Thumbnail(2), nullptr}, 50, -50);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->position, (Vector2Array{0, -1085}));
    EXPECT_EQ(second->position.x - first->position.x, 50);
    EXPECT_EQ(second->position.y - first->position.y, -50);
    EXPECT_EQ(first->filterID, 2);
    EXPECT_TRUE(first->mirror);
    EXPECT_EQ(page->imageDatas, (std::vector<std::shared_ptr<NotepadImageData>>{first, second}));
    EXPECT_EQ(FileUtil::GetLocalTexture(second->id)->GetPixel32(1, 1).r, 2);

    auto text = manager->CreateText("hello", 40);
    EXPECT_EQ(text->position, (Vector2Array{0, -1085}));
    EXPECT_EQ(text->fontSize, 40);
    EXPECT_EQ(text->format, 0);
    EXPECT_EQ(text->alpha, 1);
    EXPECT_EQ(text->color, "0_0_0_255");
    EXPECT_EQ(text->word, "hello");
    // Photos and stickers join the page when they are created, but a text does not; it needs the
    // separate AddText, so a text that is given up leaves no trace.
    EXPECT_TRUE(page->textDatas.empty()) << "a text joins the page when the input panel adds it";
    manager->AddText(text);

    DataTagItem row;
    row.id = 6;
    auto sticker = manager->CreateTags(row);
    EXPECT_EQ(sticker->position, (Vector2Array{0, -1085}));
    EXPECT_EQ(sticker->imageID, 6);
    EXPECT_EQ(page->tagsDatas, std::vector<std::shared_ptr<NotepadTagsData>>{sticker});

    // The editor stays bound while inactive, so the manager must check that it is active and not
    // just that it exists; otherwise the old scroll of 400 would still count.
    editor->node()->SetActive(false);
    EXPECT_EQ(manager->CenterPosition(), NotepadManager::InitalY) << "a closed editor is not asked";
    // A photo needs both a texture and a current page; the two refusals are tested one at a time.
    EXPECT_FALSE(manager->CreateImage(PhotoData{"", nullptr, nullptr}, 0, 0));
    NotepadManager::currentNote = nullptr;
    EXPECT_FALSE(manager->CreateImage(PhotoData{"", Thumbnail(1), nullptr}, 0, 0));
}

TEST_F(NotepadManagerTest, StrokeFactoriesGiveEachKindItsStyle) {
    LoadedBook();
    manager->CreateNote();
    FakeEditor* editor = OpenEditor(100);
    const float centre = NotepadManager::InitalY - 100;
    const DataLineItem& lineRow = *ConfigManager::dataLineItems.Get(11);
    const DataTapeItem& tapeRow = *ConfigManager::dataTapeItems.Get(21);
    const DataPenItem& penRow = *ConfigManager::dataPenItems.Get(31);

    struct Case {
        const char* name;
        std::function<std::shared_ptr<NotepadLineDataBase>()> make;
        float size;
        int style;
        const char* color;
        NotepadDataLineEnum kind;
    };
    // Only row 11 exists among the lines, so the case with id 12 shows that a line can be styled
    // from a bare id: it takes the id as its style with size 80 and white, where the row gives 85
    // and 72_72_72.
    const std::vector<Case> styled = {
        {"line from a row", [&] { return manager->CreateLine(&lineRow); }, 85, 11, "72_72_72",
         NotepadDataLineEnum::Line},
        {"line from an id", [&] { return manager->CreateLine(12); }, 80, 12, "255_255_255",
         NotepadDataLineEnum::Line},
        {"tape", [&] { return manager->CreateTape(&tapeRow); }, 80, 21, "255_255_255",
         NotepadDataLineEnum::Tape},
        {"pen", [&] { return manager->CreatePen(&penRow); }, 80, 31, "255_255_255", NotepadDataLineEnum::Pen},
    };
    for (const auto& c : styled) {
        // The cases share one editor, so the record is emptied first; each factory must then
        // switch scrolling off exactly once, or drawing would move the page.
        editor->scrollCalls.clear();
        auto stroke = c.make();
        ASSERT_TRUE(stroke) << c.name;
        EXPECT_EQ(stroke->size, c.size) << c.name;
        EXPECT_EQ(stroke->style, c.style) << c.name;
        EXPECT_EQ(stroke->color, c.color) << c.name;
        EXPECT_EQ(stroke->alpha, 1) << c.name;
        EXPECT_EQ(stroke->kind, c.kind) << c.name;
        EXPECT_EQ(stroke->position, (Vector2Array{0, centre})) << c.name;
        EXPECT_TRUE(stroke->points.empty()) << c.name;
        EXPECT_EQ(editor->scrollCalls, std::vector<bool>{false}) << c.name << ": page scrolling stops";
    }
    EXPECT_TRUE(NotepadManager::currentNote->lineDatas.empty()) << "strokes join the page when committed";

    // Styles a row 11 line again, because the last styled one was id 12, and sets its opacity from
    // a percentage: 40 becomes 0.4. The next line follows this one, including the opacity.
    manager->SetLineAlpha(*manager->CreateLine(&lineRow), 40);
    auto line = manager->CreateLine(nullptr);
    auto tape = manager->CreateTape(nullptr);
    auto pen = manager->CreatePen(nullptr);
    ASSERT_TRUE(line && tape && pen);
    // A stroke made from null copies the last style but starts at the origin, unlike a styled one,
    // which starts at the centre of the view.
    EXPECT_EQ(line->position, (Vector2Array{0, 0}));
    EXPECT_EQ(line->style, 11);
    EXPECT_EQ(line->color, "72_72_72");
    EXPECT_FLOAT_EQ(line->alpha, 0.4f);
    EXPECT_EQ(line->size, 85);
    EXPECT_EQ(tape->style, 21);
    EXPECT_EQ(tape->color, "255_255_255");
    EXPECT_EQ(pen->style, 31);
    EXPECT_EQ(pen->size, 80);
    EXPECT_FALSE(pen->color) << "a following pen leaves its colour unset";
}

TEST_F(NotepadManagerTest, FollowingStrokeNeedsAStyledOne) {
    LoadedBook();
    manager->CreateNote();
    // Following needs a remembered stroke of the same kind. The manager must start this test with
    // none, so each factory returns null, and the missing line is logged as an error.
    EXPECT_FALSE(manager->CreateLine(nullptr));
    EXPECT_FALSE(manager->CreateTape(nullptr));
    EXPECT_FALSE(manager->CreatePen(nullptr));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no brush line has been styled yet"));
}

TEST_F(NotepadManagerTest, RestylingTheNextStrokeLeavesCommittedStrokesAlone) {
    LoadedBook();
    manager->CreateNote();
    const DataLineItem& lineRow = *ConfigManager::dataLineItems.Get(11);
    const DataTapeItem& tapeRow = *ConfigManager::dataTapeItems.Get(21);
    const DataPenItem& penRow = *ConfigManager::dataPenItems.Get(31);

    auto line = manager->CreateLine(&lineRow);
    auto tape = manager->CreateTape(&tapeRow);
    auto pen = manager->CreatePen(&penRow);
    manager->AddLine(line);
    manager->AddTape(tape);
    manager->AddPen(pen);

    // Following strokes are separate objects. If one were the committed stroke itself, the setters
    // below would restyle what is already on the page.
    auto nextLine = manager->CreateLine(nullptr);
    auto nextTape = manager->CreateTape(nullptr);
    auto nextPen = manager->CreatePen(nullptr);
    manager->SetLineSize(*nextLine, 30);
    manager->SetLineColor(*nextLine, platform::Color::FromBytes(1, 2, 3));
    manager->SetTapeSize(*nextTape, 31);
    // Tape opacity is given in percent, so 50 is kept as 0.5, while the pen setter below takes the
    // fraction directly; passing 25 there would not mean a quarter.
    manager->SetTapeAlpha(*nextTape, 50);
    manager->SetTapeColor(*nextTape, platform::Color::FromBytes(4, 5, 6));
    manager->SetPenSize(*nextPen, 32);
    manager->SetPenAlpha(*nextPen, 0.25f);

    EXPECT_EQ(line->size, 85);
    EXPECT_EQ(line->color, "72_72_72");
    EXPECT_EQ(tape->size, 80);
    EXPECT_EQ(tape->alpha, 1);
    EXPECT_EQ(pen->size, 80);
    EXPECT_EQ(pen->alpha, 1);

    EXPECT_EQ(nextLine->size, 30);
    EXPECT_EQ(nextTape->alpha, 0.5f);
    EXPECT_EQ(nextPen->alpha, 0.25f) << "a pen's opacity is taken as it is";
    // The setters change the stroke they are given and also the style remembered for the next one,
    // which is how the third line gets 30 and 1_2_3 without being styled itself.
    auto third = manager->CreateLine(nullptr);
    EXPECT_EQ(third->size, 30);
    EXPECT_EQ(third->color, "1_2_3");
    auto thirdTape = manager->CreateTape(nullptr);
    EXPECT_EQ(thirdTape->size, 31);
    EXPECT_EQ(thirdTape->alpha, 0.5f);
    EXPECT_EQ(thirdTape->color, "4_5_6");
    auto thirdPen = manager->CreatePen(nullptr);
    EXPECT_EQ(thirdPen->size, 32);
    EXPECT_EQ(thirdPen->alpha, 0.25f);
}

TEST_F(NotepadManagerTest, StrokeCopiesTakeStyleAndSizeOnly) {
    NotepadTapeData tape;
    tape.points = {{1, 1}, {2, 2}};
    tape.position = {5, 5};
    tape.width = 120;
    tape.height = 40;
    tape.color = "9_9_9";
    tape.style = 21;
    tape.alpha = 0.5f;
    tape.size = 44;
    auto copy = NotepadManager::DeepCopyTapeData(tape);
    // The copy needs its own id, and it drops the points and the position, because it is a fresh
    // stroke in the same style and not a duplicate of the drawn one.
    EXPECT_NE(copy->id, tape.id);
    EXPECT_TRUE(copy->points.empty());
    EXPECT_EQ(copy->position, (Vector2Array{0, 0}));
    EXPECT_EQ(copy->width, 120);
    EXPECT_EQ(copy->height, 40);
    EXPECT_EQ(copy->color, "9_9_9");
    EXPECT_EQ(copy->style, 21);
    EXPECT_EQ(copy->alpha, 0.5f);
    EXPECT_EQ(copy->size, 44);
    EXPECT_EQ(copy->kind, NotepadDataLineEnum::Tape);
    // The kind must be right even when everything else is left at its default.
    EXPECT_EQ(NotepadManager::DeepCopyPenData(NotepadPenData{})->kind, NotepadDataLineEnum::Pen);
    EXPECT_EQ(NotepadManager::DeepCopyLineData(NotepadLineData{})->kind, NotepadDataLineEnum::Line);
}

TEST_F(NotepadManagerTest, TextChangesRefreshTheOpenEditor) {
    LoadedBook();
    manager->CreateNote();
    FakeEditor* editor = OpenEditor();
    auto text = manager->CreateText("a", 30);
    manager->SetTextFont(text, "Font_Round");
    manager->SetTextSize(text, 52);
    manager->SetTextFromat(text, 2);
    NotepadManager::SetTextAlpha(*text, 35);
    NotepadManager::SetTextColorRgb(*text, platform::Color::FromBytes(9, 8, 7, 0));
    NotepadManager::SetTextWord(*text, "b");
    // Font, size and format each refresh the editor once. The static setters for opacity, colour
    // and word do not, so their callers must refresh the view themselves.
    EXPECT_EQ(editor->updatedTexts, (std::vector<std::string>{text->id, text->id, text->id}));
    EXPECT_EQ(text->font, "Font_Round");
    EXPECT_EQ(text->fontSize, 52);
    EXPECT_EQ(text->format, 2);
    EXPECT_FLOAT_EQ(text->alpha, 0.35f);
    // The colour is stored without its opacity; the 0 passed here is dropped and does not disturb
    // the 0.35 set before.
    EXPECT_EQ(text->color, "9_8_7");
    EXPECT_EQ(text->word, "b");
}

TEST_F(NotepadManagerTest, BackgroundsAndHalfPagesChangeOnlyThePage) {
    LoadedBook();
    auto page = manager->CreateNote();
    manager->SetBackgroud(3);
    manager->AddPage();
    manager->AddPage();
    manager->DeletePage();
    EXPECT_EQ(page->currentBg, 3);
    // Two added and one deleted from a start of 0 leave 1. Neither this nor the background enters
    // the undo history, as the next check shows.
    EXPECT_EQ(page->pages, 1);
    EXPECT_FALSE(manager->HasUndo());
    // Null has two causes here: id 99 has no configuration row, while id 3 has one whose sprite
    // cannot be found, and that case logs an error.
    EXPECT_FALSE(NotepadManager::GetBackgroudByID(99));
    EXPECT_FALSE(NotepadManager::GetBackgroudByID(3)) << "the row is known but the sprite is not loaded";
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "can not find sprite "));
}

TEST_F(NotepadManagerTest, PhotoFromTheGalleryGoesToThePhotoEditor) {
    LoadedBook();
    auto page = manager->CreateNote();
    // Cleared so that the later check proves the call itself makes the given page current, before
    // the gallery has answered.
    NotepadManager::currentNote = nullptr;
    auto picture = platform::Texture2D::Create(5, 4);
    ASSERT_TRUE(platform::ImageCodec::WritePng(*picture, data.File("photo.png")));
    std::vector<std::shared_ptr<PhotoData>> photos;
    manager->onPhotoPicked.Connect([&](std::shared_ptr<PhotoData> photo) { photos.push_back(photo); });
    auto& gallery = *platform::Gallery::Get().scripted();
    // The answers are used in order, one per request: a real picture, then a cancel, then a path
    // made of blanks.
    gallery.Enqueue(data.File("photo.png"));
    gallery.EnqueueCancel();
    gallery.Enqueue("   ");

    manager->CreateImageFromGallery(page);
    EXPECT_EQ(NotepadManager::currentNote, page);
    Step(3);
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_EQ(photos[0]->path, data.File("photo.png"));
    EXPECT_EQ(photos[0]->texture->width(), 5);
    // Both fields hold the same texture object at first, so nothing has been altered yet when the
    // photo editor opens.
    EXPECT_EQ(photos[0]->originalTexture, photos[0]->texture);

    for (int pick = 0; pick < 2; ++pick) {
        // Passing null keeps the current page instead of clearing it, which the last check
        // confirms after both empty picks.
        manager->CreateImageFromGallery(nullptr);
        Step(3);
    }
    EXPECT_EQ(photos.size(), 1u) << "a cancelled or blank pick opens nothing";
    EXPECT_EQ(NotepadManager::currentNote, page);
}
