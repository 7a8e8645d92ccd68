#include <gtest/gtest.h>

#include <array>

#include "SurfaceProbe.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderSurface.h"
#include "platform/render/TextureResidency.h"

namespace platform {
namespace {

// A deferred 2 × 1 texture, red then blue, already read once and given a stand-in backend copy.
TexturePtr LoadedPicture(int* loads = nullptr) {
    auto t = Texture2D::Deferred(2, 1, [loads](std::vector<uint8_t>& texels) {
        if (loads) ++*loads;
        const uint8_t rgba[] = {255, 0, 0, 255, 0, 0, 255, 255};
        std::copy(std::begin(rgba), std::end(rgba), texels.begin());
        return true;
    });
    t->GetPixel32(0, 0);
    t->backendCache = std::make_shared<int>(0);
    return t;
}

TEST(TextureResidencyTest, WhatGoesUnusedForBothPaintsAndFramesIsLetGo) {
    TextureResidency residency;
    auto drawn = LoadedPicture(), remade = LoadedPicture(), idle = LoadedPicture(), rarely = LoadedPicture();
    auto made = Texture2D::Create(1, 1);  // made at run time: only its backend copy can go
    made->backendCache = std::make_shared<int>(0);
    for (const auto& t : {drawn, remade, idle, rarely, made}) residency.Track(*t);
    auto paint = [&](long frame, bool withRarely) {
        residency.StartPaint(frame);
        residency.Drawn(*drawn);
        residency.Drawn(*remade);
        residency.Read(*remade);
        if (withRarely) residency.Drawn(*rarely);
    };

    // Many paints close together (an animation in a window) keep what they skip.
    long frame = 1;
    for (uint64_t i = 0; i <= TextureResidency::kIdlePaints + 2; ++i) paint(frame++, true);
    EXPECT_TRUE(idle->resident());
    EXPECT_NE(made->backendCache, nullptr);

    paint(frame += TextureResidency::kIdleFrames + 1, false);
    EXPECT_FALSE(idle->resident());
    EXPECT_EQ(idle->backendCache, nullptr);
    EXPECT_EQ(made->backendCache, nullptr);
    EXPECT_TRUE(made->resident());  // its texels are all there is of it
    // Drawn from its copy alone: the texels go, the copy stays.
    EXPECT_FALSE(drawn->resident());
    EXPECT_NE(drawn->backendCache, nullptr);
    EXPECT_TRUE(remade->resident());

    // Paints far apart (headless screenshots) keep what the last few paints drew: the last one
    // was the first without it.
    for (uint64_t i = 1; i < TextureResidency::kIdlePaints; ++i)
        paint(frame += 10 * TextureResidency::kIdleFrames, false);
    EXPECT_NE(rarely->backendCache, nullptr);
    paint(frame + 1, false);
    EXPECT_EQ(rarely->backendCache, nullptr);
    EXPECT_NE(drawn->backendCache, nullptr);
    EXPECT_EQ(residency.residentBytes(), 8 + 4);  // remade, made
}

TEST(TextureResidencyTest, TexelsReadButNeverDrawnGetTheSameGrace) {
    TextureResidency residency;
    auto read = LoadedPicture();
    read->backendCache.reset();
    residency.Track(*read);
    long frame = 0;
    for (uint64_t i = 0; i <= TextureResidency::kIdlePaints; ++i) {
        residency.StartPaint(frame += 10 * TextureResidency::kIdleFrames);
        EXPECT_TRUE(read->resident()) << "paint " << i;
    }
    residency.StartPaint(frame + 10 * TextureResidency::kIdleFrames);
    EXPECT_FALSE(read->resident());
}

TEST(TextureResidencyTest, TexelsPastTheBudgetGoLeastLatelyReadFirst) {
    TextureResidency residency(16);  // two 2 × 1 pictures
    int loads[3] = {};
    TexturePtr pictures[3] = {LoadedPicture(&loads[0]), LoadedPicture(&loads[1]), LoadedPicture(&loads[2])};
    auto made = Texture2D::Create(4, 4);  // written at run time: neither counted nor let go
    residency.Track(*made);
    long frame = 1;
    auto read = [&](int i) {
        residency.Read(*pictures[i]);
        pictures[i]->GetPixel32(0, 0);
    };
    residency.StartPaint(frame++);
    read(0);
    read(1);
    residency.StartPaint(frame++);
    read(0);
    read(2);  // 1 was read least lately
    EXPECT_TRUE(pictures[0]->resident());
    EXPECT_FALSE(pictures[1]->resident());
    EXPECT_NE(pictures[1]->backendCache, nullptr);  // what was made from it stays
    EXPECT_TRUE(pictures[2]->resident());
    EXPECT_TRUE(made->resident());
    read(2);
    read(0);
    EXPECT_EQ((std::array{loads[0], loads[1], loads[2]}), (std::array{1, 1, 1}));

    read(1);  // made again; 2 and 0 were read in this paint, 2 first
    EXPECT_FALSE(pictures[2]->resident());
    EXPECT_TRUE(pictures[0]->resident());
    EXPECT_EQ(pictures[1]->GetPixel32(1, 0), kBlue);
    EXPECT_EQ(loads[1], 2);

    // A picture larger than the budget alone is still read whole.
    TextureResidency tight(4);
    tight.Read(*pictures[0]);
    EXPECT_EQ(pictures[0]->GetPixel32(0, 0), kRed);
}

TEST(TextureResidencyTest, AReleasedPictureDrawsItsOwnTexelsAgain) {
    auto& residency = TextureResidency::Shared();
    int loads = 0;
    auto picture = LoadedPicture(&loads);
    picture->backendCache.reset();
    residency.Track(*picture);
    RenderSurface surface(2, 1);
    auto paint = [&] {
        surface.Clear(Color::Clear());
        surface.BeginPaint()->DrawImage(*picture, {0, 0, 2, 1}, {0, 0, 2, 1}, Color::White(), nullptr);
        return surface.ReadAll();
    };
    EXPECT_EQ(paint()->GetPixel32(1, 0), kBlue);
    long frame = 1'000'000;
    for (uint64_t i = 0; i <= TextureResidency::kIdlePaints + 1; ++i)
        residency.StartPaint(frame += 10 * TextureResidency::kIdleFrames);
    ASSERT_FALSE(picture->resident());
    ASSERT_EQ(picture->backendCache, nullptr);

    auto again = paint();
    EXPECT_EQ(again->GetPixel32(0, 0), kRed);
    EXPECT_EQ(again->GetPixel32(1, 0), kBlue);
    EXPECT_EQ(loads, 2);
}

// A picture larger than half the budget is read a part at a time unless its texels are in memory
// anyway; smaller ones, and textures made at run time, are read whole.
TEST(TextureResidencyTest, OnlyPicturesOverHalfTheBudgetAreReadAPartAtATime) {
    TextureResidency residency(16);  // bytes: a 2 × 1 picture is half of it
    auto small = LoadedPicture();
    ASSERT_TRUE(small->Release());
    auto large = Texture2D::Deferred(3, 1, [](std::vector<uint8_t>&) { return true; });
    auto made = Texture2D::Create(3, 1);
    EXPECT_TRUE(residency.KeepsWhole(*small));
    EXPECT_FALSE(residency.KeepsWhole(*large));
    EXPECT_TRUE(residency.KeepsWhole(*made));
    large->GetPixel32(0, 0);
    EXPECT_TRUE(residency.KeepsWhole(*large));
}

}  // namespace
}  // namespace platform
