/*
 * Checks that TextureUtil scales by blending neighbouring texels and copies rectangles exactly, on
 * generated ramps whose colours give away the position that was read. Scaling tests compare
 * interpolated values, capture tests compare whole pixels, and requests that cannot be met must
 * return an empty result and log an error. Row 0 is the bottom row throughout.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/TextureUtil.h"
#include "platform/core/Log.h"

using platform::Color32;
using platform::Texture2D;

namespace {

// Each texel's red and green bytes are its column and row times 40, so every sample shows where
// it was taken.
std::shared_ptr<Texture2D> Ramp(int width, int height) {
    auto texture = Texture2D::Create(width, height);
    // The products have to fit a byte: column or row 6 gives 240, but 7 would give 280 and wrap to
    // 24, so ramps stay small.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            texture->SetPixel32(x, y, {static_cast<uint8_t>(x * 40), static_cast<uint8_t>(y * 40), 7, 255});
    return texture;
}

std::vector<int> Reds(const Texture2D& texture, int row) {
    std::vector<int> reds;
    for (int x = 0; x < texture.width(); ++x) reds.push_back(texture.GetPixel32(x, row).r);
    return reds;
}

}  // namespace

TEST(TextureUtilScale, SamplesEachPixelAtItsLowerLeftCorner) {
    struct Case {
        int sourceWidth, targetWidth;
        std::vector<int> reds;
    } cases[] = {
        // Same size: half a texel to the left of each centre, the edge clamped.
        {4, 4, {0, 20, 60, 100}},
        {4, 2, {0, 60}},
        {2, 4, {0, 0, 20, 40}},
    };
    // Target pixel x reads source position x * source / target - 0.5, and red is 40 times that.
    // From 4 to 2, pixel 1 reads 1 * 4 / 2 - 0.5 = 1.5, which gives 60.
    for (const auto& c : cases) {
        auto scaled = TextureUtil::ScaleTexture(*Ramp(c.sourceWidth, 1), c.targetWidth, 1);
        ASSERT_TRUE(scaled);
        EXPECT_EQ(Reds(*scaled, 0), c.reds) << c.sourceWidth << " -> " << c.targetWidth;
    }
    // Rows follow the same rule upwards from the bottom.
    auto square = TextureUtil::ScaleTexture(*Ramp(4, 4), 4, 4);
    EXPECT_EQ(square->GetPixel32(3, 0), (Color32{100, 0, 7, 255}));
    EXPECT_EQ(square->GetPixel32(0, 3), (Color32{0, 100, 7, 255}));
    EXPECT_EQ(square->GetPixel32(2, 1), (Color32{60, 20, 7, 255}));
}

TEST(TextureUtilCapture, CopiesTheRectangleFromItsLowerLeftPixel) {
    auto source = Ramp(5, 4);
    auto part = TextureUtil::CaptureTexture(*source, 1, 2, 3, 2);
    ASSERT_TRUE(part);
    ASSERT_EQ(part->width(), 3);
    ASSERT_EQ(part->height(), 2);
    EXPECT_EQ(part->GetPixel32(0, 0), source->GetPixel32(1, 2));
    EXPECT_EQ(part->GetPixel32(2, 1), source->GetPixel32(3, 3));
    part->SetPixel32(0, 0, {1, 1, 1, 1});
    EXPECT_NE(source->GetPixel32(1, 2), part->GetPixel32(0, 0));  // a copy of its own
    // A rectangle that ends exactly on the source's edges still counts as inside.
    EXPECT_TRUE(TextureUtil::CaptureTexture(*source, 0, 0, 5, 4));
}

TEST(TextureUtilCapture, RequestsOutsideTheSourceGiveNothing) {
    platform::RecordingLog log;
    auto source = Ramp(5, 4);
    // Three columns from column 3 would need column 5, one past the last. The next request runs
    // over the top row in the same way.
    EXPECT_FALSE(TextureUtil::CaptureTexture(*source, 3, 0, 3, 1));
    EXPECT_FALSE(TextureUtil::CaptureTexture(*source, 0, 3, 1, 2));
    EXPECT_FALSE(TextureUtil::CaptureTexture(*source, -1, 0, 1, 1));
    EXPECT_FALSE(TextureUtil::CaptureTexture(*source, 0, 0, 0, 1));
    EXPECT_FALSE(TextureUtil::ScaleTexture(*source, 0, 3));
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 5);
}
