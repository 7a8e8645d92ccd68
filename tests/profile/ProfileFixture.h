#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/ConfigFixture.h"
#include "data/ConfigManager.h"
#include "data/GameConfig.h"
#include "platform/services/AtomicFile.h"
#include "profile/ManualHostedAnalytics.h"
#include "profile/RecordingPlatformAnalytics.h"
#include "profile/UserInfoManager.h"
#include "profile/ZorvicStatisticsManager.h"
#include "support/AppFixture.h"
#include "yard/AchievementManager.h"

namespace app::test {

using Progress = AchievementManager::AchievementType;
using Reports = std::vector<std::pair<Progress, int>>;
using EventList = std::vector<std::pair<std::string, AnalyticsDictionary>>;

// A small configuration: a few rows per decoration table (some flagged for new profiles), two
// yard scenes, yard things 10-12, animals 20-22 and one award of every kind.
inline std::string ProfileConfig() {
    return config_test::Document({
        {"DataBookCover", R"([{"id":1,"unlock":1},{"id":2},{"id":3,"unlock":1}])"},
        {"DataAccountCover", R"([{"id":1,"unlock":1},{"id":2}])"},
        {"DataNote", R"([{"id":5,"unlock":1},{"id":6,"unlock":2}])"},
        {"DataPhotoFrame", R"([{"id":1,"unlock":1},{"id":2}])"},
        {"DataPhotoShape", R"([{"id":1,"unlock":1},{"id":2}])"},
        {"DataNoteBg", R"([{"id":1,"unlock":1},{"id":2}])"},
        {"DataTagItem", R"([{"id":1,"unlock":1},{"id":1,"unlock":1},{"id":2},{"id":3,"unlock":1}])"},
        {"DataTapeItem", R"([{"id":1,"unlock":1},{"id":2}])"},
        {"DataPenItem", R"([{"id":1,"unlock":1},{"id":2}])"},
        {"DataLineItem", R"([{"id":1,"unlock":1},{"id":2}])"},
        {"DataYardScene", R"([{"id":1,"item":"10,11","animal":"20","unlock":1},
                              {"id":2,"item":"12","animal":"21, 22"}])"},
        {"DataYardItem", R"([{"id":10,"unlock":1},{"id":11},{"id":12}])"},
        {"DataYardAnimal", R"([{"id":20,"unlock":1},{"id":21},{"id":22}])"},
        {"DataAward", R"([
            {"id":1,"type":"coin","itemNum":50}, {"id":2,"type":"ticket","itemNum":0},
            {"id":101,"type":"chargeCover","itemID":2}, {"id":102,"type":"noteCover","itemID":2},
            {"id":103,"type":"template","itemID":6}, {"id":104,"type":"tag","itemID":2},
            {"id":105,"type":"tape","itemID":2}, {"id":106,"type":"yard","itemID":2},
            {"id":107,"type":"photoFrame","itemID":2}, {"id":108,"type":"Shape","itemID":2},
            {"id":109,"type":"noteBG","itemID":2}, {"id":110,"type":"line","itemID":2},
            {"id":111,"type":"pen","itemID":2}, {"id":112,"type":"thing","itemID":11},
            {"id":113,"type":"animal","itemID":21}, {"id":114,"type":"inventory","itemID":7,"itemNum":2},
            {"id":115,"type":""}, {"id":116,"type":"Coin","itemNum":5}, {"id":117,"type":"tag","itemID":3}])"},
    });
}

// The profile manager on the fixture configuration, with every progress report, every save and
// every platform analytics event recorded. The platform link is ready; the hosted one is not.
class ProfileFixture : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        ConfigManager::strictParse = true;
        Start();
    }
    void TearDown() override {
        AppFixture::TearDown();
        ConfigManager::strictParse = m_strict;
    }

    // A new runtime: fresh managers with an empty profile, as before the first start-up.
    void Restart() {
        StartRuntime();
        Start();
    }

    void WriteStore(const std::string& text) {
        std::filesystem::create_directories(GameConfig::DataPath());
        ASSERT_TRUE(platform::AtomicFile::Write(GameConfig::UserInfoPath(), text));
    }

    UserInfoManager& Manager() { return *UserInfoManager::Instance(); }
    const UserInfo& Profile() { return Manager().GetUserInfo(); }
    DataAward& Award(int id) { return *ConfigManager::dataAwards.Get(id); }

    // The platform link's events in order, as (event, parameters).
    EventList Events() const {
        EventList events;
        for (const auto& e : platformState->events) events.emplace_back(e.name, e.params);
        return events;
    }
    void ClearRecords() {
        reports.clear();
        saves = 0;
        platformState->events.clear();
    }

    std::shared_ptr<RecordingPlatformAnalytics::State> platformState{
        std::make_shared<RecordingPlatformAnalytics::State>()};
    std::shared_ptr<ManualHostedAnalytics> hosted{std::make_shared<ManualHostedAnalytics>()};
    Reports reports;
    int saves{0};

private:
    // What a start-up makes in each runtime: the configuration, the analytics front and the
    // managers, with the recorders wired.
    void Start() {
        ASSERT_TRUE(ConfigManager::Instance().InitFromText(ProfileConfig()));
        platformState->completeAtOnce = true;
        ZorvicStatisticsManager::SetInstance(std::make_unique<ZorvicStatisticsManager>(
            std::make_unique<RecordingPlatformAnalytics>(platformState), hosted));
        ZorvicStatisticsManager::Instance().Init();
        AchievementManager::Instance()->Init();
        AchievementManager::Instance()->onReport.Connect(
            [this](Progress type, int value) { reports.emplace_back(type, value); });
        Manager().onSaved.Connect([this] { ++saves; });
    }

    bool m_strict{ConfigManager::strictParse};
};

}  // namespace app::test
