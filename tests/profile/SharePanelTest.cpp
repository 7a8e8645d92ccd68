/*
 * Opens the share panel with generated pictures and checks its layout, its message field, and the
 * file and records that a send leaves. Sending captures the scrolling content strip by strip into
 * one image and hands it to the share service with the message; a completed send also reports
 * progress, records an event and closes the panel. A capture that can't be made stops all of that,
 * and the panel stays open. The picture of coloured bands lets a test tell from a pixel's colour
 * which part of the content landed there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ShareFixture.h"
#include "framework/PageCapture.h"
#include "platform/services/Clipboard.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace {

using profile_test::ShareFixture;

const platform::Color32 kBands[] = {
    {230, 40, 40, 255}, {40, 200, 60, 255}, {40, 60, 230, 255}, {240, 220, 30, 255}};

// A picture of four bands, the first at the top, 800 rows for a 100-column width: its thumbnail is
// 860 × 6880 units, a content of 6960 units, more than three screens.
platform::TexturePtr Bands() {
    auto picture = platform::Texture2D::Create(100, 800);
    // Row 0 is the bottom one, so the index is reversed: y from 0 to 199 gives kBands[3], and y
    // from 600 to 799 gives kBands[0], the top band.
    for (int y = 0; y < 800; ++y)
        for (int x = 0; x < 100; ++x) picture->SetPixel32(x, y, kBands[3 - y / 200]);
    picture->Apply();
    return picture;
}

bool Near(platform::Color32 a, platform::Color32 b) {
    // Twelve levels per channel leave room for small changes from scaling, while the bands differ
    // from each other by far more. Alpha isn't compared.
    auto close = [](int u, int v) { return std::abs(u - v) <= 12; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

class SharePanelTest : public ShareFixture {};

// Each strip lands where its rows belong, the last one included: on the reference screen and on a
// wider one, where the canvas is fitted by height and a unit is less than a pixel.
TEST_F(SharePanelTest, CaptureJoinsTheStripsOfContentTallerThanThreeScreens) {
    struct Case {
        int width, height;
    } cases[] = {{1080, 1920}, {1920, 1080}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        SetScreen(c.width, c.height);
        SharePanel* panel = Open(Bands(), "看看");
        ASSERT_NE(panel, nullptr);
        platform::Vec2 rest = panel->content->rectTransform().anchoredPosition();
        // Pixels per canvas unit. Layout sizes are in units and the captured file is in pixels, so
        // every expected position below goes through this factor.
        float ratio = static_cast<float>(c.width) / CanvasAdapter::Instance->currentWidth;
        auto window = PageCapture::ScreenRect(panel->scrollRect->node()->rectTransform().WorldRect(),
                                              runtime->screenSize());
        ASSERT_TRUE(window);
        // Cut to whole pixels: a ratio of 0.5 would give 3480 rows. The assertion that follows
        // keeps the case meaningful, since content of three windows or less wouldn't need a
        // further strip.
        int fullHeight = static_cast<int>(6960 * ratio);
        ASSERT_GT(fullHeight, 3 * window->height);
        // Without this the second case could pass on the picture left by the first.
        std::filesystem::remove(SharedPath());
        Send(panel);

        auto picture = platform::ImageCodec::LoadFile(SharedPath());
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width(), window->width);
        EXPECT_EQ(picture->height(), fullHeight);
        // Image rows count from the bottom while the layout counts from the top, hence the flip:
        // at a ratio of 1, a point 900 units down is row 6960 - 1 - 900 = 6059.
        auto at = [&](float unitsFromTop) {
            return picture->GetPixel32(picture->width() / 2,
                                       fullHeight - 1 - static_cast<int>(unitsFromTop * ratio));
        };
        // The picture starts 40 units down and each band is 6880 / 4 = 1720 units high, so the
        // band centres lie at 900, 2620, 4340 and 6060.
        for (int band = 0; band < 4; ++band)
            EXPECT_TRUE(Near(at(40 + (band + 0.5f) * 1720), kBands[band])) << "band " << band;
        // The picture ends at 40 + 6880 = 6920 units, so 6900 is still inside the last band.
        EXPECT_TRUE(Near(at(6900), kBands[3])) << "the content's last rows, read by the last strip";
        EXPECT_EQ(panel->content->rectTransform().anchoredPosition(), rest);
        EXPECT_TRUE(panel->scrollRect->enabled());
    }
}

TEST_F(SharePanelTest, SentShareGoesToTheAgentAndCountsOnce) {
    SharePanel* panel = Open(Bands(), "看看我的手账");
    panel->SetSharedMessage("看看我的手账，周末去野餐！");
    // Six characters, a comma, five more and an exclamation mark make 13; the full-width marks
    // count as one each.
    EXPECT_EQ(panel->labelCharNumber->text(), "13/200");
    Send(panel);

    ASSERT_TRUE(std::filesystem::exists(SharedPath())) << "in the data folder's root";
    const auto& records = platform::Share::Get().records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].message, "看看我的手账，周末去野餐！");
    EXPECT_EQ(records[0].path, SharedPath());
    EXPECT_EQ(records[0].type, "image/*");
    EXPECT_EQ(platform::Clipboard::Get().GetText(), "看看我的手账，周末去野餐！");
    EXPECT_EQ(platform::UrlOpener::Get().opened(),
              std::vector<std::string>{platform::Application::persistentDataPath()});
    EXPECT_EQ(reports, (std::vector<std::pair<AchievementType, int>>{{AchievementType::share, 1}}));
    EXPECT_EQ(Recorded("share"), 1);
    EXPECT_EQ(UIManager::GetUIPanel<SharePanel>(true), nullptr);
}

TEST_F(SharePanelTest, NothingToCaptureSharesNothing) {
    struct Case {
        const char* what;
        int pictureHeight;
        // A negative value keeps the height the panel laid out, while 0 empties content that could
        // otherwise be captured. The 1000-row picture becomes 8600 units high at a width of 860,
        // against 6880 in the band test, and that is past the limit.
        float contentHeight;
    } cases[] = {{"no content", 800, 0}, {"taller than a texture may be", 1000, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        SharePanel* panel = Open(platform::Texture2D::Create(100, c.pictureHeight), "看看");
        if (c.contentHeight >= 0) panel->content->rectTransform().SetSizeDelta({0, c.contentHeight});
        Send(panel);
        EXPECT_TRUE(platform::Share::Get().records().empty());
        EXPECT_TRUE(reports.empty());
        EXPECT_EQ(Recorded("share"), 0);
        EXPECT_EQ(log.Count(platform::LogLevel::Error), 1);
        EXPECT_EQ(UIManager::GetUIPanel<SharePanel>(true), panel) << "left open to cancel";
        EXPECT_TRUE(panel->scrollRect->enabled());
    }
}

TEST_F(SharePanelTest, ThumbnailAndFullSizeHolderFollowThePicturesShape) {
    SharePanel* panel = Open(platform::Texture2D::Create(1080, 2160), "");
    // The thumbnail is fitted to a width of 860: 2160 * 860 / 1080 = 1720. The full-size holder
    // has the picture's own height.
    EXPECT_EQ(panel->imageThumbnail->node()->rectTransform().sizeDelta(), (platform::Vec2{860, 1720}));
    EXPECT_EQ(panel->contentNode->rectTransform().sizeDelta().y, 2160);
    EXPECT_EQ(panel->imageFullsize->texture(), panel->sharedTexture);
    EXPECT_FALSE(panel->reviewNode->activeSelf());

    Tap(panel->btnThumb);
    // These steps give the review time to reach its full scale; the same number after CloseReview
    // lets it hide again.
    Step(20);
    EXPECT_TRUE(panel->reviewNode->activeSelf());
    EXPECT_EQ(panel->reviewNode->rectTransform().localScale().x, 1.0f);
    EXPECT_TRUE(log.Contains("--- imageThumbnail opend: 860 x 1720"));
    panel->CloseReview();
    Step(20);
    EXPECT_FALSE(panel->reviewNode->activeSelf());
}

// The limit and the counter count characters: a Chinese character or an emoji is one, however many
// bytes it takes; an emoji made of two code points is two.
TEST_F(SharePanelTest, MessageStopsAtTwoHundredCharacters) {
    SharePanel* panel = Open(platform::Texture2D::Create(10, 10), "");
    EXPECT_EQ(panel->labelCharNumber->text(), "0/200");
    auto repeat = [](const std::string& piece, int n) {
        std::string text;
        for (int i = 0; i < n; ++i) text += piece;
        return text;
    };
    // Two hundred of the four-byte emoji take 800 bytes and still fit, and the cut falls between
    // characters. The order matters for the last row: it leaves the field full, which the typing
    // step after the loop relies on.
    struct Case {
        std::string typed;
        std::string kept;
        const char* counter;
    } cases[] = {
        {repeat("字", 201), repeat("字", 200), "200/200"},
        {repeat("😀", 200) + "字", repeat("😀", 200), "200/200"},
        {repeat("👍🏽", 50), repeat("👍🏽", 50), "100/200"},
        {repeat("a", 199) + "字字", repeat("a", 199) + "字", "200/200"},
    };
    for (const auto& c : cases) {
        panel->SetSharedMessage(c.typed);
        EXPECT_EQ(panel->SharedMessage(), c.kept);
        EXPECT_EQ(panel->labelCharNumber->text(), c.counter);
    }

    // Typing past the limit is refused.
    Tap(panel->inputBox->node());
    runtime->input().QueueText("多");
    Step();
    EXPECT_EQ(panel->SharedMessage(), repeat("a", 199) + "字");
}

}  // namespace
