/*
 * Builds yard scenes under the camera's root and checks the objects, their animations and
 * positions, and the camera's fit to the screen. A build runs over several frames, so tests start
 * it through LoadScene, NextScene or PreScene and step until IsLoadingScene is false before they
 * read the lists. Start comes before any build because it fills the store that names the current
 * scene. What a build shows follows from the profile and the configuration, so tests change those
 * first. The camera tests use only the fixture's camera and need no scene.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "YardFixture.h"
#include "framework/UIMessage.h"
#include "platform/core/Log.h"
#include "platform/ui/SkeletonAnimation.h"

using namespace platform;

namespace app::test {
namespace {

// Scene building and switching, the scene objects and the camera.
class YardSceneTest : public YardFixture {
protected:
    void SetUp() override {
        YardFixture::SetUp();
        Start();
    }
    // Reads track 0 and gives an empty string when there is no object, no animation state or no
    // entry, so a failed lookup shows up as a wrong name and not as a crash.
    static std::string Playing(YardBase* object) {
        if (!object || !object->spineAnimationState) return {};
        auto entry = object->spineAnimationState->GetCurrent(0);
        return entry ? entry->animationName() : std::string{};
    }
    // Also finds inactive things, which lets a test look at one that the user does not own. Null
    // entries in the list are skipped.
    static YardThing* Thing(int id) {
        for (const auto& thing : Yard().thingList)
            if (thing && thing->id == id) return thing.get();
        return nullptr;
    }
};

TEST_F(YardSceneTest, TheSceneShowsWhatTheUserOwnsAndHasUnlocked) {
    Build();
    // The lists hold the whole scene and not just what is owned: the fence and the dog are built
    // too and left inactive. With the backdrop that makes 1 + 2 + 2 = 5 children.
    ASSERT_EQ(Yard().thingList.size(), 2u);
    ASSERT_EQ(Yard().animalList.size(), 2u);
    // The backdrop, then the things and the animals in the order of the scene's lists.
    ASSERT_EQ(yardRoot->childCount(), 5);
    EXPECT_EQ(yardRoot->GetChild(0)->name(), "YardScene_1");
    EXPECT_TRUE(Thing(1)->node()->activeSelf());
    EXPECT_EQ(Playing(Thing(1)), "idle");
    EXPECT_FALSE(Thing(2)->node()->activeSelf());  // the fence is not owned
    YardAnimal* cat = Yard().GetYardAnimal(1);
    EXPECT_TRUE(cat->node()->activeSelf());
    EXPECT_EQ(Playing(cat), "idle_dirty");  // a new profile's cat
    EXPECT_FALSE(Yard().GetYardAnimal(2)->node()->activeSelf());
    EXPECT_EQ(Yard().CurrentSceneThings(), (std::vector<int>{1, 2}));
    EXPECT_EQ(Yard().CurrentSceneAnimals(), (std::vector<int>{1, 2}));
}

TEST_F(YardSceneTest, MissingRowsAndTemplatesAreSkippedWithAWarning) {
    // Item 9 has no configuration row, while animal 3 below has a row but no template in scene 1.
    // Each is skipped with one warning, which gives the two expected. SetUp parses the
    // configuration anew, so these edits stay within this test.
    ConfigManager::dataYardScenes.Get(1)->item = "1,9";
    ConfigManager::dataYardScenes.Get(1)->animal = "3";  // a template of another scene
    RecordingLog warnings;
    Build();
    EXPECT_EQ(Yard().thingList.size(), 1u);
    EXPECT_TRUE(Yard().animalList.empty());
    EXPECT_EQ(warnings.Count(LogLevel::Warning), 2);
}

TEST_F(YardSceneTest, TheFirstBuildUsesThePreloadedSceneAndLaterOnesLoadTheirs) {
    Preload(1);
    int loadings = 0;
    // The loading panel opening is the sign that a build fetched templates itself. The count runs
    // on over both builds: none for the preloaded scene, one for the return.
    UIMessage::OnUIPanelOpen.Connect(
        [&](UIPanelBase* panel) { loadings += panel->TypeName() == "LoadingPanel"; });
    Build();
    EXPECT_EQ(loadings, 0);
    EXPECT_EQ(Yard().thingList.size(), 2u);
    Build();  // a return to the yard tab
    EXPECT_EQ(loadings, 1);
    EXPECT_EQ(Yard().thingList.size(), 2u);
}

TEST_F(YardSceneTest, AFirstBuildOfAnotherSceneThanThePreloadedOneLoadsIt) {
    // The store still names scene 1, so the templates of scene 2 are the wrong ones. A build that
    // relied on them would find neither the dog house nor the cat.
    Preload(2);
    Build();
    EXPECT_EQ(Yard().thingList.size(), 2u);
    EXPECT_NE(Yard().GetYardAnimal(1), nullptr);
}

TEST_F(YardSceneTest, ASecondLoadWhileOneRunsIsIgnored) {
    Yard().LoadScene();
    Yard().LoadScene();
    // Steps a fixed 40 frames and does not stop when loading ends, so a second build would have
    // time to show itself by doubling both lists.
    for (int i = 0; i < 40; ++i) Step();
    EXPECT_EQ(Yard().thingList.size(), 2u);
    EXPECT_EQ(Yard().animalList.size(), 2u);
}

TEST_F(YardSceneTest, CleanRemovesTheObjectsAndReleasesTheTemplates) {
    Build();
    Yard().Clean();
    Step();
    EXPECT_EQ(yardRoot->childCount(), 0);
    EXPECT_TRUE(Yard().thingList.empty());
    EXPECT_TRUE(Yard().animalList.empty());
    EXPECT_TRUE(ResourcesManager::yardDictionary.empty());
}

TEST_F(YardSceneTest, ScenesFollowTheOrderTheyWereUnlockedIn) {
    // Unlocking 3 before 2 makes the order 1, 3, 2, which a walk in order of id would not follow.
    Profile().UnlockYard(3);
    Profile().UnlockYard(2);
    Build();
    Yard().NextScene();
    // The new scene is already in memory, in the preferences and in the file while its build is
    // still running.
    EXPECT_EQ(Yard().CurrentScene(), 3);
    EXPECT_EQ(Preferences::Get().GetInt("YardScene"), 3);
    EXPECT_EQ(nlohmann::json::parse(*StoreText())["currentScene"], 3);
    // Each switch is run to its end before the next, because LoadScene ignores a call while a
    // build is in progress.
    for (int i = 0; i < 40 && Yard().IsLoadingScene(); ++i) Step();
    Yard().NextScene();
    EXPECT_EQ(Yard().CurrentScene(), 2);
    for (int i = 0; i < 40 && Yard().IsLoadingScene(); ++i) Step();
    EXPECT_EQ(Yard().thingList.size(), 1u);  // the pond
    Yard().PreScene();
    EXPECT_EQ(Yard().CurrentScene(), 3);
    for (int i = 0; i < 40 && Yard().IsLoadingScene(); ++i) Step();
    Yard().PreScene();
    for (int i = 0; i < 40 && Yard().IsLoadingScene(); ++i) Step();
    Yard().PreScene();  // at the first: the first again
    EXPECT_EQ(Yard().CurrentScene(), 1);
}

TEST_F(YardSceneTest, TheSignInChainStartsAfterABuildWhileTheYardHoldsObjects) {
    int chains = 0;
    Yard().onCheckLogin.Connect([&] { ++chains; });
    Build();
    // Ten steps are about 0.16 seconds, just past the 0.1 second delay before the sign-in check.
    Step(10);
    EXPECT_EQ(chains, 0);  // the yard's tour is not complete
    Preferences::Get().SetInt("tutorial_yard", 1);
    Build();
    Step(10);
    EXPECT_EQ(chains, 1);
    Build();
    // Clean comes before the delay has run out, so the check finds an empty yard and the total
    // stays at one.
    Yard().Clean();  // the tab left before 0.1 s
    Step(10);
    EXPECT_EQ(chains, 1);
}

TEST_F(YardSceneTest, AnAnimalWithoutADirtyIdleLoopsItsIdle) {
    Build();
    YardAnimal* cat = Yard().GetYardAnimal(1);
    // Without a dirty idle to play, the dirty cat must fall back to its plain idle and log one
    // warning.
    cat->dirtyAnimationName.clear();
    RecordingLog warnings;
    cat->PlayIdle();
    EXPECT_EQ(Playing(cat), "idle");
    EXPECT_EQ(warnings.Count(LogLevel::Warning), 1);
    cat->PlayTouch();  // never for a dirty animal
    EXPECT_EQ(Playing(cat), "idle");
    Animal(1)->Wash();
    cat->PlayIdle();
    cat->PlayTouch();
    EXPECT_EQ(Playing(cat), "touch");
}

TEST_F(YardSceneTest, PositionsComeFromTheObjectsTemplates) {
    Build();
    YardAnimal* cat = Yard().GetYardAnimal(1);
    EXPECT_EQ(Yard().GetAnimalUIPosition(1), cat->UIPosition);
    EXPECT_EQ(Yard().GetAnimalPlayPosition(1), cat->PlayPosition);
    EXPECT_EQ(Yard().GetAnimalWashPosition(1), cat->WashPosition);
    EXPECT_EQ(Yard().GetAnimaGiftUI(1), cat->GiftPosition);
    EXPECT_EQ(Yard().GetAnimalOutPosition(1), cat->OutPosition);
    // Makes sure the template really holds a position; the equal pairs above would also match if
    // both sides were zero.
    EXPECT_NE(Yard().GetAnimalUIPosition(1), Vec2{});
    EXPECT_EQ(Yard().GetThingUIPosition(1), Thing(1)->UIPosition);
    // Id 7 exists in no list. The lookups answer with a zero vector, so callers need no check for
    // a missing object.
    EXPECT_EQ(Yard().GetAnimalUIPosition(7), Vec2{});
    EXPECT_EQ(Yard().GetThingUIPosition(7), Vec2{});
    // Unlike the others, this is the position of the animal's own node and not one stored with its
    // template.
    EXPECT_EQ(Yard().GetAnimalToUIPosition(1), cat->node()->rectTransform().position());
    EXPECT_EQ(Yard().GetAnimalToUIPosition(7), Vec3{});
}

struct Fit {
    const char* name;
    Vec2 screen;
    float size;
    float height;
};

// Derives from YardFixture directly, so neither Start nor a build runs before the camera is
// fitted.
class YardCameraTest : public YardFixture, public ::testing::WithParamInterface<Fit> {};

// Only the whole-number quotient of height by width counts.
TEST_P(YardCameraTest, FitsTallScreens) {
    const Fit& c = GetParam();
    // The rows fit a size of 5.4 times the quotient, but at least 9.6, and a height of the size
    // less 8.6. For 1080 by 2340 the quotient 2.17 counts as 2, giving 10.8 and 2.2; for 1536 by
    // 2048 it counts as 1, so 9.6 and 1 apply.
    yardCamera->FitScreen(c.screen);
    EXPECT_NEAR(yardCamera->orthographicSize, c.size, 1e-4);
    EXPECT_NEAR(yardCamera->localPosition.y, c.height, 1e-4);
    EXPECT_EQ(yardCamera->localPosition.z, -10);
    // The view's height fills the screen's; the yard moves against the camera.
    EXPECT_NEAR(yardCamera->scaler->referenceResolution().y, c.size * 200, 1e-2);
    EXPECT_NEAR(yardRoot->rectTransform().anchoredPosition().y, -c.height * 100, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(Screens, YardCameraTest,
                         ::testing::Values(Fit{"NineBySixteen", {1080, 1920}, 9.6f, 1},
                                           Fit{"NineByNineteenAndAHalf", {1080, 2340}, 10.8f, 2.2f},
                                           Fit{"ThreeByFour", {1536, 2048}, 9.6f, 1},
                                           Fit{"OneByThree", {1080, 3300}, 16.2f, 7.6f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace app::test
