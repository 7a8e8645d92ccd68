#include <gtest/gtest.h>

#include <utility>

#include "SurfaceProbe.h"
#include "platform/render/Texture2D.h"

namespace platform {
namespace {

TEST(Texture2DTest, BilinearSamplesBetweenTexelCentresAndClampsAtEdges) {
    // Values 0, 60 on the bottom row, 120, 240 on the top row (red channel).
    auto t = Texture2D::Create(2, 2);
    t->SetPixel32(0, 0, {0, 0, 0, 255});
    t->SetPixel32(1, 0, {60, 0, 0, 255});
    t->SetPixel32(0, 1, {120, 0, 0, 255});
    t->SetPixel32(1, 1, {240, 0, 0, 255});
    struct Case {
        float u, v, red;
    };
    const Case cases[] = {
        {0.25f, 0.25f, 0},                                              // texel centre
        {0.75f, 0.75f, 240},                                            // texel centre
        {0.5f, 0.25f, 30},                                              // halfway along the bottom row
        {0.25f, 0.5f, 60},                                              // halfway up the left column
        {0.5f, 0.5f, 105},                                              // the mean of all four
        {0.0f, 0.0f, 0},                                                // edges clamp to the outer texels
        {1.0f, 1.0f, 240},   {-3.0f, 0.75f, 120}, {0.625f, 0.25f, 45},  // three quarters of the way
    };
    for (const auto& c : cases) {
        Color s = t->GetPixelBilinear(c.u, c.v);
        EXPECT_NEAR(s.r * 255, c.red, 0.01f) << c.u << "," << c.v;
        EXPECT_FLOAT_EQ(s.a, 1.0f);
    }
}

TEST(Texture2DTest, PixelsOutsideAreIgnoredOrClampedAndApplyBumpsTheVersion) {
    auto t = Texture2D::Create(3, 2);
    uint64_t v = t->version();
    t->SetPixel32(2, 1, kBlue);
    t->SetPixel32(3, 1, kRed);   // ignored
    t->SetPixel32(-1, 0, kRed);  // ignored
    EXPECT_EQ(t->GetPixel32(2, 1), kBlue);
    EXPECT_EQ(t->GetPixel32(9, 9), kBlue);  // reads clamp to the nearest texel
    EXPECT_EQ(t->GetPixel32(0, 0), kClear);
    EXPECT_EQ(t->version(), v);
    t->Apply();
    EXPECT_GT(t->version(), v);
    t->SetPixel(0, 0, {1, 0.5f, 0, 1});
    EXPECT_EQ(t->GetPixel32(0, 0), (Color32{255, 128, 0, 255}));
}

// A 2 × 1 deferred texture (red, blue) whose loader counts its calls and can be made to fail.
struct CountedLoader {
    int loads{0};
    bool fails{false};
    TexturePtr Make() {
        return Texture2D::Deferred(2, 1, [this](std::vector<uint8_t>& texels) {
            ++loads;
            if (fails) return false;
            const uint8_t rgba[] = {255, 0, 0, 255, 0, 0, 255, 255};
            std::copy(std::begin(rgba), std::end(rgba), texels.begin());
            return true;
        });
    }
};

TEST(Texture2DTest, DeferredTexelsAreMadeWhenFirstReadAndAgainAfterRelease) {
    CountedLoader loader;
    auto t = loader.Make();
    EXPECT_EQ(t->width(), 2);
    EXPECT_FALSE(t->resident());
    EXPECT_EQ(loader.loads, 0);
    EXPECT_EQ(t->GetPixel32(1, 0), kBlue);
    EXPECT_EQ(std::as_const(*t).data().size(), 8u);
    EXPECT_EQ(loader.loads, 1);
    t->backendCache = std::make_shared<int>(1);

    EXPECT_TRUE(t->Release());
    EXPECT_FALSE(t->resident());
    EXPECT_EQ(t->backendCache, nullptr);  // the renderer's copy goes with the texels
    EXPECT_EQ(t->GetPixel32(0, 0), kRed);
    EXPECT_EQ(loader.loads, 2);
}

TEST(Texture2DTest, WrittenTexelsAreNeverReleasedNorLoadedOver) {
    CountedLoader loader;
    auto written = loader.Make();
    written->SetPixel32(0, 0, kWhite);
    EXPECT_FALSE(written->Release());
    EXPECT_EQ(written->GetPixel32(0, 0), kWhite);
    EXPECT_EQ(written->GetPixel32(1, 0), kBlue);  // the rest as loaded
    EXPECT_EQ(loader.loads, 1);

    auto reshaped = loader.Make();
    reshaped->Reinitialize(1, 1);
    EXPECT_FALSE(reshaped->Release());
    EXPECT_EQ(reshaped->GetPixel32(0, 0), kClear);
    EXPECT_FALSE(Texture2D::Create(1, 1)->Release());
}

TEST(Texture2DTest, ADeferredTextureWhoseLoaderFailsIsTransparentAndNotRetried) {
    CountedLoader loader;
    loader.fails = true;
    auto t = loader.Make();
    EXPECT_EQ(t->GetPixel32(0, 0), kClear);
    EXPECT_EQ(t->GetPixel32(1, 0), kClear);
    EXPECT_FALSE(t->Release());
    EXPECT_EQ(loader.loads, 1);
}

}  // namespace
}  // namespace platform
