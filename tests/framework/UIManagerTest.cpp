/*
 * Checks the life of panels in UIManager: showing, stacking, the back key, animated closing and
 * disposal. Small panels that only count their hook calls are registered as components, and
 * templates written as JSON text name them, so ShowPanel can build each by its type. Tests then
 * compare the counters, the parent roots and the manager's stacks. Time moves only by stepped
 * frames, 64 to the second, so delays are checked by counting frames.
 */
#include <gtest/gtest.h>

#include "app/FunctionButtonPanel.h"
#include "framework/LoadingPanel.h"
#include "framework/MessageBox.h"
#include "framework/UIMessage.h"
#include "platform/services/AtomicFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/PanelFixture.h"

using namespace platform;

namespace {

// Panels that count their hooks.
struct CountingPanel : UIPanelBase {
    // The counters run over the whole life of one object, so a panel that is closed, shown again
    // and closed has closed at 2. Comparing them tells hooks that run on each showing from those
    // that run once.
    int inits{0}, listeners{0}, removed{0}, opened{0}, closed{0};
    void Init() override { ++inits; }
    void AddListener() override { ++listeners; }
    void RemoveListener() override { ++removed; }
    void OnOpened() override { ++opened; }
    void OnClosePanel() override { ++closed; }
};
// Each panel needs a class of its own because ShowPanel tells panels apart by type. Registering
// the class under its name is what lets the "type" text in a template create it.
#define COUNTING_PANEL(Name)      \
    struct Name : CountingPanel { \
        PLATFORM_COMPONENT(Name)  \
    };                            \
    PLATFORM_REGISTER_COMPONENT(Name)
COUNTING_PANEL(MainA);
COUNTING_PANEL(MainB);
COUNTING_PANEL(PopA);
COUNTING_PANEL(PopB);
COUNTING_PANEL(DefaultAnimated);
COUNTING_PANEL(PopupAnimated);

// Builds a template whose component and node share one name. Type 1 puts the panel under the main
// root and 3 under the pop root; animation 0 is none, 1 the default and 2 the popup one. The Body
// child is there for the animBody field to find.
std::string Prefab(const std::string& name, int type, int animation) {
    return R"({ "name": ")" + name + R"(", "rect": { "stretch": true },
        "components": [ { "type": ")" +
           name + R"(", "fields": { "type": )" + std::to_string(type) + R"(, "uIAnimation": )" +
           std::to_string(animation) + R"(, "animBody": "Body" } } ],
        "children": [ { "name": "Body", "rect": { "stretch": true } } ] })";
}

class UIManagerTest : public app::test::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        // Template names must equal the class names, as ShowPanel<MainA> looks for the template
        // "MainA".
        AddPrefab("MainA", Prefab("MainA", 1, 0));
        AddPrefab("MainB", Prefab("MainB", 1, 0));
        AddPrefab("PopA", Prefab("PopA", 3, 0));
        AddPrefab("PopB", Prefab("PopB", 3, 0));
        AddPrefab("DefaultAnimated", Prefab("DefaultAnimated", 1, 1));
        AddPrefab("PopupAnimated", Prefab("PopupAnimated", 3, 2));
        AddShippedPrefab("MessageBox");
        AddShippedPrefab("LoadingPanel");
        AddShippedPrefab("FunctionButtonPanel");
    }

    // Unwraps the references and keeps their order, from the bottom of the stack to the top, so a
    // stack can be compared with a plain list in one expectation.
    std::vector<UIPanelBase*> List(const std::vector<Ref<UIPanelBase>>& list) {
        std::vector<UIPanelBase*> out;
        for (auto& p : list) out.push_back(p.get());
        return out;
    }
    void PressBack() {
        runtime->input().QueueKey(Key::Escape, true);
        Step();
        runtime->input().QueueKey(Key::Escape, false);
        Step();
    }
};

TEST_F(UIManagerTest, ShowingTwiceGivesTheSameOpenPanelOnTop) {
    auto* a = UIManager::ShowPanel<MainA>();
    auto* b = UIManager::ShowPanel<MainB>();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->node()->name(), "MainA");
    EXPECT_EQ(a->node()->parent(), manager->MainRoot.get());
    EXPECT_EQ(UIManager::ShowPanel<MainA>(), a);
    // Init runs on each showing, but AddListener only once for the object, so showing a panel
    // again does not subscribe it twice.
    EXPECT_EQ(a->inits, 2);
    EXPECT_EQ(a->listeners, 1);
    // Showing an open panel again moves it to the end and adds no second entry: a, b becomes b, a.
    EXPECT_EQ(List(manager->m_MainPanelStack), (std::vector<UIPanelBase*>{b, a}));
    EXPECT_GT(a->node()->GetSiblingIndex(), b->node()->GetSiblingIndex());
    EXPECT_TRUE(UIManager::PanelIsShow(a));
    // Being on the stack is not enough: b is still there, but it lies below a and does not count
    // as shown.
    EXPECT_FALSE(UIManager::PanelIsShow(b));
    EXPECT_EQ(UIManager::GetCurrentPanel(), a);
}

TEST_F(UIManagerTest, PopPanelsDrawInOpeningOrderAndClosingKeepsTheRest) {
    auto* a = UIManager::ShowPanel<PopA>();
    auto* b = UIManager::ShowPanel<PopB>();
    EXPECT_EQ(a->node()->parent(), manager->PopRoot.get());
    EXPECT_LT(a->node()->GetSiblingIndex(), b->node()->GetSiblingIndex());
    UIManager::ClosePanel<PopB>();
    EXPECT_EQ(List(manager->m_PopPanelStack), (std::vector<UIPanelBase*>{a}));
    EXPECT_FALSE(b->node()->activeSelf());
    EXPECT_EQ(b->closed, 1);
    // With true only an open panel is found, with false a closed one too. Closing hides the panel
    // and keeps the object for the next showing.
    EXPECT_EQ(UIManager::GetUIPanel<PopB>(true), nullptr);
    EXPECT_EQ(UIManager::GetUIPanel<PopB>(false), b);
}

TEST_F(UIManagerTest, MissingTemplateLogsAndShowsNothing) {
    // Without its template the panel cannot be built: the call gives null, logs an error with the
    // name and leaves the stack as it was.
    ResourcesManager::prefabDictionary.erase("MainA");
    EXPECT_EQ(UIManager::ShowPanel<MainA>(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "MainA"));
    EXPECT_TRUE(manager->m_MainPanelStack.empty());
}

// One long sequence in which each part starts from the panels the part before left open, so the
// order of the parts matters.
TEST_F(UIManagerTest, BackKey) {
    // Only the tab bar open: its list holds one panel, so back asks to quit.
    auto* bar = UIManager::ShowPanel<FunctionButtonPanel>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->node()->parent(), manager->AlwaysRoot.get());
    PressBack();
    auto* box = UIManager::GetUIPanel<MessageBox>(true);
    ASSERT_NE(box, nullptr);
    Step(30);  // the box slides in
    EXPECT_EQ(box->contextText->text(), "确定要退出吗？");
    // Cancelling only dismisses the question; the quit request must come from the confirm button.
    Tap(box->cancelButton);
    EXPECT_FALSE(runtime->quitRequested());
    Step(30);

    // Two main panels: back closes the later one.
    auto* a = UIManager::ShowPanel<MainA>();
    auto* b = UIManager::ShowPanel<MainB>();
    PressBack();
    EXPECT_EQ(b->closed, 1);
    EXPECT_EQ(a->closed, 0);

    // The last change was to a list of two Pop panels: back closes the top Main panel.
    UIManager::ShowPanel<MainB>();
    UIManager::ShowPanel<PopA>();
    UIManager::ShowPanel<PopB>();
    PressBack();
    // The same object was shown again, so its count goes on from the 1 of the first close.
    EXPECT_EQ(b->closed, 2);
    EXPECT_EQ(manager->m_PopPanelStack.size(), 2u);

    // Back at the quit question, confirming quits.
    UIManager::ClosePanel<PopB>();
    UIManager::ClosePanel<PopA>();
    // The list changed last no longer holds two panels, so the key brings the question again.
    PressBack();
    Step(30);
    Tap(UIManager::GetUIPanel<MessageBox>(true)->confirmButton);
    EXPECT_TRUE(runtime->quitRequested());
}

TEST_F(UIManagerTest, DefaultAnimationTimings) {
    int closeEvents = 0;
    auto token = UIMessage::OnUIPanelClose.Connect([&](UIPanelBase*) { ++closeEvents; });
    auto* panel = UIManager::ShowPanel<DefaultAnimated>();
    Node* node = panel->node();
    panel->ClosePanel();
    // The event is raised by the call itself, before the animation has run and while the panel is
    // still visible.
    EXPECT_EQ(closeEvents, 1);
    Step(6);  // 6/64 s < 0.1 s: still visible
    EXPECT_TRUE(node->activeSelf());
    Step(1);  // past 0.1 s: gone, while the move (0.3 s) is still under way
    EXPECT_FALSE(node->activeSelf());
    EXPECT_NE(node->rectTransform().localPosition(), (Vec3{-1080, -1920, 0}));
    // Closing it again does nothing and raises no event.
    panel->ClosePanel();
    EXPECT_EQ(closeEvents, 1);
    EXPECT_EQ(panel->closed, 1);

    // Re-opened, it comes back to where it was created.
    UIManager::ShowPanel<DefaultAnimated>();
    EXPECT_TRUE(node->activeSelf());
    // Twenty frames are about 0.31 s, just longer than the 0.3 s move.
    Step(20);
    EXPECT_EQ(node->rectTransform().localPosition(), panel->restPosition());
    EXPECT_EQ(node->rectTransform().localScale(), (Vec3{1, 1, 1}));
    // The event outlives this test, while its handler refers to a local counter. Left connected, a
    // later close would write to a variable that is gone.
    UIMessage::OnUIPanelClose.Disconnect(token);
}

TEST_F(UIManagerTest, PopupReshownWhileClosingStaysVisible) {
    auto* panel = UIManager::ShowPanel<PopupAnimated>();
    Step(20);
    panel->ClosePanel();
    Step(5);
    EXPECT_TRUE(panel->node()->activeSelf());
    // The close is under way and its hide still pending. Showing the panel has to cancel that, or
    // the panel would vanish within the forty frames below.
    UIManager::ShowPanel<PopupAnimated>();
    Step(40);
    EXPECT_TRUE(panel->node()->activeInHierarchy());
    EXPECT_EQ(panel->animBody->rectTransform().localPosition(), (Vec3{0, 0, 0}));
    // A Popup panel keeps its state, so closing it again replays the close.
    panel->ClosePanel();
    panel->ClosePanel();
    // One close came before the second showing and two after it. Both later calls count, unlike
    // with the default animation, where a second close is ignored.
    EXPECT_EQ(panel->closed, 3);
    Step(40);
    EXPECT_FALSE(panel->node()->activeSelf());
}

TEST_F(UIManagerTest, DisposeClosesEveryOpenPanelThenDestroysThem) {
    auto* a = UIManager::ShowPanel<MainA>();
    auto* b = UIManager::ShowPanel<MainB>();
    auto* p = UIManager::ShowPanel<PopA>();
    Ref<MainA> ra(a);
    manager->Dispose();
    EXPECT_EQ(a->closed, 1);
    EXPECT_EQ(b->closed, 1);
    EXPECT_EQ(p->closed, 1);
    EXPECT_TRUE(manager->m_MainPanelStack.empty());
    EXPECT_TRUE(manager->m_PanelDic.empty());
    // Dispose closes panels at once, but the objects go only with the next frame. That is why the
    // counters can be read above through the plain pointers, which must not be used after this
    // step.
    Step();
    EXPECT_FALSE(ra);
    // A new show builds a fresh panel.
    auto* again = UIManager::ShowPanel<MainA>();
    // The counters belong to a new object, so a count of 1 means its listeners were added afresh.
    EXPECT_EQ(again->listeners, 1);
}

TEST_F(UIManagerTest, CleanPrefabsOfMainLeavesTheTabBar) {
    auto* bar = UIManager::ShowPanel<FunctionButtonPanel>();
    auto* a = UIManager::ShowPanel<MainA>();
    // The bar hangs under the always root and not the main one, so cleaning the main panels passes
    // it by.
    manager->CleanPrefabs(UIParentType::Main);
    EXPECT_EQ(a->closed, 1);
    EXPECT_TRUE(bar->node()->activeInHierarchy());
}

TEST_F(UIManagerTest, TheTabBarIsReachedAmongTheCachedPanels) {
    UIManager::ShowPanel<MainA>();
    // No bar cached yet: nothing to reach.
    UIManager::CloseBottom();
    // With no bar these calls have nothing to check afterwards; they only have to return.
    UIManager::OpenBottom();
    UIManager::JumpToPage(MainPage::Yard);

    auto* bar = UIManager::ShowPanel<FunctionButtonPanel>();
    UIManager::CloseBottom();
    EXPECT_FALSE(bar->node()->activeSelf());
    // Hidden, it is still the cached bar: a jump marks its tab and opening shows it.
    UIManager::JumpToPage(MainPage::Yard);
    // The page's tab is given by its index: 2 for the yard and 4 for the store.
    EXPECT_EQ(bar->selectedIndex, 2);
    UIManager::OpenBottom();
    EXPECT_TRUE(bar->node()->activeSelf());
    UIManager::JumpToPage(MainPage::Store);
    EXPECT_EQ(bar->selectedIndex, 4);
}

TEST_F(UIManagerTest, BusyOverlayClosesItselfAfterItsTime) {
    UIManager::CloseLoading();  // not shown: nothing happens
    EXPECT_EQ(UIManager::GetUIPanel<LoadingPanel>(false), nullptr);
    UIManager::OpenLoading(1.0f);
    auto* overlay = UIManager::GetUIPanel<LoadingPanel>(true);
    ASSERT_NE(overlay, nullptr);
    // 63 frames are just under the second asked for, and the two after them bring it to 65/64 s,
    // just past it.
    Step(63);
    EXPECT_TRUE(overlay->node()->activeSelf());
    Step(2);
    EXPECT_FALSE(overlay->node()->activeSelf());
}

TEST_F(UIManagerTest, CoinAndTicketUpdateReachesSubscribers) {
    UIManager::UpdateCoinAndTicket();  // nobody listens
    int calls = 0;
    auto token = UIManager::OnCoinAndTicketUpdate.Connect([&] { ++calls; });
    UIManager::UpdateCoinAndTicket();
    EXPECT_EQ(calls, 1);
    // Like other shared events, this one must let go of the handler before the local counter
    // disappears.
    UIManager::OnCoinAndTicketUpdate.Disconnect(token);
}

}  // namespace
