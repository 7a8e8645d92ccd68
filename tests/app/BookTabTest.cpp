/*
 * Presses the notebook tab on the shipped tab bar and checks which panels stand afterwards. SetUp
 * completes the account tour before it shows the bar; both tests then reach the shelf through
 * BookClick. One leaves the notebook's own tour open to see it appear once, the other completes it
 * first so that the settings tour is the one that shows.
 */
#include <gtest/gtest.h>

#include "app/FunctionButtonPanel.h"
#include "framework/TutorialManager.h"
#include "journal/BookMainPanel.h"
#include "journal/BookSettingPanel.h"
#include "journal/NotebookFixture.h"
#include "platform/core/Node.h"

using namespace platform;

namespace {

using TutorialType = TutorialManager::TutorialType;

// The notebook tab over the shipped shelf, with the tab bar first on the yard.
class BookTabTest : public journal_test::NotebookFixture {
protected:
    void SetUp() override {
        NotebookFixture::SetUp();
        for (const char* name : {"FunctionButtonPanel", "TutorialNotePanel", "TutorialNoteSetupPanel"})
            AddShippedPrefab(name);
        // Has to precede ShowPanel: a bar shown with this tour still open selects the account book
        // instead of the yard.
        TutorialManager::TutorialComplete(TutorialType::Account);
        bar = UIManager::ShowPanel<FunctionButtonPanel>();
        Step();
    }
    bool Shown(const char* panel) { return manager->GetSubPanel(panel, true) != nullptr; }

    FunctionButtonPanel* bar{nullptr};
};

TEST_F(BookTabTest, TheTabShowsTheShelfWithItsTourAndReopensTheKeptShelf) {
    bar->BookClick();
    Step(2);
    auto* shelf = UIManager::GetUIPanel<BookMainPanel>(true);
    ASSERT_NE(shelf, nullptr);
    EXPECT_EQ(bar->bookMainPanel.get(), shelf);
    EXPECT_EQ(bar->selectedIndex, FunctionButtonPanel::Book);
    EXPECT_TRUE(Shown("TutorialNotePanel"));
    manager->CloseSubPanel("TutorialNotePanel");

    // Leaving the tab hides the shelf but keeps it, so the pointer stays valid for the comparison
    // after the return.
    bar->YardClick();
    Step(2);
    EXPECT_FALSE(shelf->node()->activeInHierarchy());
    bar->BookClick();
    Step(2);
    EXPECT_EQ(UIManager::GetUIPanel<BookMainPanel>(true), shelf);
    EXPECT_FALSE(Shown("TutorialNotePanel")) << "a finished tour stays closed";
}

TEST_F(BookTabTest, ANotebooksSettingsOpenTheirTourTheFirstTime) {
    TutorialManager::TutorialComplete(TutorialType::Note);
    bar->BookClick();
    Step(2);
    UIManager::GetUIPanel<BookMainPanel>(true)->CreateBook();
    Step(2);
    ASSERT_TRUE(Shown("BookSettingPanel"));
    EXPECT_TRUE(Shown("TutorialNoteSetupPanel"));
}

}  // namespace
