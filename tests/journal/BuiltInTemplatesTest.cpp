/*
 * Opens each template named in the note configuration, first under its plain name and then under
 * its English one, and holds the resulting page against the loaded assets and the page's limits.
 * The fixture brings up the asset catalogue, the resources and the configuration in that order,
 * and the test then reads them through their singletons. A page's elements are gathered into one
 * list with the texts last, so a single loop checks ids, sizes and bounds for all of them and
 * overlap for the texts alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "data/ConfigManager.h"
#include "data/FileUtil.h"
#include "data/Utf8.h"
#include "framework/ResourcesManager.h"
#include "journal/NotepadFixture.h"
#include "platform/assets/AssetCatalogue.h"

using journal_test::NotepadFixture;

namespace {

// Page coordinates have x = 0 on the vertical centre line and y = 0 at the top edge, with y
// falling towards the bottom.
constexpr float kPageHalfWidth = 540;
constexpr float kLayoutHeight = 1430;
constexpr float kHalfPageHeight = 715;

// The upright rectangle an element covers on the page, its rotation included.
struct Box {
    float left{0}, right{0}, bottom{0}, top{0};

    // The position is the element's centre. Both sides are projected on each axis, with absolute
    // values so that the direction of the turn doesn't matter: 200 by 100 turned by 90 degrees
    // gives half extents of about 50 and 100.
    static Box Of(const NotepadDataBase& e) {
        const float turn = e.rotation * std::numbers::pi_v<float> / 180;
        const float c = std::abs(std::cos(turn)), s = std::abs(std::sin(turn));
        const float halfW = (e.width * c + e.height * s) / 2, halfH = (e.width * s + e.height * c) / 2;
        return {e.position.x - halfW, e.position.x + halfW, e.position.y - halfH, e.position.y + halfH};
    }
    // The comparisons are strict, so boxes that merely share an edge don't overlap. For turned
    // elements the upright boxes are larger than the shapes, which makes the check stricter than
    // the real outlines.
    bool Overlaps(const Box& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
};

// Exactly 32 lower-case hex digits without dashes; capitals and an empty id fail.
bool IsGuid(const std::string& id) {
    return id.size() == 32 && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// One character from U+4E00 to U+9FFF is enough. The loop has no increment of its own: Utf8::Next
// moves the position on.
bool HasIdeograph(const std::string& text) {
    for (size_t at = 0; at < text.size();) {
        const char32_t c = Utf8::Next(text, at);
        if (c >= 0x4E00 && c <= 0x9FFF) return true;
    }
    return false;
}

// The shipped catalogue preloaded as at start-up and the shipped configuration read from it.
class BuiltInTemplatesTest : public NotepadFixture {
protected:
    void SetUp() override {
        NotepadFixture::SetUp();
        ASSERT_TRUE(runtime->Service<platform::AssetCatalogue>().Configure(platform::AssetRoots{}));
        auto* resources = ResourcesManager::Instance();
        resources->Init();
        resources->PreLoad();
        // The frame limit turns a preload that never completes into a failure instead of an
        // endless loop.
        for (int frame = 0; frame < 1000 && resources->count < 100; ++frame) Step();
        ASSERT_EQ(resources->count, 100) << "the preload did not finish";
        ASSERT_TRUE(ConfigManager::Instance().Init());
        LoadedBook();
    }
    void TearDown() override {
        ResourcesManager::Instance()->Init();
        NotepadFixture::TearDown();
    }
};

TEST_F(BuiltInTemplatesTest, EveryConfiguredTemplateOpensAsAPageWhoseContentResolvesAndFits) {
    // With no rows the loop below would pass without checking anything.
    ASSERT_FALSE(ConfigManager::dataNotes.datas.empty());
    for (const auto& row : ConfigManager::dataNotes.datas) {
        for (const bool english : {false, true}) {
            const std::string name = english ? row->template_en : row->template_;
            SCOPED_TRACE(name);
            auto page = manager->LoadTemplate(name);
            ASSERT_TRUE(page);

            auto bg = ConfigManager::dataNoteBgs.Get(page->currentBg);
            EXPECT_TRUE(bg && ResourcesManager::GetBackground(bg->image)) << "background " << page->currentBg;

            EXPECT_FALSE(page->imageDatas.empty());
            for (const auto& photo : page->imageDatas) {
                EXPECT_TRUE(ResourcesManager::GetImageData(photo->id)) << photo->id;
                EXPECT_TRUE(FileUtil::GetLocalTexture(photo->id)) << "picture copied: " << photo->id;
            }
            EXPECT_FALSE(page->tagsDatas.empty());
            for (const auto& sticker : page->tagsDatas) {
                auto item = ConfigManager::dataTagItems.Get(sticker->imageID);
                EXPECT_TRUE(item && ResourcesManager::GetStickerSprite(item->atlas, item->image))
                    << "sticker " << sticker->imageID;
            }
            EXPECT_GE(page->textDatas.size(), 2u);
            // Works in both directions: an English text may not hold a single ideograph, and any
            // other text needs at least one.
            for (const auto& text : page->textDatas)
                EXPECT_EQ(HasIdeograph(text->word), !english) << text->word;

            std::vector<const NotepadDataBase*> elements;
            for (const auto& e : page->imageDatas) elements.push_back(e.get());
            for (const auto& e : page->tagsDatas) elements.push_back(e.get());
            for (const auto& e : page->lineDatas) elements.push_back(e.get());
            for (const auto& e : page->tapeDatas) elements.push_back(e.get());
            for (const auto& e : page->penDatas) elements.push_back(e.get());
            // Elements from this index on are texts; the overlap check below relies on them being
            // added last.
            const size_t firstText = elements.size();
            for (const auto& e : page->textDatas) elements.push_back(e.get());

            // The lowest y allowed grows with the page count: pages = 1 gives -(1430 + 715) =
            // -2145, pages = 2 gives -2860.
            const float bottom = -(kLayoutHeight + kHalfPageHeight * static_cast<float>(page->pages));
            // One set for all kinds of element, so a photo and a text of the same page can't share
            // an id either.
            std::set<std::string> ids;
            for (size_t i = 0; i < elements.size(); ++i) {
                const NotepadDataBase& e = *elements[i];
                SCOPED_TRACE(e.id);
                EXPECT_TRUE(IsGuid(e.id));
                EXPECT_TRUE(ids.insert(e.id).second) << "id repeated";
                EXPECT_GT(e.width, 0);
                EXPECT_GT(e.height, 0);
                const Box box = Box::Of(e);
                EXPECT_GE(box.left, -kPageHalfWidth);
                EXPECT_LE(box.right, kPageHalfWidth);
                EXPECT_LE(box.top, 0);
                EXPECT_GE(box.bottom, bottom);
                // Photos and stickers may overlap a little as a collage does; nothing may cover a text.
                if (i < firstText) continue;
                // Starts at 0 rather than i + 1 because a text must also be held against the
                // photos and stickers before it.
                for (size_t j = 0; j < elements.size(); ++j) {
                    if (j == i) continue;
                    EXPECT_FALSE(box.Overlaps(Box::Of(*elements[j]))) << "covers " << elements[j]->id;
                }
            }
        }
    }
}

}  // namespace
