#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/ConfigFixture.h"
#include "data/ConfigManager.h"
#include "data/GameConfig.h"
#include "framework/ResourcesManager.h"
#include "platform/anim/AnimationState.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Clock.h"
#include "platform/core/Node.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/Preferences.h"
#include "profile/ManualHostedAnalytics.h"
#include "profile/RecordingPlatformAnalytics.h"
#include "profile/UserInfoManager.h"
#include "profile/ZorvicStatisticsManager.h"
#include "support/PanelFixture.h"
#include "yard/AchievementManager.h"
#include "yard/YardAnimal.h"
#include "yard/YardCamera.h"
#include "yard/YardManager.h"
#include "yard/YardThing.h"

namespace app::test {

using Progress = AchievementManager::AchievementType;

// A local clock reading in 2026.
inline platform::DateTime At(int month, int day, int hour, int minute, int second = 0) {
    return platform::DateTime::Make(2026, month, day, hour, minute, second, 0, platform::DateTimeKind::Local);
}

// Two scenes over the shipped yard templates: scene 1 with the dog house, the fence and the cat
// and dog; scene 2 with the pond and the rabbit. The cat goes out at 8:30 (half the time) and at
// 20:00 (always) for 30 to 60 minutes and brings back box 10001 or 10002; its love box is 20001.
// The dog waits for the fence. New profiles own scene 1, the dog house and the cat (dirty).
inline std::string YardConfig() {
    return config_test::Document({
        {"DataYardScene", R"([{"id":1,"item":"1,2","animal":"1,2","unlock":1},
                              {"id":2,"item":"4","animal":"3"}, {"id":3,"item":"","animal":""}])"},
        {"DataYardItem", R"([{"id":1,"asset":"YardThing_DogHouse","unlock":1},
                             {"id":2,"asset":"YardThing_Fence"}, {"id":4,"asset":"YardThing_Pond"}])"},
        {"DataYardAnimal", R"([
            {"id":1,"name":"yard_animal_cat","asset":"YardAnimal_Cat","washItem":1,"loveAward":"20001",
             "outTime":"8:30,20:00","outRate":"0.5,1","duration":"30,60","award":"10001,10002",
             "awardRate":"0.6,0.4","unlock":1},
            {"id":2,"asset":"YardAnimal_Dog","washItem":1,"preUnlockTable":"DataYardItem","preUnlockID":2,
             "loveAward":"20001","outTime":"7:00","outRate":"1","duration":"45,90","award":"10002",
             "awardRate":"1"},
            {"id":3,"asset":"YardAnimal_Rabbit","washItem":1,"loveAward":"20001","outTime":"9:15",
             "outRate":"1","duration":"20,40","award":"10001","awardRate":"1"}])"},
        {"DataPetPack", R"([{"id":10001,"coin":20,"ticket":0,"awards":"601,602"},
                            {"id":10002,"coin":5,"ticket":1,"awards":""},
                            {"id":20001,"coin":30,"ticket":1,"awards":"1403"}])"},
        {"DataAward", R"([{"id":1,"type":"coin","itemNum":100,"icon":"Icon_Coin"},
                          {"id":2,"type":"ticket","itemNum":1,"icon":"Icon_Coupons"},
                          {"id":601,"type":"tag","itemID":1,"icon":"StickerN_1"},
                          {"id":602,"type":"tag","itemID":2,"icon":"StickerN_2"},
                          {"id":1401,"type":"inventory","itemID":1,"itemNum":3,"icon":"Icon_Soap"},
                          {"id":1403,"type":"inventory","itemID":3,"itemNum":5,"icon":"Icon_Snack"}])"},
        {"DataTagItem", R"([{"id":1,"atlas":"Sticker_Cute","image":"StickerN_1"},
                            {"id":2,"atlas":"Sticker_Cute","image":"StickerN_2"}])"},
        {"DataInventoryItem", R"([{"id":1,"atlas":"Store_Item","icon":"Icon_Soap"},
                                  {"id":3,"atlas":"Store_Item","icon":"Icon_Snack"}])"},
    });
}

// The yard manager in a main scene with its camera and yard root, over the shipped catalogue
// (yard templates, skeletons, the award popup), a first-run profile, the achievements and a
// recording analytics link. The clock stands at 2026-12-27 10:00 unless a test moves it.
class YardFixture : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        ConfigManager::strictParse = true;
        ASSERT_TRUE(runtime->Service<platform::AssetCatalogue>().Configure(platform::AssetRoots{}));
        AddShippedPrefab("LoadingPanel");
        AddShippedPrefab("AwardPanel");
        ASSERT_TRUE(ConfigManager::Instance().InitFromText(Config()));
        analytics->completeAtOnce = true;
        ZorvicStatisticsManager::SetInstance(
            std::make_unique<ZorvicStatisticsManager>(std::make_unique<RecordingPlatformAnalytics>(analytics),
                                                      std::make_shared<ManualHostedAnalytics>()));
        ZorvicStatisticsManager::Instance().Init();
        AchievementManager::Instance()->Init();
        AchievementManager::Instance()->onReport.Connect(
            [this](Progress type, int value) { reports.emplace_back(type, value); });
        Profile().LoadData();
        camera = platform::Node::New("YardCamera");
        camera->AddComponent<platform::Canvas>()->SetSortingOrder(-1);
        auto* scaler = camera->AddComponent<platform::CanvasScaler>();
        yardRoot = platform::Node::New("Yard", camera);
        yardCamera = camera->AddComponent<YardCamera>();
        yardCamera->scaler = scaler;
        yardCamera->world = yardRoot;
    }
    void TearDown() override {
        PanelFixture::TearDown();
        ConfigManager::strictParse = m_strict;
    }

    virtual std::string Config() { return YardConfig(); }

    // What a main-scene start does: the store read or made and the clock's first pass.
    YardManager& Start() {
        Yard().Init();
        return Yard();
    }
    // The scene's templates as the start-up preload leaves them.
    void Preload(int scene) {
        bool done = false;
        auto routine = [&]() -> platform::Routine {
            co_await ResourcesManager::Instance()->LoadYardScene(scene);
            done = true;
        };
        ResourcesManager::Instance()->StartRoutine(routine());
        for (int i = 0; i < 20 && !done; ++i) Step();
        ASSERT_TRUE(done);
    }
    // The sprites of a generated atlas, as the start-up preload keeps them.
    void UseAtlas(const std::string& atlas) {
        for (const auto& sprite : runtime->Service<platform::AssetCatalogue>().LoadSprites(atlas))
            ResourcesManager::spriteDictionary[atlas + "/" + sprite->name] = sprite;
    }
    // A scene build through LoadScene, run to its end.
    void Build() {
        Yard().LoadScene();
        for (int i = 0; i < 40 && Yard().IsLoadingScene(); ++i) Step();
        ASSERT_FALSE(Yard().IsLoadingScene());
    }

    static YardManager& Yard() { return *YardManager::Instance(); }
    static UserInfoManager& Profile() { return *UserInfoManager::Instance(); }
    static UserYardData& Store() { return YardManager::yardData; }
    static std::shared_ptr<AnimalData> Animal(int id) { return Profile().GetAnimal(id); }
    static std::string StorePath() { return GameConfig::YardDataPath(); }
    static std::optional<std::string> StoreText() { return platform::AtomicFile::Read(StorePath()); }
    static void PutStore(const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(StorePath()).parent_path());
        ASSERT_TRUE(platform::AtomicFile::Write(StorePath(), text));
    }
    // An owned and unlocked animal, clean when asked.
    static std::shared_ptr<AnimalData> Adopt(int id, bool clean = true) {
        Profile().AddAnimal(id);
        Profile().UnlockAnimal(id);
        auto animal = Animal(id);
        if (clean) animal->Wash();
        return animal;
    }
    int Count(Progress type) const {
        int n = 0;
        for (const auto& [t, v] : reports) n += t == type ? v : 0;
        return n;
    }
    int Recorded(const std::string& event) const {
        int n = 0;
        for (const auto& e : analytics->events) n += e.name == event;
        return n;
    }

    std::shared_ptr<RecordingPlatformAnalytics::State> analytics{
        std::make_shared<RecordingPlatformAnalytics::State>()};
    std::vector<std::pair<Progress, int>> reports;
    platform::Node* camera{nullptr};
    platform::Node* yardRoot{nullptr};
    YardCamera* yardCamera{nullptr};

private:
    bool m_strict{ConfigManager::strictParse};
};

}  // namespace app::test
