#include <gtest/gtest.h>

#include <stb_image_write.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "SurfaceProbe.h"
#include "platform/render/ImageCodec.h"

namespace platform {
namespace {

TEST(ImageCodecTest, PngRoundTripKeepsEveryTexelAndTheRowOrder) {
    auto t = Texture2D::Create(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            t->SetPixel32(x, y, {uint8_t(x * 50), uint8_t(y * 100), 7, uint8_t(255 - x * 40)});
    auto png = ImageCodec::EncodePng(*t);
    ASSERT_FALSE(png.empty());
    auto back = ImageCodec::Decode(png);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(SamePixels(*back, *t));
}

TEST(ImageCodecTest, JpegDecodesWithTheBottomRowFirst) {
    // A file whose top half is white and bottom half black.
    const int w = 16, h = 16;
    std::vector<uint8_t> rgb(w * h * 3);
    for (int row = 0; row < h; ++row)
        for (int x = 0; x < w * 3; ++x) rgb[row * w * 3 + x] = row < h / 2 ? 255 : 0;
    std::vector<uint8_t> jpeg;
    stbi_write_jpg_to_func(
        [](void* ctx, void* data, int size) {
            auto* out = static_cast<std::vector<uint8_t>*>(ctx);
            out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
        },
        &jpeg, w, h, 3, rgb.data(), 95);
    auto t = ImageCodec::Decode(jpeg);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(Near(t->GetPixel32(8, 1), {0, 0, 0, 255}, 8));
    EXPECT_TRUE(Near(t->GetPixel32(8, 14), kWhite, 8));
}

// An opaque picture (a thumbnail, a screenshot) is written as 24-bit colour, others with alpha.
TEST(ImageCodecTest, OpaquePicturesAreWrittenWithoutAlpha) {
    auto t = Texture2D::Create(4, 2);
    t->Fill({10, 200, 30, 255});
    auto opaque = ImageCodec::EncodePng(*t);
    ASSERT_GT(opaque.size(), 25u);
    EXPECT_EQ(opaque[25], 2);  // IHDR colour type: RGB
    EXPECT_TRUE(SamePixels(*ImageCodec::Decode(opaque), *t));
    t->SetPixel32(3, 1, {1, 2, 3, 254});
    auto translucent = ImageCodec::EncodePng(*t);
    EXPECT_EQ(translucent[25], 6);  // RGBA
    EXPECT_TRUE(SamePixels(*ImageCodec::Decode(translucent), *t));
}

// Large pictures are compressed in bands of rows at once; the file still reads back texel for texel.
TEST(ImageCodecTest, LargePicturesRoundTripWhateverTheirBands) {
    for (bool opaque : {true, false}) {
        auto t = Texture2D::Create(701, 613);
        for (int y = 0; y < t->height(); ++y)
            for (int x = 0; x < t->width(); ++x)
                t->SetPixel32(x, y,
                              {uint8_t(x * 7 + y), uint8_t((x ^ y) & 0xff), uint8_t(y * 3),
                               uint8_t(opaque ? 255 : (x + y * 5) & 0xff)});
        auto png = ImageCodec::EncodePng(*t);
        ASSERT_GT(png.size(), 25u);
        EXPECT_EQ(png[25], opaque ? 2 : 6);
        auto back = ImageCodec::Decode(png);
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(SamePixels(*back, *t)) << (opaque ? "opaque" : "translucent");
    }
}

TEST(ImageCodecTest, AnOpenedFileIsDecodedOnlyWhenReadAndAgainAfterRelease) {
    auto path =
        std::filesystem::temp_directory_path() / ("image_codec_open_" + std::to_string(getpid()) + ".png");
    auto written = QuadrantTexture();
    ASSERT_TRUE(ImageCodec::WritePng(*written, path.string()));
    auto opened = ImageCodec::OpenFile(path.string());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->width(), 2);
    EXPECT_EQ(opened->height(), 2);
    EXPECT_FALSE(opened->resident());
    EXPECT_TRUE(SamePixels(*opened, *written));
    ASSERT_TRUE(opened->Release());
    EXPECT_TRUE(SamePixels(*opened, *written));

    // The file gone or changed under it: transparent texels of the size it had, never a resize.
    ASSERT_TRUE(opened->Release());
    ASSERT_TRUE(ImageCodec::WritePng(*SolidTexture(3, 3, kRed), path.string()));
    EXPECT_EQ(opened->GetPixel32(0, 0), kClear);
    EXPECT_EQ(opened->width(), 2);

    std::ofstream(path) << "not a picture";
    EXPECT_EQ(ImageCodec::OpenFile(path.string()), nullptr);
    std::filesystem::remove(path);
    EXPECT_EQ(ImageCodec::OpenFile(path.string()), nullptr);
}

TEST(ImageCodecTest, BadInputGivesNothing) {
    EXPECT_EQ(ImageCodec::Decode({}), nullptr);
    EXPECT_EQ(ImageCodec::Decode({1, 2, 3, 4, 5}), nullptr);
    EXPECT_EQ(ImageCodec::LoadFile("/nonexistent/picture.png"), nullptr);
    EXPECT_TRUE(ImageCodec::EncodePng(*Texture2D::Create(0, 0)).empty());
    EXPECT_FALSE(ImageCodec::WritePng(*Texture2D::Create(1, 1), "/nonexistent/dir/out.png"));
}

}  // namespace
}  // namespace platform
