/*
 * Checks what can be read back from a drawing surface whose coordinates start at the lower left. A
 * helper paints a small marked picture, and the tests compare the ways out of it: textures with
 * plain alpha and the bottom row first, a saved PNG, and the raw presented pixels, which are
 * premultiplied and start with the top row. The last test makes similar calls on an empty surface
 * and across resizes.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "SurfaceProbe.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderSurface.h"

namespace platform {
namespace {

// 6 × 4 with a red bottom row, a blue left column above it and half-transparent green at the top right.
std::unique_ptr<RenderSurface> MarkedSurface() {
    auto s = std::make_unique<RenderSurface>(6, 4);
    s->Clear(Color::Clear());
    // The painter is destroyed as the function returns, so painting has ended before a caller
    // reads the surface.
    auto p = s->BeginPaint();
    p->FillRect({0, 0, 6, 1}, {1, 0, 0, 1});
    p->FillRect({0, 1, 1, 3}, {0, 0, 1, 1});
    p->FillRect({5, 3, 1, 1}, {0, 1, 0, 0.5f});
    return s;
}

TEST(RenderSurfaceTest, ReadPixelsCountsRowsFromTheBottomAndUndoesPremultiplying) {
    auto s = MarkedSurface();
    auto all = s->ReadAll();
    ASSERT_EQ(all->width(), 6);
    ASSERT_EQ(all->height(), 4);
    EXPECT_EQ(all->GetPixel32(3, 0), kRed);
    EXPECT_EQ(all->GetPixel32(0, 3), kBlue);
    // The surface holds this green as about 128, multiplied by its alpha. Reading divides again,
    // 128 * 255 / 128 = 255, and the tolerance covers rounding.
    EXPECT_TRUE(Near(all->GetPixel32(5, 3), {0, 255, 0, 128}, 1));
    EXPECT_EQ(all->GetPixel32(3, 2), kClear);
}

TEST(RenderSurfaceTest, ReadPixelsClampsToTheSurface) {
    auto s = MarkedSurface();
    struct Case {
        RectInt asked;
        int width, height;
        Color32 lowerLeft;
    };
    // The asked rectangle is cut to the surface: {4, 3, 9, 9} keeps columns 4 and 5 of row 3, so 2
    // × 1. A negative width counts as empty.
    const Case cases[] = {
        {{0, 0, 6, 4}, 6, 4, kRed},    {{-2, -3, 4, 5}, 2, 2, kRed},  // only (0..1, 0..1) remains
        {{0, 1, 1, 10}, 1, 3, kBlue},  {{4, 3, 9, 9}, 2, 1, kClear},
        {{7, 0, 3, 3}, 0, 0, kClear},  // wholly outside
        {{2, 2, -1, 1}, 0, 0, kClear},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.asked.x << "," << c.asked.y << " " << c.asked.width << "x" << c.asked.height);
        auto t = s->ReadPixels(c.asked);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->width(), c.width);
        EXPECT_EQ(t->height(), c.height);
        if (c.width > 0) {
            EXPECT_EQ(t->GetPixel32(0, 0), c.lowerLeft);
        }
    }
}

TEST(RenderSurfaceTest, SavedPngShowsTheTopRowFirstAndReadsBackTheSame) {
    auto s = MarkedSurface();
    auto path = std::filesystem::temp_directory_path() / "render_surface_test.png";
    ASSERT_TRUE(s->SavePng(path.string()));
    auto back = ImageCodec::LoadFile(path.string());
    std::filesystem::remove(path);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(SamePixels(*back, *s->ReadAll()));
    EXPECT_EQ(back->GetPixel32(0, 0), kRed);
}

TEST(RenderSurfaceTest, PresentedPixelsArePremultipliedFromTheTop) {
    auto s = MarkedSurface();
    const uint8_t* px = s->pixels();
    ASSERT_NE(px, nullptr);
    auto argb = [&](int x, int row) {
        // Reads a pixel as one 32-bit number with alpha in the top byte, then red, green and blue.
        // Rows count from the top here, so row 3 is the bottom one.
        return *reinterpret_cast<const uint32_t*>(px + row * s->stride() + x * 4);
    };
    EXPECT_EQ(argb(0, 3), 0xFFFF0000u);  // bottom row, red
    EXPECT_EQ(argb(5, 0) >> 24, 128u);   // top right, half transparent
    // Green is 128 rather than 255 because it is already multiplied by the alpha of one half.
    EXPECT_EQ((argb(5, 0) >> 8) & 0xFF, 128u);
}

TEST(RenderSurfaceTest, ResizeAndEmptySurfacesStaySafe) {
    RenderSurface s(0, 0);
    EXPECT_EQ(s.ReadAll()->width(), 0);
    { s.BeginPaint()->FillRect({0, 0, 10, 10}, Color::White()); }
    EXPECT_FALSE(s.SavePng((std::filesystem::temp_directory_path() / "never.png").string()));
    s.Resize(3, 2);
    s.Clear(Color::White());
    { s.BeginPaint(); }  // painting nothing still leaves the surface cleared
    EXPECT_EQ(s.ReadAll()->GetPixel32(2, 1), kWhite);
    s.Clear({0, 0, 1, 0.5f});
    EXPECT_TRUE(Near(s.ReadAll()->GetPixel32(0, 0), {0, 0, 255, 128}, 1));
    s.Resize(5, 5);
    // This texel lies outside the former 3 × 2, so it shows that gained area starts clear instead
    // of taking the last Clear colour.
    EXPECT_EQ(s.ReadAll()->GetPixel32(4, 4), kClear);
}

}  // namespace
}  // namespace platform
