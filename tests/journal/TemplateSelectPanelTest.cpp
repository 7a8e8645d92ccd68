/*
 * Checks the template picker: which rows and tabs it shows, and what a tap on a row, a star or a
 * trash button does to the editor, the notebook and its file. SetUp opens the panel, and the tests
 * then switch tabs with UpdateTemplate or by tapping and read the pooled rows. The same row type
 * serves templates and drafts, told apart by which record the row holds. Once a row or the blank
 * entry has been chosen, further choices are ignored for a while, so tests call WaitChoice between
 * two of them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PickerFixture.h"
#include "data/DataNote.h"
#include "data/FileUtil.h"
#include "framework/TimeUtil.h"
#include "framework/UIMessage.h"
#include "journal/KindItem.h"
#include "journal/TemplateItem.h"
#include "journal/TemplateSelectPanel.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace {

using journal_test::PickerFixture;

class TemplateSelectPanelTest : public PickerFixture {
protected:
    void SetUp() override {
        PickerFixture::SetUp();
        // The panel is opened once here, so its kind tabs are built from the templates owned at
        // this moment. Anything a test unlocks later comes after that first listing.
        panel = UIManager::ShowPanel<TemplateSelectPanel>();
        ASSERT_NE(panel, nullptr);
        Step(2);
    }

    platform::Node* Find(const std::string& path) const { return panel->node()->Find(path); }
    TemplateItem* Row(int i) const {
        // The row is found by its place in the list and not by its content. It is null when no
        // such row was ever made, and a row that is switched off can still be returned.
        platform::Node* node = Find("List/Content/Item" + std::to_string(i));
        return node ? node->GetComponent<TemplateItem>() : nullptr;
    }
    // The template ids of the rows shown, in order.
    std::vector<int> ShownTemplates() const {
        // Rows are reused between tabs, so one that is switched off may still hold an old record.
        // Only active rows with a template count.
        std::vector<int> ids;
        for (const auto& row : panel->itemList) {
            if (row && row->node()->activeSelf() && row->dataNote) ids.push_back(row->dataNote->id);
        }
        return ids;
    }
    std::vector<std::string> ShownDrafts() const {
        // Same filter as for the templates, but on the draft record. A draft without a name is
        // listed as an empty string, so it still counts as a row.
        std::vector<std::string> names;
        for (const auto& row : panel->itemList) {
            if (row && row->node()->activeSelf() && row->draftData)
                names.push_back(row->draftData->noteName.value_or(""));
        }
        return names;
    }
    std::shared_ptr<UserNotepadData> AddDraft(const std::string& name, int64_t time, bool thumbnail) {
        auto page = std::make_shared<UserNotepadData>();
        // The notebook's size serves as the id, giving 0 for the first draft and 1 for the second.
        // The ids stay distinct only as long as no page is removed between two calls.
        page->id = static_cast<int>(NotepadManager::currentBook->userNotepadDatas.size());
        page->noteName = name;
        page->createTime = time;
        page->typeTag = UserNotepadData::TYPE_DRAFT;
        if (thumbnail) {
            page->litimg = name + "_thumb";
            auto picture = platform::Texture2D::Create(8, 8);
            // The picture must be on disk under the name held by the record, since a row has only
            // that name to load it by.
            EXPECT_TRUE(FileUtil::SaveLocalPng(*page->litimg, picture));
        }
        NotepadManager::currentBook->AddNotepad(page);
        // Writes the draft to the file as well, so tests that load the store again still find it.
        notes->SaveBook();
        return page;
    }
    bool Marked(const platform::Ref<KindItem>& cell) const { return cell->selected->activeSelf(); }

    TemplateSelectPanel* panel{nullptr};
};

// Templates 4 and 1 are collected in that order, yet the tab lists 1 before 4. Every case also
// checks that the chosen tab is marked and the others are not.
TEST_F(TemplateSelectPanelTest, EachTabListsTheOwnedTemplatesInItsOrderAndMarksItself) {
    notes->CollectBook(4);
    notes->CollectBook(1);
    // The last three cases list nothing. A listing that finds no template logs the draft line even
    // when the kind is not the draft tab, and an empty kind marks the recommend tab without
    // listing its templates.
    struct Case {
        const char* kind;
        std::vector<int> shown;
        const char* line;
    } cases[] = {
        {"recommend", {2, 3, 1}, "---- Show Template"},  // 9 first; the equal 5s keep acquisition order
        {"collect", {1, 4}, "---- Show Template"},       // acquisition order, not the order collected
        {"notepad_kind_daily", {3, 1}, "---- Show Template"},
        {"notepad_kind_festival", {4}, "---- Show Template"},
        {"notepad_kind_new", {}, "---- Show Draft"},  // a kind of a template not owned
        {"draft", {}, "---- Show Draft"},
        {"", {}, "---- Show Draft"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Without clearing, a line logged for an earlier tab would satisfy the check for this one.
        log.Clear();
        panel->UpdateTemplate(c.kind);
        EXPECT_EQ(ShownTemplates(), c.shown);
        EXPECT_TRUE(ShownDrafts().empty());
        EXPECT_TRUE(log.Contains(c.line));
        std::string kind = c.kind;
        EXPECT_EQ(Marked(panel->recommendKind), kind == "recommend" || kind.empty());
        EXPECT_EQ(Marked(panel->collectKind), kind == "collect");
        EXPECT_EQ(Marked(panel->draftKind), kind == "draft");
        for (const auto& cell : panel->kindTemplates)
            EXPECT_EQ(Marked(cell), cell->kind == kind) << cell->kind;
    }
}

// The three kinds come from the templates owned when the panel first listed them. The tabs are not
// rebuilt when the panel is closed and shown again, although the list of kinds does grow.
TEST_F(TemplateSelectPanelTest, KindTabsComeFromTheFirstListingOfTheRun) {
    ASSERT_EQ(panel->kindTemplates.size(), 3u);
    const char* kinds[] = {"notepad_kind_daily", "notepad_kind_travel", "notepad_kind_festival"};
    for (int i = 0; i < 3; ++i) {
        KindItem* cell = panel->kindTemplates[i].get();
        EXPECT_EQ(cell->node()->name(), "Kind" + std::to_string(i));
        EXPECT_TRUE(cell->node()->activeSelf());
        EXPECT_EQ(cell->kind, kinds[i]);
        EXPECT_EQ(cell->txtTittle->text(), Lang::Tran(kinds[i]));
        EXPECT_EQ(cell->node()->rectTransform().localScale().x, 1.0f);
    }
    // The fixed tabs keep the titles their template gives them.
    EXPECT_EQ(panel->collectKind->txtTittle->text(), Lang::Tran("notepad_tab_collect"));
    EXPECT_EQ(panel->recommendKind->txtTittle->text(), Lang::Tran("notepad_tab_recommend"));
    EXPECT_EQ(panel->draftKind->txtTittle->text(), Lang::Tran("notepad_tab_draft"));

    // The second kind tab is travel, and template 2 is the only owned template of that kind.
    Tap(Find("Tabs/Content/Kind1"));
    EXPECT_EQ(ShownTemplates(), (std::vector<int>{2}));
    EXPECT_TRUE(Marked(panel->kindTemplates[1]));
    EXPECT_FALSE(Marked(panel->recommendKind));

    // A kind first owned later is collected but gets no tab while the panel lives.
    UserInfoManager::Instance()->UnlockAllNoteItems();
    UIManager::ClosePanel<TemplateSelectPanel>();
    // Showing the panel again returns the same object, so its tabs are the ones built the first
    // time.
    ASSERT_EQ(UIManager::ShowPanel<TemplateSelectPanel>(), panel);
    Step(2);
    // Template 5 now comes second among the recommended ones, so the rows follow the new ownership
    // even though the tabs do not.
    EXPECT_EQ(ShownTemplates(), (std::vector<int>{2, 5, 3, 1}));
    ASSERT_TRUE(panel->kindList);
    EXPECT_EQ(panel->kindList->back(), "notepad_kind_new");
    EXPECT_EQ(panel->kindTemplates.size(), 3u);
    // Three fixed tabs and three kinds make six children, so no tab was added for the new kind.
    EXPECT_EQ(Find("Tabs/Content")->childCount(), 6);
}

// Creation times 5000 and 1000 put the newer draft first although it was added second. Deleting
// takes two steps: the trash button only asks, and nothing changes until the box is confirmed.
TEST_F(TemplateSelectPanelTest, DraftTabListsTheNotebooksDraftsNewestFirstAndDeletesAfterAsking) {
    auto older = AddDraft("older", 1000, false);
    auto newer = AddDraft("newer", 5000, true);
    Tap(panel->draftKind->node());
    EXPECT_TRUE(log.Contains("---- Show Draft"));
    ASSERT_EQ(ShownDrafts(), (std::vector<std::string>{"newer", "older"}));
    TemplateItem* row = Row(0);
    EXPECT_TRUE(row->nodeDraft->activeSelf());
    EXPECT_FALSE(row->nodeTemp->activeSelf());
    EXPECT_FALSE(row->star->node()->activeSelf());
    EXPECT_FALSE(row->empty->node()->activeSelf());
    EXPECT_FALSE(row->IsCollected());
    EXPECT_TRUE(row->btnTrash->node()->activeSelf());
    EXPECT_EQ(row->noteName->text(), "newer");
    EXPECT_EQ(row->draftTime->text(), TimeUtil::ConverLongToString(5000));
    ASSERT_TRUE(row->iconDraft->texture());
    // The width of 8 is that of the picture AddDraft wrote, so the row shows the file from disk.
    EXPECT_EQ(row->iconDraft->texture()->width(), 8);
    EXPECT_FALSE(Row(1)->iconDraft->node()->activeSelf()) << "no thumbnail, no empty box";

    Tap(row->btnTrash);
    Step(30);
    auto* box = UIManager::GetUIPanel<MessageBox>(true);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->contextText->text(), Lang::Tran("alert_delete_draft"));
    EXPECT_EQ(box->confirmText->text(), Lang::Tran("btn_delete"));
    Tap(box->cancelButton);
    // Lets the box close fully, so the next tap on the trash button opens a fresh question.
    Step(30);
    EXPECT_TRUE(NotepadManager::currentBook->Holds(newer));
    EXPECT_TRUE(row->node()->activeSelf());

    Tap(row->btnTrash);
    Step(30);
    Tap(UIManager::GetUIPanel<MessageBox>(true)->confirmButton);
    Step(30);
    EXPECT_FALSE(NotepadManager::currentBook->Holds(newer));
    EXPECT_TRUE(NotepadManager::currentBook->Holds(older));
    EXPECT_FALSE(row->node()->activeSelf());
    // The thumbnail's name also contains this word, so the search proves that neither the page nor
    // its reference to the picture is left in the file.
    EXPECT_EQ(platform::AtomicFile::Read(GameConfig::BookDataPath())->find("newer"), std::string::npos);
}

// The language decides the file name: zh takes the plain name, while en and ja both take the one
// ending in _en. The two files differ in their background number, so the page shows which of them
// was really read.
TEST_F(TemplateSelectPanelTest, TemplateRowOpensTheFileOfTheCurrentLanguage) {
    AddTemplate("tpl_2", R"({"currentBg": 2})");
    AddTemplate("tpl_2_en", R"({"currentBg": 1})");
    struct Case {
        const char* lang;
        const char* file;
        int background;
    } cases[] = {{"zh", "tpl_2", 2}, {"en", "tpl_2_en", 1}, {"ja", "tpl_2_en", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        Lang::SetLangCode(c.lang);
        // Lists the rows again after the language change, before one is tapped.
        panel->UpdateTemplate("recommend");
        Step();
        Tap(Row(0)->node());
        TemplateEditorPanel* editor = ShownEditor();
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(editor->isNew);
        EXPECT_EQ(editor->templateName, c.file);
        EXPECT_EQ(editor->folder, "Template2");
        ASSERT_TRUE(NotepadManager::currentNote);
        EXPECT_EQ(NotepadManager::currentNote->currentBg, c.background);
        UIManager::ClosePanel<TemplateEditorPanel>();
        // The picker ignores taps for a while after a choice, so the next case has to wait before
        // it taps.
        WaitChoice();
    }
}

// The first row's file cannot be parsed and the second row's file does not exist. Both must leave
// the editor closed and no current page, and each leaves its own line in the log.
TEST_F(TemplateSelectPanelTest, MissingOrUnreadableTemplateOpensNothing) {
    AddTemplate("tpl_2", "{{");  // template 3's file is not there at all
    // The recommend tab is shown at the start, where row 0 is template 2 and row 1 is template 3.
    for (int row : {0, 1}) {
        SCOPED_TRACE(row);
        Tap(Row(row)->node());
        WaitChoice();
        EXPECT_EQ(ShownEditor(), nullptr);
        EXPECT_FALSE(NotepadManager::currentNote);
    }
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "tpl_2"));
    EXPECT_TRUE(log.Contains("template tpl_3 not loaded"));
}

// Once the editor is up it takes the taps itself; these are the taps that still reach the picker
// before that (its opening, a slow frame).
TEST_F(TemplateSelectPanelTest, TapsWhileAChoiceIsCarriedOutAreIgnored) {
    AddTemplate("tpl_2", "{}");
    AddTemplate("tpl_3", "{}");
    Tap(Row(0)->node());
    // Kept for comparison, since a second choice would replace the current page with another
    // object.
    auto opened = NotepadManager::currentNote;
    ASSERT_TRUE(opened);
    // The methods are called directly because the open editor would take real taps. The same row,
    // another row and the blank entry are all tried, and none may change the page or the template.
    Row(0)->OnSelect();
    Row(1)->OnSelect();
    panel->Create();
    EXPECT_EQ(NotepadManager::currentNote, opened);
    EXPECT_EQ(ShownEditor()->templateName, "tpl_2");

    WaitChoice();
    // After the wait the same call is accepted, so the block ends and does not last for the
    // panel's lifetime.
    Row(1)->OnSelect();
    EXPECT_NE(NotepadManager::currentNote, opened);
    EXPECT_EQ(ShownEditor()->templateName, "tpl_3");
    WaitChoice();
    panel->Create();
    auto blank = NotepadManager::currentNote;
    // Two calls in a row must yield one blank page. The second one is dropped, so the current page
    // stays the same object.
    panel->Create();
    EXPECT_EQ(NotepadManager::currentNote, blank);
}

// A draft row hands its own record to the editor, so the current page is the very object in the
// notebook. The blank entry makes a new page that the notebook does not hold yet.
TEST_F(TemplateSelectPanelTest, DraftRowAndBlankEntryOpenTheEditorOnAStoredOrANewPage) {
    auto draft = AddDraft("mine", 1000, false);
    panel->UpdateTemplate("draft");
    Step();
    Tap(Row(0)->node());
    TemplateEditorPanel* editor = ShownEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(NotepadManager::currentNote, draft);
    EXPECT_FALSE(editor->isNew);
    EXPECT_EQ(editor->templateName, "");
    EXPECT_EQ(editor->folder, "");
    EXPECT_TRUE(notes->HasUndo()) << "a stored page starts its history";

    WaitChoice();
    panel->Create();  // the editor now covers the blank-page entry
    EXPECT_TRUE(editor->isNew);
    EXPECT_EQ(editor->templateName, "");
    ASSERT_TRUE(NotepadManager::currentNote);
    EXPECT_NE(NotepadManager::currentNote, draft);
    EXPECT_FALSE(NotepadManager::currentBook->Holds(NotepadManager::currentNote));
}

// Loading the store again replaces every page object, so a row that kept its old record would
// point to a page outside the notebook. The test discards an edit, then saves and deletes through
// the row to show that it follows the new objects.
TEST_F(TemplateSelectPanelTest, DraftRowsUnderTheEditorFollowTheStoreReadAgainByADiscard) {
    AddDraft("mine", 1000, false);
    panel->UpdateTemplate("draft");
    Step();
    Tap(Row(0)->node());
    TemplateEditorPanel* editor = ShownEditor();
    ASSERT_NE(editor, nullptr);
    editor->OnClickCloseBtn();
    Tap(editor->closeNameButton);  // the draft question's close: the store is read again
    Step(2);
    ASSERT_EQ(ShownEditor(), nullptr);

    ASSERT_EQ(ShownDrafts(), std::vector<std::string>{"mine"});
    auto listed = Row(0)->draftData;
    EXPECT_TRUE(NotepadManager::currentBook->Holds(listed)) << "the row shows the store's own record";

    WaitChoice();
    Tap(Row(0)->node());  // reopened and saved, it stays one page
    ASSERT_NE(ShownEditor(), nullptr);
    EXPECT_EQ(NotepadManager::currentNote, listed);
    // Saving an object from outside the notebook could add a second page. The size of 1 below
    // shows that the row's record was the notebook's own.
    ASSERT_TRUE(notes->SaveNote(NotepadManager::currentNote, "mine", nullptr));
    EXPECT_EQ(NotepadManager::currentBook->userNotepadDatas.size(), 1u);
    UIManager::ClosePanel<TemplateEditorPanel>();
    Step(2);

    panel = UIManager::ShowPanel<TemplateSelectPanel>();
    panel->UpdateTemplate("draft");
    // Loads the store again while the draft tab is showing, this time without the editor on top.
    // The deletion must then hit the record that is in the notebook now.
    notes->LoadData();
    Step();
    Tap(Row(0)->btnTrash);
    Step(30);
    Tap(UIManager::GetUIPanel<MessageBox>(true)->confirmButton);
    Step(30);
    EXPECT_TRUE(ShownDrafts().empty());
    EXPECT_TRUE(NotepadManager::currentBook->userNotepadDatas.empty());
    EXPECT_EQ(platform::AtomicFile::Read(GameConfig::BookDataPath())->find("mine"), std::string::npos);
}

// Each change must show in the star, the list in memory, the file, the tip and the event.
// Repeating a change that has already been made must do nothing at all.
TEST_F(TemplateSelectPanelTest, StarsCollectAndUncollectOnceWithTipAndEvent) {
    TemplateItem* row = Row(0);  // template 2
    ASSERT_EQ(row->dataNote->id, 2);
    EXPECT_TRUE(row->empty->node()->activeSelf());
    EXPECT_FALSE(row->star->node()->activeSelf());

    Tap(row->empty);
    EXPECT_TRUE(row->IsCollected());
    EXPECT_TRUE(row->star->node()->activeSelf());
    EXPECT_FALSE(row->empty->node()->activeSelf());
    EXPECT_EQ(NotepadManager::userBookDatas->Collects(), (std::vector<int>{2}));
    // The search is on the raw text, so it depends on the file being written without spaces after
    // the colon.
    EXPECT_NE(platform::AtomicFile::Read(GameConfig::BookDataPath())->find("\"Collects\":[2]"),
              std::string::npos);
    EXPECT_EQ(Tip(), Lang::Tran("alert_collect_success"));
    ASSERT_EQ(Recorded("notetemp_collect"), 1);
    EXPECT_EQ(analytics->events.back().params, (AnalyticsDictionary{{"template", 2}}));

    UIManager::ClosePanel<MessageBox>();
    // The tip has to be gone before the next call, or the check for no box below could not tell an
    // old tip from a new one.
    Step(40);
    // Called directly, because the empty star is hidden once the template is collected and cannot
    // be tapped.
    row->Collect();
    EXPECT_EQ(Recorded("notetemp_collect"), 1) << "collecting a collected template does nothing";
    EXPECT_EQ(UIManager::GetUIPanel<MessageBox>(true), nullptr);
    panel->UpdateTemplate("collect");
    Step();
    EXPECT_EQ(ShownTemplates(), (std::vector<int>{2}));

    Tap(Row(0)->star);
    EXPECT_FALSE(Row(0)->IsCollected());
    EXPECT_TRUE(NotepadManager::userBookDatas->Collects().empty());
    EXPECT_NE(platform::AtomicFile::Read(GameConfig::BookDataPath())->find("\"Collects\":[]"),
              std::string::npos);
    EXPECT_EQ(Tip(), Lang::Tran("alert_collect_cancel"));
    UIManager::ClosePanel<MessageBox>();
    Step(40);
    // The opposite repeat: removing a template that is no longer collected must not show a tip
    // either.
    Row(0)->RemoveCollect();
    EXPECT_EQ(UIManager::GetUIPanel<MessageBox>(true), nullptr);
}

// The event is raised by hand, so the panel must close on the message alone, without the editor or
// a real save taking part.
TEST_F(TemplateSelectPanelTest, ClosesItselfWhenAPageIsSaved) {
    UIMessage::OnSaveNote.Raise(NotepadManager::currentBook);
    Step();
    EXPECT_EQ(UIManager::GetUIPanel<TemplateSelectPanel>(true), nullptr);
}

}  // namespace
