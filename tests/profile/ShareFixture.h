#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/Lang.h"
#include "framework/CanvasAdapter.h"
#include "framework/UIManager.h"
#include "platform/core/Node.h"
#include "platform/render/ImageCodec.h"
#include "platform/services/Application.h"
#include "platform/services/Share.h"
#include "platform/ui/Button.h"
#include "profile/AchievementProgress.h"
#include "profile/RecordedAnalytics.h"
#include "profile/ShareManager.h"
#include "profile/SharePanel.h"
#include "profile/ZorvicStatisticsManager.h"
#include "support/PanelFixture.h"

namespace profile_test {

// The share panel from its shipped template on a screen fitted as the application fits it, with
// the progress reports and analytics events recorded. Language "zh".
class ShareFixture : public app::test::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        AddShippedPrefab("SharePanel");
        AddShippedPrefab("MessageBox");
        Lang::SetLangCode("zh");
        analytics = app::test::RecordAnalytics();
        AchievementProgress::SetReceiver(
            [this](AchievementType type, int value) { reports.emplace_back(type, value); });
        SetScreen(1080, 1920);
        manager()->Init();
    }
    void TearDown() override {
        AchievementProgress::SetReceiver({});
        PanelFixture::TearDown();
    }

    static ShareManager* manager() { return ShareManager::Instance(); }

    // The screen's size in pixels, and the canvas fitted to it.
    void SetScreen(int width, int height) {
        runtime->SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
        if (!CanvasAdapter::Instance)
            UIManager::Instance()->MainRoot->parent()->AddComponent<CanvasAdapter>();
        CanvasAdapter::Instance->ResetCanvasScaler();
        Step();
    }
    SharePanel* Open(const platform::TexturePtr& picture, const std::string& message) {
        manager()->ShareWithScreenShot(picture, message);
        Step(2);
        return UIManager::GetUIPanel<SharePanel>(true);
    }
    // Presses send and lets the capture run to its end.
    void Send(SharePanel* panel) {
        panel->Share();
        Step(30);
    }
    static std::string SharedPath() {
        return platform::Application::persistentDataPath() + "/shareImage.png";
    }
    int Recorded(const std::string& event) const {
        int n = 0;
        for (const auto& e : analytics->events) n += e.name == event;
        return n;
    }

    std::vector<std::pair<AchievementType, int>> reports;
    std::shared_ptr<app::test::RecordingPlatformAnalytics::State> analytics{};
};

}  // namespace profile_test
