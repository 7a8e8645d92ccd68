#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/Bootstrap.h"
#include "app/FunctionButtonPanel.h"
#include "app/SettingsPanel.h"
#include "data/Lang.h"
#include "framework/TutorialManager.h"
#include "framework/UIManager.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "support/AppFixture.h"

namespace app::test {

// The application started on the shipped content, in "zh" with its tours seen, up to its main scene, with the
// settings panel shown on it.
class SettingsFixture : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        ASSERT_TRUE(Bootstrap::Start(*runtime));
        // A first run in Chinese, whatever the machine's language: set before the loading scene starts.
        Lang::SetLangCode("zh");
        // Every tour seen, so none covers the screens under test.
        TutorialManager::SkipTutorials();
        ASSERT_TRUE(RunToMain());
        PassSignInChain();
        settings = UIManager::ShowPanel<SettingsPanel>();
        ASSERT_NE(settings, nullptr);
        Step();
    }

    // Frames until the main scene shows its tab bar (a restart included).
    bool RunToMain() {
        for (int i = 0; i < 400; ++i) {
            Step(1, 1.0 / 16);
            if (UIManager::IsInstantiated() && UIManager::GetUIPanel<FunctionButtonPanel>(true)) {
                Step();
                return true;
            }
        }
        return false;
    }

    // The start opens on the yard, whose first build of the day runs the sign-in chain: its boards
    // and the timed event's popup are closed in turn (their awards granted), so none covers the
    // screens under test.
    void PassSignInChain() {
        for (int round = 0; round < 6; ++round) {
            Step(16, 1.0 / 16);
            for (const char* name : {"AwardPanel", "DailyBonusPanel", "MonthlyBonusPanel", "TimeEventPopup"})
                if (UIManager::Instance()->GetSubPanel(name, true))
                    UIManager::Instance()->CloseSubPanel(name);
        }
        Step(16, 1.0 / 16);
    }

    SettingsPanel* settings{nullptr};
};

}  // namespace app::test
