#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accountbook/ChargeFixture.h"
#include "accountbook/ChargeMainPanel.h"
#include "app/FunctionButtonPanel.h"
#include "framework/SoundManager.h"
#include "framework/TutorialManager.h"
#include "framework/UIMessage.h"
#include "platform/audio/AudioEvents.h"
#include "platform/core/Node.h"
#include "platform/services/Preferences.h"

using namespace platform;

namespace {

using TutorialType = TutorialManager::TutorialType;
using Tab = FunctionButtonPanel::Tab;

// A panel opened over a tab, to see what a tab switch closes.
struct OverPanel : UIPanelBase {
    PLATFORM_COMPONENT(OverPanel)
};
PLATFORM_REGISTER_COMPONENT(OverPanel);

// The shipped tab bar and account-book screen over a first-run account store.
class FunctionButtonPanelTest : public app::test::ChargeFixture {
protected:
    void SetUp() override {
        ChargeFixture::SetUp();
        for (const char* name : {"FunctionButtonPanel", "ChargeMainPanel", "MainPanelKindPage",
                                 "MainPanelKindItem", "AccountDatePanel", "TutorialAccountPanel"})
            AddShippedPrefab(name);
        AddPrefab("OverPanel", R"({ "name": "OverPanel", "rect": { "stretch": true },
            "components": [ { "type": "OverPanel", "fields": { "type": 1 } } ] })");
        AudioEvents::Get().SetRoot(std::string(APP_ASSET_DIR) + "/audio");
        SoundManager::Instance()->Init();
        Charges().Init();
    }

    FunctionButtonPanel* ShowBar() {
        bar = UIManager::ShowPanel<FunctionButtonPanel>();
        Step();
        return bar;
    }
    bool Active(std::string_view panel) {
        UIPanelBase* p = manager->GetSubPanel(panel, true);
        return p != nullptr;
    }
    std::string Music() {
        Step();
        return SoundManager::Instance()->_curMusicKey;
    }
    // How often the yard was asked to build its scene (its place logs until the yard arrives).
    int YardLoads() const {
        int n = 0;
        for (const auto& line : log.lines())
            n +=
                line.level == LogLevel::Info && line.text.find("YardManager::LoadScene") != std::string::npos;
        return n;
    }
    void Press(void (FunctionButtonPanel::*tab)()) {
        (bar->*tab)();
        Step();
    }

    FunctionButtonPanel* bar{nullptr};
};

TEST_F(FunctionButtonPanelTest, AFreshInstallOpensTheAccountBookWithItsTourOverTheYardBuiltBehind) {
    ShowBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->node()->parent(), manager->AlwaysRoot.get());
    EXPECT_EQ(bar->selectedIndex, Tab::Charge);
    EXPECT_TRUE(Active("ChargeMainPanel"));
    EXPECT_TRUE(Active("TutorialAccountPanel"));
    EXPECT_EQ(YardLoads(), 1);
    EXPECT_EQ(Music(), SoundManager::GetBGMKey("BGM_Normal"));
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
    EXPECT_EQ(YardLoads(), 1);
    EXPECT_EQ(Music(), SoundManager::GetBGMKey("BGM_Yard"));
}

TEST_F(FunctionButtonPanelTest, ThePressedButtonsRunTheirTabs) {
    TutorialManager::TutorialComplete(TutorialType::Account);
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
        Tap(bar->node()->Find(c.button));
        EXPECT_EQ(bar->selectedIndex, c.selected) << c.button;
    }
}

TEST_F(FunctionButtonPanelTest, PressingTheSelectedTabAgainOnlyAsksForItsMusic) {
    TutorialManager::TutorialComplete(TutorialType::Account);
    ShowBar();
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
        SoundManager::PlayBGMYard();
        EXPECT_EQ(Music(), SoundManager::GetBGMKey("BGM_Yard"));
        Press(c.tab);
        EXPECT_EQ(Music(), SoundManager::GetBGMKey(c.music)) << "the music comes first, selected or not";
        EXPECT_TRUE(over->node()->activeInHierarchy()) << "nothing is closed";
        EXPECT_EQ(bar->selectedIndex, c.selected);
        over->ClosePanel();
    }
}

TEST_F(FunctionButtonPanelTest, TheAccountTabReopensItsKeptScreenAndClearsTheEntryInProgress) {
    ShowBar();
    auto* screen = UIManager::GetUIPanel<ChargeMainPanel>(true);
    ASSERT_NE(screen, nullptr);
    manager->CloseSubPanel("TutorialAccountPanel");
    screen->IncomeButton();  // a state Init would reset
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

TEST_F(FunctionButtonPanelTest, TheYardTabClosesWhatIsOverItAndReloadsOnlyWhenComingBack) {
    TutorialManager::TutorialComplete(TutorialType::Account);
    ShowBar();
    ASSERT_EQ(YardLoads(), 1);
    struct Case {
        const char* name;
        std::function<void()> before;
        int loads;  // further scene builds by the yard tab
    } cases[] = {
        {"pressed again", [] {}, 0},
        {"after the store", [this] { bar->StoreShow(0, 0); }, 1},
        {"back from another tab", [this] { Press(&FunctionButtonPanel::BookClick); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        auto* over = UIManager::ShowPanel<OverPanel>();
        int loads = YardLoads();
        Press(&FunctionButtonPanel::YardClick);
        EXPECT_FALSE(over->node()->activeInHierarchy());
        EXPECT_EQ(YardLoads() - loads, c.loads);
        EXPECT_EQ(bar->selectedIndex, Tab::Yard);
        EXPECT_EQ(Music(), SoundManager::GetBGMKey("BGM_Yard"));
    }
}

TEST_F(FunctionButtonPanelTest, TheStoreOpensOverAnyTabWithoutClosingIt) {
    TutorialManager::TutorialComplete(TutorialType::Account);
    ShowBar();
    Press(&FunctionButtonPanel::BookClick);
    auto* over = UIManager::ShowPanel<OverPanel>();
    bar->StoreShow(1, 40);
    EXPECT_EQ(bar->selectedIndex, Tab::Store);
    EXPECT_TRUE(over->node()->activeInHierarchy());
    EXPECT_FLOAT_EQ(bar->buttons[1]->rectTransform().localScale().x, 1.15f) << "no button for the store";
    // Every tab runs fully after the store, its own included.
    Press(&FunctionButtonPanel::BookClick);
    EXPECT_EQ(bar->selectedIndex, Tab::Book);
    EXPECT_FALSE(over->node()->activeInHierarchy());
}

TEST_F(FunctionButtonPanelTest, JumpingToAPageOpensItsTabAndTheStorePageOpensTheSettings) {
    TutorialManager::TutorialComplete(TutorialType::Account);
    ShowBar();
    struct Case {
        MainPage page;
        int selected;
    } cases[] = {
        {MainPage::Charge, Tab::Charge}, {MainPage::Book, Tab::Book},     {MainPage::Yard, Tab::Yard},
        {MainPage::Toy, Tab::Toy},       {MainPage::Store, Tab::Setting}, {MainPage::Default, Tab::Setting},
    };
    for (const Case& c : cases) {
        UIManager::JumpToPage(c.page);
        EXPECT_EQ(bar->selectedIndex, c.selected) << static_cast<int>(c.page);
    }
}

TEST_F(FunctionButtonPanelTest, HidingAndShowingTheBarTellTheBus) {
    ShowBar();
    std::vector<std::string> told;
    UIMessage::OnHideBottom.Connect([&] { told.push_back("hide"); });
    UIMessage::OnOpenBottom.Connect([&] { told.push_back("open"); });
    UIManager::CloseBottom();
    EXPECT_FALSE(bar->node()->activeSelf());
    UIManager::CloseBottom();  // only an active bar hides
    UIManager::OpenBottom();
    EXPECT_TRUE(bar->node()->activeSelf());
    EXPECT_EQ(told, (std::vector<std::string>{"hide", "open"}));
}

}  // namespace
