/*
 * Picker cells are instantiated and fed sprites or note records whose names carry a rarity, and
 * the frame sprite they end up showing is then read back by name. SetUp registers the sticker
 * frames and the cover frames first, under different names, so a test can tell the two sets apart.
 * The pointer tests move a mouse and a finger over a page area and watch notes->canMove, which
 * DargBackground writes. Input is queued first and takes effect in the frame that the next Step
 * runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PickerFixture.h"
#include "data/DataNote.h"
#include "journal/DargBackground.h"
#include "journal/TagSelectItem.h"
#include "journal/TemplateBgItem.h"
#include "journal/TemplateItem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"

namespace {

using journal_test::PickerFixture;

class PickerItemsTest : public PickerFixture {
protected:
    void SetUp() override {
        PickerFixture::SetUp();
        for (const char* rarity : {"SSR", "SR", "R", "N"}) {
            AddSprite("Notepad_LevelFrame", std::string("Pic_Sticker_") + rarity);
            AddSprite("Notepad_LevelFrame", std::string("Pic_CoverLevel_") + rarity);
        }
    }
    template <class Item>
    Item* Make() {
        return ResourcesManager::Instantiate<Item>(manager->MainRoot.get());
    }
    // A 2 by 2 texture is enough, since the tests read a sprite's name and not its pixels.
    static platform::SpritePtr Named(const std::string& name) {
        return platform::Sprite::Whole(platform::Texture2D::Create(2, 2), name);
    }
    // A hidden frame node and a frame without a sprite both read as an empty string, so a test
    // that expects one accepts either.
    static std::string Frame(const platform::Ref<platform::Image>& frame) {
        return frame->node()->activeSelf() && frame->sprite() ? frame->sprite()->name : "";
    }
};

TEST_F(PickerItemsTest, RarityFramesReadTheNameSsrThenSrThenRCaseSensitively) {
    // The order of the checks matters because the shorter marks sit inside the longer ones:
    // StickerSSR_7 also contains SR and R, and SRR contains R as well as SR yet must give SR. A
    // name with none of the three falls back to N, as sticker_sr does because its letters are
    // lower case.
    struct Case {
        const char* name;
        const char* rarity;
    } cases[] = {{"StickerSSR_7", "SSR"}, {"TemplateSR_4", "SR"}, {"NoteBgR_3", "R"},
                 {"StickerN_1", "N"},     {"sticker_sr", "N"},    {"SRR", "SR"}};
    TagSelectItem* sticker = Make<TagSelectItem>();
    TemplateBgItem* background = Make<TemplateBgItem>();
    TemplateItem* row = Make<TemplateItem>();
    ASSERT_TRUE(sticker && background && row);
    // The same three items serve all the cases, so Init also has to replace the frame left by the
    // case before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sticker->Init(Named(c.name));
        EXPECT_EQ(Frame(sticker->levelFrame), std::string("Pic_Sticker_") + c.rarity);
        background->Init(Named(c.name));
        EXPECT_EQ(Frame(background->levelFrame), std::string("Pic_CoverLevel_") + c.rarity);
        auto data = std::make_shared<DataNote>();
        data->icon = c.name;
        row->Init(data);
        EXPECT_EQ(Frame(row->levelFrame), std::string("Pic_CoverLevel_") + c.rarity);
    }
}

TEST_F(PickerItemsTest, AnIconWithoutPictureShowsNoFrame) {
    TagSelectItem* sticker = Make<TagSelectItem>();
    // A frame is shown first so that the empty sprite has something to take away; on a fresh item
    // the check could pass without any clearing.
    sticker->Init(Named("StickerSSR_7"));
    sticker->Init(platform::SpritePtr{});
    EXPECT_EQ(Frame(sticker->levelFrame), "");
    EXPECT_FALSE(sticker->icon->node()->activeSelf()) << "an empty sticker, not a white box";

    // A row whose picture is missing is kept, with an empty sticker.
    auto row = ConfigManager::dataTagItems.Get(1);
    sticker->Init(row);
    EXPECT_EQ(sticker->config, row);
    EXPECT_EQ(Frame(sticker->levelFrame), "");
}

TEST_F(PickerItemsTest, GreyLookMarksATemplateNotOwnedAndComesBack) {
    TemplateItem* row = Make<TemplateItem>();
    auto grey = std::make_shared<platform::Material>();
    // The material has to be in place before SetUIGery, which puts it on iconTemp and shows
    // notGet. SetNormalColor undoes both.
    row->uiGreyMaterial = grey;
    row->SetUIGery();
    EXPECT_EQ(row->iconTemp->material(), grey);
    EXPECT_TRUE(row->notGet->activeSelf());
    row->SetNormalColor();
    EXPECT_EQ(row->iconTemp->material(), nullptr);
    EXPECT_FALSE(row->notGet->activeSelf());
}

TEST_F(PickerItemsTest, PointerOverTheBackgroundGrantsOneFingerMovesWhileItIsThere) {
    for (bool enableDrag : {true, false}) {
        SCOPED_TRACE(enableDrag);
        platform::Node* area = platform::Node::New("Page", manager->MainRoot.get());
        area->rectTransform().SetSizeDelta({400, 400});
        area->AddComponent<platform::Image>();
        area->AddComponent<DargBackground>()->enableDrag = enableDrag;
        Step();
        platform::Vec2 inside = area->rectTransform().WorldRect().center();
        // The flag starts at the opposite of the expected result, so the check fails unless the
        // pointer's arrival writes it: false to true with dragging enabled, true to false without.
        notes->canMove = !enableDrag;
        runtime->input().QueueMouseMove(inside);
        Step();
        EXPECT_EQ(notes->canMove, enableDrag);
        // Raised by hand so that leaving has something to clear in the pass with dragging disabled
        // too.
        notes->canMove = true;
        runtime->input().QueueMouseMove({inside.x + 1000, inside.y});
        Step();
        EXPECT_FALSE(notes->canMove);
        area->DestroyImmediate();
    }
}

TEST_F(PickerItemsTest, AFingerLiftedOffTheBackgroundLeavesMovingToTheMouseStillOverIt) {
    platform::Node* area = platform::Node::New("Page", manager->MainRoot.get());
    area->rectTransform().SetSizeDelta({400, 400});
    area->AddComponent<platform::Image>();
    area->AddComponent<DargBackground>();
    Step();
    platform::Vec2 inside = area->rectTransform().WorldRect().center();
    runtime->input().QueueMouseMove(inside);
    Step();
    // Finger 3 lands on the spot where the mouse rests, so the area holds two pointers and losing
    // one must not clear the flag.
    runtime->input().QueueTouches({{3, inside, {}, platform::TouchPhase::Began}});
    Step();
    runtime->input().QueueTouches({{3, inside, {}, platform::TouchPhase::Ended}});
    Step(2);
    EXPECT_TRUE(notes->canMove) << "the mouse is still over the page";
    runtime->input().QueueMouseMove({inside.x + 1000, inside.y});
    Step();
    EXPECT_FALSE(notes->canMove);
}

}  // namespace
