/*
 * Drives the award popup through UIManager and checks what the player would see: which animation
 * plays, which widget or picture shows and which mask takes taps. Tests show one award, a list, a
 * pet gift or the box alone, step the simulated clock, then tap a mask to skip, advance or close.
 * For ordinary awards the skip mask gives way to the close mask once the icons are in, so a test
 * has to wait or skip before it can move on. The fixture fills the static sprite, texture and
 * award tables first, because the awards and their art are looked up there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/ConfigFixture.h"
#include "data/ConfigManager.h"
#include "economy/AwardIconHelper.h"
#include "economy/AwardPanel.h"
#include "framework/UIManager.h"
#include "platform/anim/AnimationState.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/SkeletonAnimation.h"
#include "platform/ui/Text.h"
#include "support/PanelFixture.h"

using namespace platform;

namespace app::test {
namespace {

// One award of every kind, over the shipped popup and its art.
class AwardPanelTest : public PanelFixture {
protected:
    // The base set-up runs first, since the lines after it use the fixture's runtime and prefab
    // list. The catalogue is then configured before the loads that depend on it.
    void SetUp() override {
        PanelFixture::SetUp();
        ASSERT_TRUE(runtime->Service<AssetCatalogue>().Configure(AssetRoots{}));
        AddShippedPrefab("AwardPanel");
        // Atlas sprites are stored under "atlas/name", so the soap icon becomes
        // "Store_Item/Icon_Soap". The note background and the template are single assets and get
        // keys of their own below.
        for (const char* atlas :
             {"Store_Item", "Yard_Reward_Animal", "Yard_Reward_Thing", "Yard_Reward_Courtyard",
              "Accountbook_Background", "PhotoShape_UI", "Sticker_Cute", "Notepad_Tape", "Brush_UI_N",
              "ColorBrush_UI_N", "PhotoFrame_UI_N", "BookCoverN_1"})
            for (const auto& sprite : runtime->Service<AssetCatalogue>().LoadSprites(atlas))
                ResourcesManager::spriteDictionary[std::string(atlas) + "/" + sprite->name] = sprite;
        ResourcesManager::spriteDictionary["background/NoteBgN_1"] =
            runtime->Service<AssetCatalogue>().LoadSprite("NoteBgN_1");
        ResourcesManager::textureDictionary["TemplateN_1"] =
            runtime->Service<AssetCatalogue>().LoadAs<Texture2D>("TemplateN_1");
        // Two rows are there for the negative cases. Award 602 names tag item 9 while DataTagItem
        // holds only item 1, and award 1500 writes its type as "Coin", unlike the lower-case
        // "coin" of award 1.
        ASSERT_TRUE(ConfigManager::Instance().InitFromText(config_test::Document({
            {"DataAward", R"([
                {"id":1,"type":"coin","itemNum":50,"icon":"Icon_Coin"},
                {"id":2,"type":"ticket","itemNum":1,"icon":"Icon_Coupons"},
                {"id":101,"type":"chargeCover","itemID":1,"icon":"AccountCoverN_1"},
                {"id":201,"type":"photoFrame","itemID":1,"icon":"PhotoFrameN_1"},
                {"id":301,"type":"animal","itemID":1,"icon":"YardRewardAnimal_Cat"},
                {"id":401,"type":"thing","itemID":1,"icon":"YardRewardThing_DogHouse"},
                {"id":501,"type":"yard","itemID":1,"icon":"YardRewardScene_1"},
                {"id":601,"type":"tag","itemID":1,"icon":"StickerN_1"},
                {"id":602,"type":"tag","itemID":9,"icon":"StickerN_1"},
                {"id":701,"type":"tape","itemID":1,"icon":"TapeN_1"},
                {"id":801,"type":"Shape","itemID":1,"icon":"Shape_Circle"},
                {"id":901,"type":"noteCover","itemID":1,"icon":"BookCoverN_1"},
                {"id":1001,"type":"noteBG","itemID":1,"icon":"NoteBgN_1"},
                {"id":1101,"type":"line","itemID":1,"icon":"BrushN_1_UI"},
                {"id":1201,"type":"pen","itemID":1,"icon":"ColorBrushN_1_UI"},
                {"id":1301,"type":"template","itemID":1,"icon":"TemplateN_1"},
                {"id":1401,"type":"inventory","itemID":1,"itemNum":3,"icon":"Icon_Soap"},
                {"id":1500,"type":"Coin"}])"},
            {"DataTagItem", R"([{"id":1,"atlas":"Sticker_Cute","image":"StickerN_1"}])"},
            {"DataTapeItem", R"([{"id":1,"atlas":"Notepad_Tape","image":"TapeN_1"}])"},
            {"DataInventoryItem", R"([{"id":1,"atlas":"Store_Item","icon":"Icon_Soap"}])"},
        })));
    }

    static std::shared_ptr<DataAward> Award(int id) { return ConfigManager::dataAwards.Get(id); }
    static std::vector<std::shared_ptr<DataAward>> Awards(std::initializer_list<int> ids) {
        std::vector<std::shared_ptr<DataAward>> list;
        for (int id : ids) list.push_back(Award(id));
        return list;
    }
    // Passing false also finds a panel that has been closed, which lets tests check that it is
    // hidden. The result is null until the panel has been shown for the first time.
    AwardPanel* Panel() { return UIManager::GetUIPanel<AwardPanel>(false); }
    // Reads track 0 only. A missing component and an idle track both give an empty string, so a
    // comparison fails plainly instead of crashing.
    static std::string Playing(const Ref<SkeletonAnimation>& animation) {
        auto entry = animation ? animation->state().GetCurrent(0) : nullptr;
        return entry ? entry->animationName() : std::string{};
    }
    // Looks at the whole hierarchy, so a widget under a hidden parent counts as hidden, and so
    // does a reference that is not set.
    static bool Shown(const Ref<Node>& node) { return node && node->activeInHierarchy(); }
    template <class T>
    static bool Shown(const Ref<T>& c) {
        return c && c->node()->activeInHierarchy();
    }
    // The icons grow from 0 to 1, so the x scale alone tells whether they are waiting or fully in.
    float IconScale() { return Panel()->icons->rectTransform().localScale().x; }
    // Counts 64 steps to a second and rounds to the nearest: 1.6 s is 102.4, which becomes 102
    // steps, and 2.9 s is 185.6, which becomes 186.
    void Seconds(double s) { Step(static_cast<int>(s * 64 + 0.5)); }
};

TEST_F(AwardPanelTest, OneCoinAwardBurstsAndShowsItsCount) {
    UIManager::ShowAward(Award(1));
    AwardPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Shown(panel->skeletonAnimation));
    EXPECT_FALSE(Shown(panel->petGiftAnimation));
    EXPECT_EQ(Playing(panel->skeletonAnimation), "General animation");
    EXPECT_EQ(panel->countTxt->text(), "X50");
    EXPECT_TRUE(Shown(panel->count));
    EXPECT_EQ(panel->picture->sprite(), AwardIconHelper::CoinSprite());
    // While the burst runs only the skip mask can be tapped. The two masks swap once the icons
    // have reached full size.
    EXPECT_TRUE(Shown(panel->skipMask));
    EXPECT_FALSE(Shown(panel->closeMask));
    Seconds(1.6);
    EXPECT_FLOAT_EQ(IconScale(), 1);
    EXPECT_EQ(Playing(panel->skeletonAnimation), "idle");
    EXPECT_FALSE(Shown(panel->skipMask));
    EXPECT_TRUE(Shown(panel->closeMask));
    Tap(panel->closeMask);
    EXPECT_FALSE(panel->node()->activeInHierarchy());

    // A count given by the caller replaces the row's itemNum of 50, and is written with a space
    // after the X. The closed panel is reused, so the pointer from above stays valid.
    UIManager::ShowAward(Award(1), 20);
    EXPECT_EQ(panel->countTxt->text(), "X 20");
}

TEST_F(AwardPanelTest, ABoxOpensFirstAndEachAwardIsAStep) {
    // More than one award makes the panel start with the box. The order of the ids is the order of
    // the steps, with index counting from 0.
    UIManager::ShowAward(Awards({1, 601, 2}));
    AwardPanel* panel = Panel();
    EXPECT_TRUE(panel->isBox);
    EXPECT_EQ(Playing(panel->skeletonAnimation), "box");
    Seconds(2.9);
    EXPECT_FLOAT_EQ(IconScale(), 0);  // the icons wait for the box to open
    // About 4.6 s after the start the box has opened and the first award's icons are fully in.
    Seconds(1.7);
    EXPECT_FLOAT_EQ(IconScale(), 1);
    // The next step plays the ordinary burst, because the box opens only before the first award.
    // The sticker shows its own widget and no count.
    Tap(panel->closeMask);
    EXPECT_EQ(panel->index, 1);
    EXPECT_EQ(Playing(panel->skeletonAnimation), "General animation");
    EXPECT_TRUE(Shown(panel->tag));
    EXPECT_FALSE(Shown(panel->count));
    Seconds(1.6);
    Tap(panel->closeMask);
    EXPECT_EQ(panel->index, 2);
    EXPECT_EQ(panel->countTxt->text(), "X1");
    Seconds(1.6);
    // After the last award the same tap closes the panel instead of advancing the index.
    Tap(panel->closeMask);
    EXPECT_FALSE(panel->node()->activeInHierarchy());
}

TEST_F(AwardPanelTest, SkippingShowsTheIconsAtOnce) {
    UIManager::ShowAward(Awards({1, 2}));
    AwardPanel* panel = Panel();
    // One second in, the box is still opening and the icons have not begun to grow, so the skip
    // has to jump over both stages.
    Seconds(1);
    Tap(panel->skipMask);
    EXPECT_FLOAT_EQ(IconScale(), 1);
    // An active tweener could go on changing the scale after the skip, so reaching 1 is not enough
    // by itself.
    EXPECT_FALSE(panel->tweener.IsActive());
    EXPECT_EQ(Playing(panel->skeletonAnimation), "idle");
    EXPECT_TRUE(Shown(panel->closeMask));
    EXPECT_FALSE(Shown(panel->skipMask));
}

// One pet gift case: the name is the test's suffix, which gtest wants unique and alphanumeric, box
// and lovepack go to ShowPetAward, and animation is what should play.
struct PetBox {
    const char* name;
    const char* box;
    bool lovepack;
    const char* animation;
};

class PetGiftTest : public AwardPanelTest, public ::testing::WithParamInterface<PetBox> {};

TEST_P(PetGiftTest, APetGiftOpensItsBoxThenStepsOn) {
    const PetBox& c = GetParam();
    UIManager::ShowPetAward(Awards({1, 601}), c.box, c.lovepack);
    AwardPanel* panel = Panel();
    // The love pack flag decides which skeleton plays, whatever the box id: "10003" gives
    // pet_gift_SR without it and gift_belt with it.
    const auto& animation = c.lovepack ? panel->giftBeltAnimation : panel->petGiftAnimation;
    EXPECT_TRUE(Shown(animation));
    EXPECT_FALSE(Shown(panel->skeletonAnimation));
    EXPECT_EQ(Playing(animation), c.animation);
    // It cannot be skipped: no mask takes a tap until the picture is in.
    EXPECT_FALSE(Shown(panel->skipMask));
    EXPECT_FALSE(Shown(panel->closeMask));
    EXPECT_FALSE(Shown(panel->icons));
    // After about 3.1 s the gift animation hands over to the normal burst. The icons need another
    // 1.5 s before the close mask and the tip appear.
    Seconds(3.1);
    EXPECT_TRUE(Shown(panel->icons));
    EXPECT_TRUE(Shown(panel->skeletonAnimation));
    EXPECT_EQ(Playing(panel->skeletonAnimation), "General animation");
    Seconds(1.5);
    EXPECT_TRUE(Shown(panel->closeMask));
    EXPECT_TRUE(Shown(panel->tip));
    Tap(panel->closeMask);
    // The second award is a normal step, which can be skipped.
    EXPECT_TRUE(Shown(panel->skipMask));
    Tap(panel->skipMask);
    EXPECT_FLOAT_EQ(IconScale(), 1);
}

// Box "20001" stands for an id outside the four rarities and falls back to the N animation.
INSTANTIATE_TEST_SUITE_P(Boxes, PetGiftTest,
                         ::testing::Values(PetBox{"N", "10001", false, "pet_gift_N"},
                                           PetBox{"R", "10002", false, "pet_gift_R"},
                                           PetBox{"SR", "10003", false, "pet_gift_SR"},
                                           PetBox{"SSR", "10004", false, "pet_gift_SSR"},
                                           PetBox{"OtherBox", "20001", false, "pet_gift_N"},
                                           PetBox{"LoveBelt", "10003", true, "gift_belt"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AwardPanelTest, TheBoxAloneClosesByItselfAndCallsBackOnce) {
    int calls = 0;
    // With no awards to step through, the box is closable from its first frame and shows no tip.
    UIManager::ShowAwardAnim([&] { ++calls; });
    AwardPanel* panel = Panel();
    EXPECT_EQ(Playing(panel->skeletonAnimation), "box");
    EXPECT_TRUE(Shown(panel->closeMask));
    EXPECT_FALSE(Shown(panel->tip));
    // The panel closes on its own within 1.6 s, and the callback runs as part of that closing.
    Seconds(1.6);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(panel->node()->activeInHierarchy());

    // Tapped before: closed at once, and the pending close leaves the next show alone.
    UIManager::ShowAwardAnim([&] { ++calls; });
    Seconds(0.5);
    Tap(panel->closeMask);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(panel->node()->activeInHierarchy());
    UIManager::ShowAward(Award(1));
    // Together with the 0.5 s before the tap this makes 1.7 s, later than the first box's own
    // close would have come. The panel still being open and the count still 2 show that the close
    // was dropped.
    Seconds(1.2);
    EXPECT_TRUE(panel->node()->activeInHierarchy());
    EXPECT_EQ(calls, 2);
}

TEST_F(AwardPanelTest, TheBoxAloneForgetsAnEarlierList) {
    // Five seconds bring the first award fully in, so the tap moves to index 1 and leaves a list
    // and an index that the next show has to reset.
    UIManager::ShowAward(Awards({1, 2, 601}));
    Seconds(5);
    Tap(Panel()->closeMask);
    // An empty callback is allowed: the panel still closes by itself below.
    UIManager::ShowAwardAnim({});
    EXPECT_TRUE(Panel()->awards.empty());
    EXPECT_EQ(Panel()->index, 0);
    Seconds(1.6);
    EXPECT_FALSE(Panel()->node()->activeInHierarchy());
}

TEST_F(AwardPanelTest, NothingToShowShowsNothing) {
    RecordingLog log;
    // The vector type is spelled out because a bare {} could also mean a null single award. The
    // pet gift call passes a list that holds one null, which is refused like an empty one.
    UIManager::ShowAward(std::vector<std::shared_ptr<DataAward>>{});
    UIManager::ShowPetAward({nullptr}, "10001", false);
    // The check comes before the panel is created, so there is not even a hidden one. Each refused
    // call leaves one warning.
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

struct Picture {
    int award;
    const char* widget;  // the item widget shown, or "picture"
    Vec2 size;           // the picture's size; 0 for its native size
};

class AwardPictureTest : public AwardPanelTest, public ::testing::WithParamInterface<Picture> {};

TEST_P(AwardPictureTest, EachKindShowsItsPicture) {
    const Picture& c = GetParam();
    UIManager::ShowAward(Award(c.award));
    AwardPanel* panel = Panel();
    std::string widget = c.widget;
    // The two arrays run in parallel, so a new widget needs an entry at the same place in both and
    // a higher loop bound.
    const Ref<Image>* widgets[] = {&panel->tag, &panel->tape, &panel->background, &panel->cover,
                                   &panel->abookCover};
    const char* names[] = {"tag", "tape", "background", "cover", "abookCover"};
    for (int i = 0; i < 5; ++i) {
        // Checks the hidden widgets as well as the shown one. An empty widget name matches
        // nothing, so award 1500 expects all five and the picture to stay hidden.
        EXPECT_EQ(Shown(*widgets[i]), widget == names[i]) << names[i];
        if (widget == names[i]) {
            EXPECT_NE((*widgets[i])->sprite(), nullptr);
        }
    }
    EXPECT_EQ(Shown(panel->picture), widget == "picture");
    if (widget == "picture") {
        ASSERT_NE(panel->picture->sprite(), nullptr);
        // A zero size skips the check, since the native size depends on the sprite. The fixed
        // sizes differ by kind: 420 x 420 for frames, 512 x 160 for lines and pens, 450 x 600 for
        // templates.
        if (c.size.x > 0) {
            EXPECT_EQ(panel->picture->node()->rectTransform().sizeDelta(), c.size);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, AwardPictureTest,
    ::testing::Values(Picture{1, "picture", {}}, Picture{2, "picture", {}}, Picture{101, "abookCover", {}},
                      Picture{201, "picture", {420, 420}}, Picture{301, "picture", {420, 420}},
                      Picture{401, "picture", {420, 420}}, Picture{501, "picture", {420, 420}},
                      Picture{601, "tag", {}}, Picture{701, "tape", {}}, Picture{801, "picture", {420, 420}},
                      Picture{901, "cover", {}}, Picture{1001, "background", {}},
                      Picture{1101, "picture", {512, 160}}, Picture{1201, "picture", {512, 160}},
                      Picture{1301, "picture", {450, 600}}, Picture{1401, "picture", {}},
                      Picture{1500, "", {}}),
    [](const auto& info) { return "Award" + std::to_string(info.param.award); });

TEST_F(AwardPanelTest, TileIconsExistForTheKindsThatHaveThem) {
    for (int id : {1, 2, 101, 201, 601, 701, 801, 901, 1001, 1101, 1301})
        EXPECT_NE(AwardIconHelper::GetAwardSprite(*Award(id)), nullptr) << id;
    // Created after the first loop, so that only the lookups below are counted.
    RecordingLog log;
    // Some of these kinds have a picture in the panel but no tile icon, such as the pen 1201.
    // Award 602 is a kind that has icons, but its tag item does not exist.
    for (int id : {301, 401, 501, 1201, 1401, 1500, 602})
        EXPECT_EQ(AwardIconHelper::GetAwardSprite(*Award(id)), nullptr) << id;
    // One error for each of the seven ids: a lookup that fails returns null and also says so in
    // the log.
    EXPECT_EQ(log.Count(LogLevel::Error), 7);
}

}  // namespace
}  // namespace app::test
