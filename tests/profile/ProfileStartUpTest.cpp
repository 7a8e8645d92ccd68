/*
 * Boots the whole application through Bootstrap, steps it until the function button panel is up,
 * then checks the profile, its stored file and the analytics log that a first start leaves behind.
 * The same test then reloads the game and runs to the panel again. That second half counts on the
 * first having stored its login, since loginTimes must go from 1 to 2.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Bootstrap.h"
#include "app/FunctionButtonPanel.h"
#include "app/GameManager.h"
#include "data/ConfigManager.h"
#include "data/GameConfig.h"
#include "framework/UIManager.h"
#include "platform/services/AtomicFile.h"
#include "profile/UserInfoManager.h"
#include "profile/ZorvicStatisticsManager.h"
#include "support/AppFixture.h"
#include "yard/AchievementManager.h"

using namespace platform;

namespace {

class ProfileStartUpTest : public app::test::AppFixture {
protected:
    void RunUntilMain() {
        // The bound of 600 steps turns a start-up that never reaches the panel into a failure
        // instead of a hang. A failed ASSERT leaves only this helper, not the test that called it.
        for (int i = 0; i < 600 && !UIManager::GetUIPanel<FunctionButtonPanel>(true); ++i) Step();
        ASSERT_NE(UIManager::GetUIPanel<FunctionButtonPanel>(true), nullptr);
    }
};

TEST_F(ProfileStartUpTest, AFirstStartWritesTheProfileAndTheAnalyticsOfItsDefaults) {
    ASSERT_TRUE(Bootstrap::Start(*runtime));
    RunUntilMain();
    EXPECT_TRUE(AchievementManager::Instance()->inited);
    ASSERT_TRUE(std::filesystem::exists(GameConfig::UserInfoPath()));
    const UserInfo& u = UserInfoManager::Instance()->GetUserInfo();
    EXPECT_EQ(u.loginDays, 1);
    EXPECT_EQ(u.loginTimes, 1);
    EXPECT_FALSE(u.userNoteCovers.empty());
    EXPECT_FALSE(u.ownAnimals.empty());

    auto analytics = AtomicFile::Read(data.File("analytics.jsonl"));
    ASSERT_TRUE(analytics);
    EXPECT_NE(analytics->find("\"event\":\"pet_get\""), std::string::npos);
    EXPECT_NE(analytics->find("\"event\":\"building_unlock\""), std::string::npos);

    // A restart reads the stored profile on the kept manager: one more login, the same day.
    auto* manager = UserInfoManager::Instance();
    GameManager::ReloadGame();
    Step(2);
    RunUntilMain();
    EXPECT_EQ(UserInfoManager::Instance(), manager);
    EXPECT_EQ(manager->GetUserInfo().loginTimes, 2);
    EXPECT_EQ(manager->GetUserInfo().loginDays, 1);
}

}  // namespace
