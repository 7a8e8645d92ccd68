#include "framework/PageCapture.h"

#include <gtest/gtest.h>

namespace {

TEST(PageCaptureTest, TheThumbnailIsTheVisibleAreaAtTheEditorsScaleAndStaysOnScreen) {
    // On a 1080-wide screen a 1080 × 1370 area shown at 0.94 in the middle is read as the
    // formula gives: w = 0.94 × 1080, x = (W − w) / 2.
    float w = 1080 * 0.94f, h = 1370 * 0.94f;
    platform::Rect world{(1080 - w) / 2, (1920 - h) / 2, w, h};
    auto rect = PageCapture::ScreenRect(world, {1080, 1920});
    ASSERT_TRUE(rect);
    EXPECT_EQ(*rect, (platform::RectInt{static_cast<int>((1080 - w) / 2), static_cast<int>((1920 - h) / 2),
                                        static_cast<int>(w), static_cast<int>(h)}));
    // Wider than the screen (a canvas fitted by height): cut at the screen's edges.
    auto wide = PageCapture::ScreenRect({-100, 10, 1600, 900}, {1440, 1920});
    ASSERT_TRUE(wide);
    EXPECT_EQ(*wide, (platform::RectInt{0, 10, 1440, 900}));
    EXPECT_FALSE(PageCapture::ScreenRect({2000, 0, 100, 100}, {1440, 1920}));
}

TEST(PageCaptureTest, AFullPageFillsFromTheTopWithAPartialLastSegment) {
    auto segments = PageCapture::Segments({0, 300, 1080, 1300}, 3575);
    ASSERT_EQ(segments.size(), 3u);
    EXPECT_EQ(segments[0].destinationRow, 2275);
    EXPECT_EQ(segments[1].destinationRow, 975);
    EXPECT_EQ(segments[2].destinationRow, 0);
    EXPECT_EQ(segments[2].source.height, 975);
    EXPECT_EQ(segments[2].source.y, 300 + 1300 - 975);  // the window's top rows
    EXPECT_EQ(segments[2].scrolled, 2600);
    EXPECT_FLOAT_EQ(PageCapture::ScaleToFit(3575), 1.0f);
    EXPECT_FLOAT_EQ(PageCapture::ScaleToFit(16384), 0.5f);
}

TEST(PageCaptureTest, StripsArePastedOpaqueAtTheirRow) {
    auto picture = platform::Texture2D::Create(2, 5);
    auto strip = platform::Texture2D::Create(2, 2);
    strip->Fill({10, 20, 30, 40});
    PageCapture::Paste(*picture, *strip, 3);
    EXPECT_EQ(picture->GetPixel32(1, 3), (platform::Color32{10, 20, 30, 255}));
    EXPECT_EQ(picture->GetPixel32(0, 4), (platform::Color32{10, 20, 30, 255}));
    EXPECT_EQ(picture->GetPixel32(0, 2), picture->GetPixel32(1, 0)) << "rows below are left alone";
}

}  // namespace
