#include <gtest/gtest.h>

#include "app/Bootstrap.h"
#include "app/FunctionButtonPanel.h"
#include "app/GameManager.h"
#include "app/Loading.h"
#include "data/ConfigManager.h"
#include "framework/MessageBox.h"
#include "framework/ResourcesManager.h"
#include "framework/TutorialPanel.h"
#include "framework/UIManager.h"
#include "platform/services/Application.h"
#include "platform/services/AtomicFile.h"
#include "platform/ui/Image.h"
#include "support/AppFixture.h"
#include "yard/AchievementManager.h"

using namespace platform;

namespace {

class StartUpTest : public app::test::AppFixture {
protected:
    void TearDown() override {
        Application::SetSystemLanguage(std::nullopt);
        AppFixture::TearDown();
    }
    // Steps until the main scene's tab bar is up, and one frame more.
    void RunUntilMain() {
        for (int i = 0; i < 600 && !UIManager::GetUIPanel<FunctionButtonPanel>(true); ++i) Step();
        Step();
    }
    Loading* LoadingComponent() {
        Node* n = runtime->scenes().FindNode("Canvas/Loading");
        return n ? n->GetComponent<Loading>() : nullptr;
    }
};

TEST(StartUpIdentity, TheHostKnowsTheApplicationByItsIdentifierFolderAndTitle) {
    platform::HostOptions options = Bootstrap::HostDefaults();
    EXPECT_EQ(options.identifier, "com.zorvic.pawjournal");
    EXPECT_EQ(options.identifier.find("ota"), std::string::npos) << "release builds are not in debug mode";
    EXPECT_EQ(options.dataFolderName, "pawjournal");
    EXPECT_EQ(options.windowTitle, "pawjournal");
}

TEST_F(StartUpTest, TheBarTakesFourSecondsAndManagersStartTheFrameAfterItIsFull) {
    ASSERT_TRUE(Bootstrap::Start(*runtime));
    Loading* loading = LoadingComponent();
    ASSERT_NE(loading, nullptr);
    Ref<Image> bar = loading->progressImage;
    long firstFrame = -1, fullFrame = -1, initFrame = -1, heldFrames = 0;
    float last = 0;
    for (int i = 0; i < 400 && initFrame < 0; ++i) {
        Step();
        long frame = runtime->time().frameCount;
        if (firstFrame < 0) firstFrame = frame;
        if (bar) {
            EXPECT_GE(bar->fillAmount(), last);
            EXPECT_LE(bar->fillAmount() - last, 0.25f / 64 + 1e-6f);
            // A short step: the bar has caught up with the preload and waits for it.
            if (fullFrame < 0 && bar->fillAmount() - last < 0.25f / 64 - 1e-6f) ++heldFrames;
            last = bar->fillAmount();
            if (fullFrame < 0 && bar->fillAmount() == 1.0f) fullFrame = frame;
        }
        if (!ConfigManager::dataAwards.datas.empty()) initFrame = frame;
    }
    // The bar rises a quarter a second, 256 steps of 1/64 s, and stops only to wait for the preload
    // (one frame per atlas): when every asset is there at once, exactly four seconds.
    EXPECT_GE(fullFrame - firstFrame, 256);
    EXPECT_LE(fullFrame - firstFrame, 256 + heldFrames);
    EXPECT_EQ(initFrame - fullFrame, 1);
    Step(3);
    EXPECT_NE(UIManager::GetUIPanel<FunctionButtonPanel>(true), nullptr);
    EXPECT_EQ(UIManager::GetUIPanel<FunctionButtonPanel>(true)->node()->parent(),
              UIManager::Instance()->AlwaysRoot.get());
}

TEST_F(StartUpTest, ALongFrameEndsTheBarExactlyOnItsTarget) {
    ASSERT_TRUE(Bootstrap::Start(*runtime));
    Loading* loading = LoadingComponent();
    // Frames of a third of a second: each step (1/12) overshoots what is left near the end.
    for (int i = 0; i < 200 && loading->moveRate < 1.0f; ++i) {
        runtime->Tick(1.0 / 3);
        EXPECT_LE(loading->moveRate, ResourcesManager::Instance()->PreLoadRate());
    }
    EXPECT_EQ(loading->moveRate, 1.0f);
}

TEST_F(StartUpTest, FirstRunLanguageAndLogo) {
    struct Case {
        SystemLanguage phone;
        const char* stored;  // already stored before start-up ("" for none)
        const char* code;
        bool chineseLogo;
    } cases[] = {
        {SystemLanguage::ChineseSimplified, "", "zh", true},
        {SystemLanguage::Chinese, "", "zh", true},
        {SystemLanguage::ChineseTraditional, "", "zh-TW", true},
        {SystemLanguage::Japanese, "", "jp", false},  // stored as "jp"; the logo test looks for "ja"
        {SystemLanguage::Korean, "", "en", false},
        {SystemLanguage::English, "ja", "ja", true},
        {SystemLanguage::Japanese, "en", "en", false},  // a stored code is never replaced
    };
    for (auto& c : cases) {
        Lang::SetLangCode(c.stored);
        Application::SetSystemLanguage(c.phone);
        runtime.reset();
        runtime = std::make_unique<Runtime>();
        ASSERT_TRUE(Bootstrap::Start(*runtime));
        Step();
        Loading* loading = LoadingComponent();
        EXPECT_EQ(Lang::CurLangCode(), c.code) << static_cast<int>(c.phone);
        EXPECT_EQ(loading->logo_zh->activeSelf(), c.chineseLogo) << c.code;
        EXPECT_NE(loading->logo_en->activeSelf(), loading->logo_zh->activeSelf());
    }
}

}  // namespace

namespace {

TEST_F(StartUpTest, ARestartRebuildsEveryPanelOnTheKeptManagers) {
    ASSERT_TRUE(Bootstrap::Start(*runtime));
    RunUntilMain();
    auto* manager = UIManager::Instance();
    Ref<FunctionButtonPanel> oldBar = UIManager::GetUIPanel<FunctionButtonPanel>(true);
    ASSERT_TRUE(oldBar);

    GameManager::ReloadGame();
    EXPECT_TRUE(manager->m_PanelDic.empty());
    Step(2);
    EXPECT_FALSE(oldBar);
    EXPECT_NE(runtime->scenes().FindNode("Canvas/Loading"), nullptr);
    RunUntilMain();
    EXPECT_EQ(UIManager::Instance(), manager);
    auto* bar = UIManager::GetUIPanel<FunctionButtonPanel>(true);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(manager->m_AlwaysPanelStack.size(), 1u);
    // The back key asks to quit, as on a fresh start.
    runtime->input().QueueKey(Key::Escape, true);
    Step();
    EXPECT_NE(UIManager::GetUIPanel<MessageBox>(true), nullptr);
}

}  // namespace

namespace {

// Managers come up in order: the tables, then the achievement manager, and only then the profile,
// so the progress a first start makes (default unlocks, the first login day) is counted.
TEST_F(StartUpTest, TheProgressOfAFirstStartIsCounted) {
    std::vector<AchievementManager::AchievementType> reports;
    ASSERT_TRUE(Bootstrap::Start(*runtime));
    auto token = AchievementManager::Instance()->onReport.Connect(
        [&](AchievementManager::AchievementType type, int) { reports.push_back(type); });
    for (int i = 0; i < 400 && !UIManager::GetUIPanel<FunctionButtonPanel>(true); ++i) Step();
    EXPECT_NE(std::find(reports.begin(), reports.end(), AchievementManager::AchievementType::login),
              reports.end());
    EXPECT_NE(std::find(reports.begin(), reports.end(), AchievementManager::AchievementType::noteCover),
              reports.end());
    EXPECT_TRUE(std::filesystem::is_regular_file(data.File("Data/UserInfo.json")));
    AchievementManager::Instance()->onReport.Disconnect(token);
}

}  // namespace

namespace {

// A first start opens the account book with its tour, whose steps reach analytics; once the tour
// is done, the next start opens on the yard.
TEST_F(StartUpTest, AFreshInstallOpensTheAccountTourAndTheNextStartTheYard) {
    ASSERT_TRUE(Bootstrap::Start(*runtime));
    RunUntilMain();
    auto* bar = UIManager::GetUIPanel<FunctionButtonPanel>(true);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->selectedIndex, FunctionButtonPanel::Charge);
    auto* tour =
        dynamic_cast<TutorialPanel*>(UIManager::Instance()->GetSubPanel("TutorialAccountPanel", true));
    ASSERT_NE(tour, nullptr);
    auto analytics = AtomicFile::Read(data.File("analytics.jsonl"));
    ASSERT_TRUE(analytics);
    EXPECT_NE(
        analytics->find(R"("event":"tutorial","params":{"name":"tutorial_account","step":1,"finish":false})"),
        std::string::npos)
        << *analytics;
    while (!tour->IsFinish()) tour->NextStep();

    GameManager::ReloadGame();
    Step(2);
    RunUntilMain();
    bar = UIManager::GetUIPanel<FunctionButtonPanel>(true);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->selectedIndex, FunctionButtonPanel::Yard);
    EXPECT_EQ(UIManager::Instance()->GetSubPanel("TutorialAccountPanel", true), nullptr);
}

}  // namespace
