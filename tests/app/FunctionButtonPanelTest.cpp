/*
 * Checks what the tab bar does on each switch: the screen it opens, the panels it closes, the
 * music it asks for and whether the yard is built again. The fixture shows the shipped bar over a
 * small configuration, counts scene builds through the yard manager's signal and counts the
 * objects left under the yard root. A test first sets the tours, because they decide the opening
 * tab, then calls ShowBar and drives the bar by handler, tap or page jump. Two small components
 * defined here serve as a panel lying over a tab and as screens looked up by class name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accountbook/ChargeFixture.h"
#include "accountbook/ChargeMainPanel.h"
#include "app/FunctionButtonPanel.h"
#include "framework/IStorePanel.h"
#include "framework/SoundManager.h"
#include "framework/TutorialManager.h"
#include "framework/UIMessage.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/audio/AudioEvents.h"
#include "platform/core/Node.h"
#include "platform/services/Preferences.h"
#include "yard/YardFixture.h"

using namespace platform;

namespace {

using TutorialType = TutorialManager::TutorialType;
using Tab = FunctionButtonPanel::Tab;

// A panel opened over a tab, to see what a tab switch closes.
struct OverPanel : UIPanelBase {
    PLATFORM_COMPONENT(OverPanel)
};
// Lets the template added in SetUp name this class in its "type" field.
PLATFORM_REGISTER_COMPONENT(OverPanel);

// A stand-in for a screen still to come, registered under that screen's class name.
struct LaterScreen : UIPanelBase, IStorePanel {
    // The name belongs to the object and not to the class, so one class can be registered under
    // several screen names.
    explicit LaterScreen(std::string name) : typeName(std::move(name)) {}
    std::string_view TypeName() const override { return typeName; }
    void Init() override { ++inits; }
    void Show(int tab, int targetId) override { shown.push_back({tab, targetId}); }
    std::string typeName;
    // Tells a kept screen from one set up anew: after two visits a kept screen still has 1, while
    // the store has 2.
    int inits{0};
    std::vector<std::pair<int, int>> shown;
};

// The shipped tab bar and account-book screen over a first-run account store, with the yard manager
// over one scene holding the dog house, its templates preloaded as start-up leaves them.
class FunctionButtonPanelTest : public app::test::YardFixture {
protected:
    void SetUp() override {
        YardFixture::SetUp();
        for (const char* name :
             {"FunctionButtonPanel", "ChargeMainPanel", "MainPanelKindPage", "MainPanelKindItem",
              "AccountDatePanel", "TutorialAccountPanel", "TutorialYardPanel", "MessageBox"})
            AddShippedPrefab(name);
        AddPrefab("OverPanel", R"({ "name": "OverPanel", "rect": { "stretch": true },
            "components": [ { "type": "OverPanel", "fields": { "type": 1 } } ] })");
        AudioEvents::Get().SetRoot(std::string(APP_ASSET_DIR) + "/audio");
        SoundManager::Instance()->Init();
        Charges().Init();
        Start();
        Preload(Yard().CurrentScene());
        // Connected at the end of the set-up, so the count starts at 0 for what the test itself
        // triggers.
        Yard().onUpdateScenePage.Connect([this] { ++sceneBuilds; });
    }
    std::string Config() override {
        // One unlocked scene with one unlocked item is enough to tell a built yard, with objects
        // under its root, from a cleared one with none.
        return config_test::Document({
            {"DataYardScene", R"([{"id":1,"item":"1","animal":"","unlock":1}])"},
            {"DataYardItem", R"([{"id":1,"asset":"YardThing_DogHouse","unlock":1}])"},
            {"DataSystemKind", app::test::kChargeKinds},
            {"DataCreateKind", app::test::kChargeCreateKinds},
            {"DataCurrency", app::test::kChargeCurrencies},
        });
    }

    // The tours have to be set before this call, since the bar picks its first tab from them: the
    // account book while the account tour is open, the yard once it is done.
    FunctionButtonPanel* ShowBar() {
        bar = UIManager::ShowPanel<FunctionButtonPanel>();
        Step();
        return bar;
    }
    // The true asks for active panels, so a panel that is closed but kept counts as not shown.
    bool Active(std::string_view panel) { return manager->GetSubPanel(panel, true) != nullptr; }
    // Steps once before reading the key, so each call also moves the runtime on.
    std::string Music() {
        Step();
        return SoundManager::Instance()->_curMusicKey;
    }
    // The yard's objects still standing.
    int YardObjects() const {
        int n = 0;
        // A destroyed child can still be listed under its parent, so it is left out; otherwise a
        // cleared yard would count as standing.
        for (const auto& child : yardRoot->children()) n += child->IsDestroyed() ? 0 : 1;
        return n;
    }
    // Takes a pointer to a member function so that case tables can name a tab. It runs the handler
    // directly, without going through the button.
    void Press(void (FunctionButtonPanel::*tab)()) {
        (bar->*tab)();
        Step();
    }
    static ChargeManager& Charges() { return *ChargeManager::Instance(); }

    FunctionButtonPanel* bar{nullptr};
    int sceneBuilds{0};
};

TEST_F(FunctionButtonPanelTest, AFreshInstallOpensTheAccountBookWithItsTourOverTheYardBuiltBehind) {
    ShowBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->node()->parent(), manager->AlwaysRoot.get());
    EXPECT_EQ(bar->selectedIndex, Tab::Charge);
    EXPECT_TRUE(Active("ChargeMainPanel"));
    EXPECT_TRUE(Active("TutorialAccountPanel"));
    EXPECT_EQ(sceneBuilds, 1) << "the yard is built behind";
    EXPECT_EQ(YardObjects(), 0) << "and cleared again by the account tab";
    EXPECT_EQ(Music(), SoundManager::GetBGMKey("BGM_Normal"));
    // Index 0 is the account book's button and 1 the notebook's. The selected one is enlarged to
    // 1.15 and the others stay at 1.
    EXPECT_FLOAT_EQ(bar->buttons[0]->rectTransform().localScale().x, 1.15f);
    EXPECT_FLOAT_EQ(bar->buttons[1]->rectTransform().localScale().x, 1.0f);
    // The tab bar is under the Always root: a tab switch never closes it.
    Press(&FunctionButtonPanel::BookClick);
    EXPECT_TRUE(bar->node()->activeInHierarchy());
}

TEST_F(FunctionButtonPanelTest, WithTheAccountTourDoneTheYardComesFirst) {
    TutorialManager::TutorialComplete(TutorialType::Account);
    ShowBar();
    EXPECT_EQ(bar->selectedIndex, Tab::Yard);
    EXPECT_FALSE(Active("ChargeMainPanel"));
    EXPECT_FALSE(Active("TutorialAccountPanel"));
    EXPECT_TRUE(Active("TutorialYardPanel")) << "the yard's own tour, not done yet";
    EXPECT_EQ(sceneBuilds, 1);
    EXPECT_GT(YardObjects(), 0);
    EXPECT_EQ(Music(), SoundManager::GetBGMKey("BGM_Yard"));
}

TEST_F(FunctionButtonPanelTest, ThePressedButtonsRunTheirTabs) {
    // With every tour skipped the bar opens on the yard. The yard therefore comes last in the
    // table: in the first row it would be selected already, and its check would hold without a
    // press.
    TutorialManager::SkipTutorials();
    ShowBar();
    struct Case {
        const char* button;
        int selected;
    } cases[] = {{"Buttons/BookButton", Tab::Book},
                 {"Buttons/ToyButton", Tab::Toy},
                 {"Buttons/SettingButton", Tab::Setting},
                 {"Buttons/ChargeButton", Tab::Charge},
                 {"Buttons/YardButton", Tab::Yard}};
    for (const Case& c : cases) {
        // Taps the button's own node, so this also checks which handler each button is wired to,
        // which Press bypasses.
        Tap(bar->node()->Find(c.button));
        EXPECT_EQ(bar->selectedIndex, c.selected) << c.button;
    }
}

TEST_F(FunctionButtonPanelTest, PressingTheSelectedTabAgainOnlyAsksForItsMusic) {
    TutorialManager::SkipTutorials();
    ShowBar();
    // The yard tab is not in this table because pressing it again does close what lies over it.
    struct Case {
        void (FunctionButtonPanel::*tab)();
        int selected;
        const char* music;
    } cases[] = {
        {&FunctionButtonPanel::ChargeClick, Tab::Charge, "BGM_Normal"},
        {&FunctionButtonPanel::BookClick, Tab::Book, "BGM_Normal"},
        {&FunctionButtonPanel::ToyClick, Tab::Toy, "BGM_Normal"},
        {&FunctionButtonPanel::SettingClick, Tab::Setting, "BGM_Normal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        Press(c.tab);
        EXPECT_EQ(bar->selectedIndex, c.selected);
        auto* over = UIManager::ShowPanel<OverPanel>();
        // Puts other music on between the two presses. With the tab's own music still playing, a
        // second press that did nothing would pass too.
        SoundManager::PlayBGMYard();
        EXPECT_EQ(Music(), SoundManager::GetBGMKey("BGM_Yard"));
        Press(c.tab);
        EXPECT_EQ(Music(), SoundManager::GetBGMKey(c.music)) << "the music comes first, selected or not";
        EXPECT_TRUE(over->node()->activeInHierarchy()) << "nothing is closed";
        EXPECT_EQ(bar->selectedIndex, c.selected);
        // The repeated press leaves this panel open, so it is closed by hand before the next row
        // shows it again.
        over->ClosePanel();
    }
}

TEST_F(FunctionButtonPanelTest, TheAccountTabReopensItsKeptScreenAndClearsTheEntryInProgress) {
    ShowBar();
    auto* screen = UIManager::GetUIPanel<ChargeMainPanel>(true);
    ASSERT_NE(screen, nullptr);
    // Closing the tour counts as finishing it, which the last check of this test relies on.
    manager->CloseSubPanel("TutorialAccountPanel");
    screen->IncomeButton();  // a state Init would reset
    // An entry is now under way on top of the Income choice. Coming back must clear the entry's
    // kind yet keep Income, so the two are reset in different places: the entry by the tab, the
    // choice by the screen's Init.
    Charges().SetKind("abook_kind_food", "Kind_Food", true);
    Charges().num = 12;
    Press(&FunctionButtonPanel::BookClick);
    EXPECT_FALSE(screen->node()->activeInHierarchy()) << "a tab switch closes the Main panels";
    Press(&FunctionButtonPanel::ChargeClick);
    EXPECT_EQ(UIManager::GetUIPanel<ChargeMainPanel>(true), screen);
    EXPECT_EQ(bar->chargeMainPanel.get(), screen);
    EXPECT_EQ(ChargeManager::currrntKindType, KindType::Income) << "re-opened without its Init";
    EXPECT_EQ(Charges().kind, "");
    EXPECT_FALSE(Active("TutorialAccountPanel")) << "the tour is done";
}

TEST_F(FunctionButtonPanelTest, TheYardTabClosesWhatIsOverItAndRebuildsOnlyWhenComingBack) {
    TutorialManager::SkipTutorials();
    ShowBar();
    ASSERT_EQ(sceneBuilds, 1);
    ASSERT_GT(YardObjects(), 0);
    // Each row brings the bar into a state first, then says how many builds one press of the yard
    // tab must add.
    struct Case {
        const char* name;
        std::function<void()> before;
        int builds;  // further scene builds by the yard tab
    } cases[] = {
        {"pressed again", [] {}, 0},
        {"after the store, which leaves the yard standing",
         [this] {
             // The store takes over the selection but leaves the yard's objects in place. Coming
             // back still counts as a change of tab, so the scene is built once more.
             bar->StoreShow(0, 0);
             EXPECT_GT(YardObjects(), 0);
         },
         1},
        {"back from another tab, which cleared the yard",
         [this] {
             Press(&FunctionButtonPanel::BookClick);
             EXPECT_EQ(YardObjects(), 0);
             EXPECT_EQ(Music(), SoundManager::GetBGMKey("BGM_Normal"));
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        // Shown after the row's own steps, because a tab press among them would have closed it
        // already. The build count is likewise read here, so that builds on the way are not
        // counted.
        auto* over = UIManager::ShowPanel<OverPanel>();
        int builds = sceneBuilds;
        Press(&FunctionButtonPanel::YardClick);
        // The scene may take several steps to load. The limit of 120 keeps a load that never ends
        // from hanging the test.
        for (int i = 0; i < 120 && Yard().IsLoadingScene(); ++i) Step();
        EXPECT_FALSE(over->node()->activeInHierarchy());
        EXPECT_EQ(sceneBuilds - builds, c.builds);
        EXPECT_GT(YardObjects(), 0);
        EXPECT_EQ(bar->selectedIndex, Tab::Yard);
        EXPECT_EQ(Music(), SoundManager::GetBGMKey("BGM_Yard"));
    }
}

TEST_F(FunctionButtonPanelTest, TheStoreOpensOverAnyTabWithoutClosingIt) {
    TutorialManager::SkipTutorials();
    ShowBar();
    Press(&FunctionButtonPanel::BookClick);
    auto* over = UIManager::ShowPanel<OverPanel>();
    bar->StoreShow(1, 40);
    EXPECT_EQ(bar->selectedIndex, Tab::Store);
    EXPECT_TRUE(over->node()->activeInHierarchy());
    EXPECT_FLOAT_EQ(bar->buttons[1]->rectTransform().localScale().x, 1.15f) << "no button for the store";
    // Every tab runs fully after the store, its own included.
    Press(&FunctionButtonPanel::BookClick);
    // The notebook was open before the store, but the store had become the selected tab. This
    // press is therefore a real switch, and it closes the panel.
    EXPECT_EQ(bar->selectedIndex, Tab::Book);
    EXPECT_FALSE(over->node()->activeInHierarchy());
}

// The screens still to come are shown by class name: nothing (and no error) until their class and
// template are in the build, then each as its tab says.
TEST_F(FunctionButtonPanelTest, TheScreensStillToComeShowByNameOnceTheyAreInTheBuild) {
    TutorialManager::SkipTutorials();
    ShowBar();
    struct Case {
        const char* className;
        void (FunctionButtonPanel::*tab)();  // null: the store over the tab
        int selected;
        bool kept;  // re-opened without its Init on the next visit
    } cases[] = {
        {"YardPanel", &FunctionButtonPanel::YardClick, Tab::Yard, true},
        {"SettingsPanel", &FunctionButtonPanel::SettingClick, Tab::Setting, true},
        {"StorePanel", nullptr, Tab::Store, false},
    };
    // Arrives at the screen from another tab; the screen shown, if any.
    auto visit = [this](const Case& c) -> UIPanelBase* {
        // The store is called directly and returns the screen it showed, or null. The 1 and 402
        // come back in the last check of the loop.
        if (!c.tab) return bar->StoreShow(1, 402);
        // Going to the account book first makes sure that the tab under test is not the selected
        // one, so its press runs in full.
        Press(&FunctionButtonPanel::ChargeClick);
        Press(c.tab);
        return manager->GetSubPanel(c.className, true);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        std::shared_ptr<Component> registered = ComponentRegistry::Create(c.className);
        // A LaterScreen is let through, because its registration may remain from an earlier run in
        // the same process.
        if (registered && !dynamic_cast<LaterScreen*>(registered.get())) continue;  // landed: its own tests
        // Emptied for each row, so that the checks below read this row's messages.
        log.Clear();
        EXPECT_EQ(visit(c), nullptr);
        EXPECT_EQ(bar->selectedIndex, c.selected);
        EXPECT_FALSE(log.Contains(LogLevel::Error, c.className));
        EXPECT_TRUE(log.Contains(LogLevel::Info, std::string(c.className) + " is not built yet"));

        // Its class alone is not enough: the template must be there too.
        std::string name = c.className;
        // The factory keeps its own copy of the name, since the registry can call it after this
        // pass of the loop has ended.
        ComponentRegistry::Register(name, [name] { return std::make_shared<LaterScreen>(name); });
        EXPECT_EQ(visit(c), nullptr);
        EXPECT_FALSE(log.Contains(LogLevel::Error, c.className));

        // The component type has to equal the name registered above; that is how showing the
        // template creates a LaterScreen.
        AddPrefab(c.className, std::string(R"({ "name": "S", "rect": { "stretch": true },
            "components": [ { "type": ")") +
                                   c.className + R"(", "fields": { "type": 1 } } ] })");
        auto* screen = dynamic_cast<LaterScreen*>(visit(c));
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->node()->activeInHierarchy());
        EXPECT_EQ(bar->selectedIndex, c.selected);
        EXPECT_EQ(screen->inits, 1);
        // The second visit must return the same object in both cases. What differs is Init, which
        // the store runs again and a kept screen does not.
        EXPECT_EQ(visit(c), screen);
        EXPECT_EQ(screen->inits, c.kept ? 1 : 2);
        EXPECT_TRUE(screen->node()->activeInHierarchy());
        // StoreShow passes its two arguments on to Show, so two visits that found a screen leave
        // the pair 1 and 402 twice. The other tabs never call Show.
        if (c.selected == Tab::Store)
            EXPECT_EQ(screen->shown, (std::vector<std::pair<int, int>>{{1, 402}, {1, 402}}));
        else
            EXPECT_TRUE(screen->shown.empty());
    }
}

TEST_F(FunctionButtonPanelTest, JumpingToAPageOpensItsTabAndTheStorePageOpensTheSettings) {
    TutorialManager::SkipTutorials();
    ShowBar();
    struct Case {
        MainPage page;
        int selected;
    } cases[] = {
        {MainPage::Charge, Tab::Charge}, {MainPage::Book, Tab::Book},     {MainPage::Yard, Tab::Yard},
        {MainPage::Toy, Tab::Toy},       {MainPage::Store, Tab::Setting}, {MainPage::Default, Tab::Setting},
    };
    // The rows share one bar, so each starts from the tab the one before it left.
    for (const Case& c : cases) {
        UIManager::JumpToPage(c.page);
        EXPECT_EQ(bar->selectedIndex, c.selected) << static_cast<int>(c.page);
    }
}

TEST_F(FunctionButtonPanelTest, HidingAndShowingTheBarTellTheBus) {
    ShowBar();
    // One list for both signals, so that their order is checked along with their number.
    std::vector<std::string> told;
    UIMessage::OnHideBottom.Connect([&] { told.push_back("hide"); });
    UIMessage::OnOpenBottom.Connect([&] { told.push_back("open"); });
    UIManager::CloseBottom();
    EXPECT_FALSE(bar->node()->activeSelf());
    UIManager::CloseBottom();  // only an active bar hides
    UIManager::OpenBottom();
    EXPECT_TRUE(bar->node()->activeSelf());
    // Three calls leave two entries, because hiding a bar that is already hidden tells nobody.
    EXPECT_EQ(told, (std::vector<std::string>{"hide", "open"}));
}

}  // namespace
