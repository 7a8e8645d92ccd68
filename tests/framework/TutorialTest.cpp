/*
 * Opens the tutorial tours through TutorialManager and checks what each leaves behind: the panel
 * on screen, the stored flag and the events sent. One table describes the tours; tests loop over
 * it or take a row by its index. The fixture registers the templates and an event sender that
 * appends to a shared list, which a test clears before each part it compares. A panel is fetched
 * by name after its tour is opened, then paged by direct calls or by taps. Frames are stepped
 * where input, scrolling or target following has to take effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "framework/MessageBox.h"
#include "framework/ScrollViewCenter.h"
#include "framework/TutorialItem.h"
#include "framework/TutorialManager.h"
#include "framework/TutorialPanel.h"
#include "framework/TutorialYardPanel.h"
#include "platform/services/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/PanelFixture.h"

using namespace platform;

namespace {

using TutorialType = TutorialManager::TutorialType;
using Event = std::tuple<std::string, int, bool>;

// One row of expectations for a tour. The flag's key and the event key are separate fields because
// they can differ: the template tour stores tutorial_note_template but sends tutorial_template.
struct Tour {
    TutorialType type;
    const char* panel;
    const char* preference;
    const char* analytics;
    int steps;
};

// The order of the rows matters: tests take row 0 for the account tour, 2 for the note editor and
// 5 for the yard. A row inserted before one of these shifts it, so those indexes must change too.
const Tour kTours[] = {
    {TutorialType::Account, "TutorialAccountPanel", "tutorial_account", "tutorial_account", 5},
    {TutorialType::Note, "TutorialNotePanel", "tutorial_note", "tutorial_note", 2},
    {TutorialType::NoteEditor, "TutorialNoteEditorPanel", "tutorial_note_editor", "tutorial_note_editor", 4},
    {TutorialType::NoteSetup, "TutorialNoteSetupPanel", "tutorial_note_setup", "tutorial_note_setup", 2},
    {TutorialType::NoteTemplate, "TutorialNoteTemplatePanel", "tutorial_note_template", "tutorial_template",
     3},
    {TutorialType::Yard, "TutorialYardPanel", "tutorial_yard", "tutorial_yard", 4},
    {TutorialType::PetFastPlay, "TutorialPetFastPlayPanel", "tutorial_pet_fast_play",
     "tutorial_pet_fast_play", 1},
};

// The seven shipped tour templates over the panel manager, with the "tutorial" events recorded.
class TutorialTest : public app::test::PanelFixture {
protected:
    void SetUp() override { Start(); }
    // A run over the data folder (a second call is the next run of the same install).
    void Start() {
        // The class name in front is needed: a plain SetUp() would call the override above, which
        // calls Start again and never returns.
        PanelFixture::SetUp();
        for (const Tour& tour : kTours) AddShippedPrefab(tour.panel);
        AddShippedPrefab("MessageBox");
        // The tuple keeps the order key, step, finish, the same as the expected lists, so whole
        // lists can be compared. Start does not empty the list, so events of an earlier run stay
        // until a test clears them.
        TutorialManager::SetEventSender([this](const std::string& key, int step, bool finish) {
            events.emplace_back(key, step, finish);
        });
    }

    // Null stands both for a panel that is not found and for one of another class, as the cast
    // fails quietly.
    TutorialPanel* Panel(const Tour& tour) {
        return dynamic_cast<TutorialPanel*>(manager->GetSubPanel(tour.panel, false));
    }
    // A missing panel counts as not shown. Looking at the whole hierarchy means a panel under a
    // hidden parent does not count as shown either.
    bool Shown(const Tour& tour) {
        TutorialPanel* panel = Panel(tour);
        return panel && panel->node()->activeInHierarchy();
    }
    // The fallback of -1 tells three states apart: -1 is a flag never written, 0 one that was
    // reset and 1 a complete tour.
    static int Stored(const Tour& tour) { return Preferences::Get().GetInt(tour.preference, -1); }
    // The press and the release each get a frame of their own, so the key is seen going down and
    // is not still held when the next press comes.
    void PressBack() {
        runtime->input().QueueKey(Key::Escape, true);
        Step();
        runtime->input().QueueKey(Key::Escape, false);
        Step();
    }

    std::vector<Event> events;
};

TEST_F(TutorialTest, EachTourShowsOnceSendsItsStepsAndIsCompleteWhenItCloses) {
    for (const Tour& tour : kTours) {
        SCOPED_TRACE(tour.panel);
        events.clear();
        EXPECT_FALSE(TutorialManager::CheckTutorialIsComplete(tour.type));
        TutorialManager::OpenTutorial(tour.type);
        TutorialPanel* panel = Panel(tour);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->node()->parent(), manager->TutorialRoot.get());
        EXPECT_EQ(panel->StepCount(), tour.steps);
        // Opening sends step 1, and each advance sends the number after the step it leaves. A tour
        // of two steps gives (1, false), (2, false), (3, true), so the finish carries the step
        // count plus one. The yard tour of four steps gives just (1, false) and (5, true).
        std::vector<Event> expected{{tour.analytics, 1, false}};
        // The yard tour tells only its opening and its finish; the others every step.
        bool everyStep = tour.type != TutorialType::Yard;
        for (int step = 1; step <= tour.steps; ++step) {
            EXPECT_TRUE(Shown(tour)) << "step " << step;
            // Checked before each advance, the last included, so the flag can only have been
            // written by the advance that closes the tour.
            EXPECT_EQ(Stored(tour), -1);
            panel->NextStep();
            if (everyStep || step == tour.steps)
                expected.emplace_back(tour.analytics, step + 1, step == tour.steps);
        }
        Step();
        EXPECT_FALSE(Shown(tour));
        EXPECT_EQ(events, expected);
        EXPECT_EQ(Stored(tour), 1);
        EXPECT_TRUE(TutorialManager::CheckTutorialIsComplete(tour.type));

        // Emptied first, so the empty list below shows that the refused opening sends nothing.
        events.clear();
        TutorialManager::OpenTutorial(tour.type);
        EXPECT_FALSE(Shown(tour)) << "a complete tour never opens again";
        EXPECT_TRUE(events.empty());
    }

    // After a reset each opens again from its first step, also in a new run that reads the flags.
    TutorialManager::ResetTutorials();
    Start();
    for (const Tour& tour : kTours) {
        SCOPED_TRACE(tour.panel);
        events.clear();
        // A reset writes 0 and does not remove the key, unlike a fresh install, which reads -1.
        // Both let the tour open.
        EXPECT_EQ(Stored(tour), 0);
        TutorialManager::OpenTutorial(tour.type);
        EXPECT_TRUE(Shown(tour));
        EXPECT_EQ(Panel(tour)->currentStep, 0);
        EXPECT_EQ(events, (std::vector<Event>{{tour.analytics, 1, false}}));
    }
}

// Each case starts with all tours complete, so one operation has to show both sides: its own tours
// go to 0 and the others keep their 1. For the yard case, Yard and PetFastPlay are cleared and the
// other five stay complete.
TEST_F(TutorialTest, ResetsAndSkipsTouchTheirOwnTours) {
    struct Case {
        const char* name;
        void (*operation)();
        std::vector<TutorialType> cleared;
    };
    const Case cases[] = {
        {"account", &TutorialManager::ClearAccoutTutorial, {TutorialType::Account}},
        {"notebooks",
         &TutorialManager::ClearNotepadTutorial,
         {TutorialType::Note, TutorialType::NoteEditor, TutorialType::NoteSetup, TutorialType::NoteTemplate}},
        {"yard", &TutorialManager::ClearYardTutorial, {TutorialType::Yard, TutorialType::PetFastPlay}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TutorialManager::SkipTutorials();
        for (const Tour& tour : kTours) EXPECT_EQ(Stored(tour), 1);
        c.operation();
        for (const Tour& tour : kTours) {
            bool cleared = std::find(c.cleared.begin(), c.cleared.end(), tour.type) != c.cleared.end();
            EXPECT_EQ(TutorialManager::CheckTutorialIsComplete(tour.type), !cleared) << tour.panel;
            EXPECT_EQ(Stored(tour), cleared ? 0 : 1) << tour.panel;
        }
    }
    // The cache reads the stored flag the first time it is asked.
    Preferences::Get().SetInt("tutorial_yard", 1);
    // The yard case ran last and got "not complete" for this tour. The answer is now true after a
    // direct write to the preferences, so a negative answer must not be kept.
    EXPECT_TRUE(TutorialManager::CheckTutorialIsComplete(TutorialType::Yard));
    // A type beyond the seven counts as complete and names nothing.
    auto beyond = static_cast<TutorialType>(7);
    EXPECT_TRUE(TutorialManager::CheckTutorialIsComplete(beyond));
    EXPECT_EQ(TutorialManager::PreferenceKey(beyond), "");
    // These two calls have no expectation of their own: they only have to return for a type that
    // has no panel and no key.
    TutorialManager::OpenTutorial(beyond);
    TutorialManager::TutorialComplete(beyond);
}

TEST_F(TutorialTest, TheStepButtonsPageTheGuideAndTheBackKeyAsksToQuitInstead) {
    const Tour& account = kTours[0];
    TutorialManager::OpenTutorial(account.type);
    TutorialPanel* panel = Panel(account);
    ASSERT_NE(panel, nullptr);
    Step();
    panel->PreStep();  // on the first step it stays there, refreshed
    EXPECT_EQ(panel->currentStep, 0);
    EXPECT_TRUE(panel->steps[0]->node()->activeSelf());
    // There is one guide node for the whole tour, and it is moved under the guide node of the
    // current step.
    EXPECT_EQ(panel->guide->parent(), panel->steps[0]->GuideNode());
    // Steps are counted from 0 but their texts from 1, so step 0 shows tutorial_account_1.
    EXPECT_EQ(panel->guideText->text(), Lang::Tran("tutorial_account_1"));

    Tap(panel->nextStepButton);
    EXPECT_EQ(panel->currentStep, 1);
    // Here a step left behind is hidden, unlike the pages of the yard tour, which all stay active.
    EXPECT_FALSE(panel->steps[0]->node()->activeSelf());
    EXPECT_TRUE(panel->steps[1]->node()->activeSelf());
    EXPECT_EQ(panel->guide->parent(), panel->steps[1]->GuideNode());
    EXPECT_EQ(panel->guideText->text(), Lang::Tran("tutorial_account_2"));
    panel->PreStep();
    EXPECT_EQ(panel->currentStep, 0);

    PressBack();
    EXPECT_TRUE(Shown(account)) << "the back key leaves a tour open";
    auto* box = UIManager::GetUIPanel<MessageBox>(true);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->titleText->text(), Lang::Tran("tip_notice"));
    // Neither paging nor the back key completes a tour; the flag is still unwritten.
    EXPECT_EQ(Stored(account), -1);

    // The tour is back on its first step, so the stored 1 below comes from skipping and not from
    // reaching the end.
    Tap(panel->closePanelButton);  // the guide's skip button
    EXPECT_FALSE(Shown(account));
    EXPECT_EQ(Stored(account), 1);
}

// One advance leaves the tour on the second of its four steps, so the flag can only come from
// disposing the manager, not from paging to the end.
TEST_F(TutorialTest, ARestartWhileATourIsOpenCompletesIt) {
    const Tour& editor = kTours[2];
    TutorialManager::OpenTutorial(editor.type);
    Panel(editor)->NextStep();
    manager->Dispose();
    EXPECT_EQ(Stored(editor), 1);
    EXPECT_TRUE(TutorialManager::CheckTutorialIsComplete(editor.type));
}

TEST_F(TutorialTest, AStepPointsAtItsTargetAndWithoutOneStillPagesAndCompletes) {
    // The account tour's second step points at the keypad's display; the first one's target is
    // not on this screen.
    Node* display =
        Node::New("Display", Node::New("Keypad", Node::New("ChargeMainPanel", manager->MainRoot.get())));
    display->rectTransform().SetAnchoredPosition({100, -300});
    display->rectTransform().SetSizeDelta({800, 120});
    const Tour& account = kTours[0];
    TutorialManager::OpenTutorial(account.type);
    TutorialPanel* panel = Panel(account);
    Step();
    // The panel built above has a Keypad but no KindView, so the first step's target is missing.
    // That is logged with the full path, and the tour carries on.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Canvas/Main/ChargeMainPanel/KindView'"));
    EXPECT_TRUE(panel->guide->activeSelf()) << "the bubble shows without an arrow";
    EXPECT_FALSE(panel->guideArrow->activeSelf());

    panel->NextStep();
    Step();
    EXPECT_TRUE(panel->guideArrow->activeSelf());
    // World rectangles are compared because the step and its target hang under different parents,
    // where their anchored positions would not mean the same place.
    Rect step = panel->steps[1]->rectTransform().WorldRect();
    Rect aim = display->rectTransform().WorldRect();
    EXPECT_NEAR(step.x, aim.x, 0.01f);
    EXPECT_NEAR(step.y, aim.y, 0.01f);
    EXPECT_NEAR(step.width, aim.width, 0.01f);
    EXPECT_NEAR(step.height, aim.height, 0.01f);
    // The step follows its target while the screen moves, and loses the arrow when it goes.
    display->rectTransform().SetAnchoredPosition({0, 0});
    // No paging happens here: a frame alone has to bring the step back over its moved target.
    Step();
    EXPECT_NEAR(panel->steps[1]->rectTransform().WorldRect().center().x,
                display->rectTransform().WorldRect().center().x, 0.01f);
    // The target still exists but is inactive, and that is enough to drop the arrow.
    display->SetActive(false);
    Step();
    EXPECT_FALSE(panel->guideArrow->activeSelf());

    // The tour stands on index 1 of 5 steps, so four advances are left: three reach index 4 and
    // the fourth closes it.
    for (int i = 1; i < account.steps; ++i) panel->NextStep();
    EXPECT_FALSE(Shown(account));
    EXPECT_EQ(Stored(account), 1);
}

TEST_F(TutorialTest, TheYardTourPagesItsCarouselWithButtonsAndDots) {
    const Tour& yard = kTours[5];
    TutorialManager::OpenTutorial(yard.type);
    auto* panel = dynamic_cast<TutorialYardPanel*>(Panel(yard));
    ASSERT_NE(panel, nullptr);
    ScrollViewCenter* carousel = panel->scrollCenter.get();
    ASSERT_NE(carousel, nullptr);
    std::vector<int> told;
    carousel->action = [&told](int index) { told.push_back(index); };
    for (int page = 0; page < yard.steps; ++page) {
        SCOPED_TRACE(page);
        // Forty frames give the carousel time to settle, so the centred child can be compared with
        // the page.
        Step(40);
        EXPECT_EQ(panel->currentStep, page);
        EXPECT_EQ(carousel->curCenterChildIndex(), page);
        // The first page has no previous button, and on the last one the close button takes the
        // place of the next button. With four pages that switch happens at page 3.
        EXPECT_EQ(panel->preButton->activeSelf(), page != 0);
        EXPECT_EQ(panel->nextButton->activeSelf(), page != yard.steps - 1);
        EXPECT_EQ(panel->closeButton->activeSelf(), page == yard.steps - 1);
        for (int dot = 0; dot < yard.steps; ++dot)
            EXPECT_EQ(panel->footerPoints[static_cast<size_t>(dot)]->sprite(),
                      dot == page ? panel->enableSprite : panel->normalSprite);
        for (auto& step : panel->steps) EXPECT_TRUE(step->node()->activeSelf()) << "every page stays shown";
        EXPECT_EQ(panel->guide->parent(), panel->steps[static_cast<size_t>(page)]->GuideNode());
        // The last page has no next button to tap, so the loop ends there with the close button
        // showing.
        if (page + 1 < yard.steps) Tap(panel->nextButton.get());
    }
    Tap(panel->preButton.get());
    EXPECT_EQ(panel->currentStep, yard.steps - 2);
    // The previous tap went from page 3 to page 2, where there is no close button. This one
    // returns to page 3 so that closing is possible.
    Tap(panel->nextButton.get());
    Tap(panel->closeButton.get());
    EXPECT_FALSE(Shown(yard));
    EXPECT_EQ(Stored(yard), 1);
    EXPECT_TRUE(told.empty()) << "paging by buttons tells no owner";
}

}  // namespace
