/*
 * Checks the image codec by round trips and by comparison with stb_image. Pictures start as
 * textures built in memory, or as PNG and JPEG bytes that two helpers write through libpng and
 * stb_image_write; they are then decoded and compared texel by texel. Textures count rows from the
 * bottom while image files store the top row first, so many checks turn on that flip. The later
 * tests follow a picture through release and reload: its texels are dropped, fetched again from a
 * file or from kept bytes, and read in part without loading the whole.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <stb_image.h>
#include <stb_image_write.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "SurfaceProbe.h"
#include "platform/render/ImageCodec.h"

namespace platform {
namespace {

// A JPEG file of `rgb` (w × h, top row first).
std::vector<uint8_t> Jpeg(int w, int h, const std::vector<uint8_t>& rgb, int quality) {
    std::vector<uint8_t> jpeg;
    // stb hands over the encoded bytes in pieces, so the callback appends each piece to the vector
    // that arrives as ctx. The lambda captures nothing because stb takes a plain function pointer.
    stbi_write_jpg_to_func(
        [](void* ctx, void* data, int size) {
            auto* out = static_cast<std::vector<uint8_t>*>(ctx);
            out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
        },
        &jpeg, w, h, 3, rgb.data(), quality);
    return jpeg;
}

TEST(ImageCodecTest, PngRoundTripKeepsEveryTexelAndTheRowOrder) {
    auto t = Texture2D::Create(5, 3);
    // Red steps by 50 along x and green by 100 along y, so a mirrored or flipped picture cannot
    // match. Alpha runs 255, 215, 175, 135, 95, which shows that colours survive under partial
    // transparency.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            t->SetPixel32(x, y, {uint8_t(x * 50), uint8_t(y * 100), 7, uint8_t(255 - x * 40)});
    auto png = ImageCodec::EncodePng(*t);
    ASSERT_FALSE(png.empty());
    auto back = ImageCodec::Decode(png);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(SamePixels(*back, *t));
}

// A PNG of one of the file's colour kinds, its samples a pattern that touches every bit.
struct PngKind {
    const char* name;
    // One of libpng's PNG_COLOR_TYPE_ values, passed on to the header as it is.
    int colorType;
    // Bits per sample, not per pixel; for a palette it also bounds the number of entries.
    int depth;
    bool interlaced;
    bool transparentKey;  // tRNS: a palette's alphas, or the one grey or colour that is clear
};

// Encodes one picture of the given kind with libpng. It fills packed sample bytes rather than
// colours, so the same loop serves all depths and colour types. The result is empty if libpng
// reports an error.
std::vector<uint8_t> WriteKind(const PngKind& kind, int width, int height) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back here, where setjmp then returns non-zero. Destroying
    // the write struct with both pointers frees the info struct too.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t size) {
            auto* bytes = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(p));
            bytes->insert(bytes->end(), data, data + size);
        },
        nullptr);
    png_set_IHDR(png, info, width, height, kind.depth, kind.colorType,
                 kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    std::vector<png_byte> alphas;
    // A palette holds at most 2^depth entries: 16 at depth 4 and 256 at depth 8. The second limit
    // stops a 16-bit kind from building 65536 of them. The tables are filled for all kinds but
    // handed to libpng just for palettes.
    for (int i = 0; i < (1 << kind.depth) && i < 256; ++i) {
        palette.push_back({png_byte(i * 53), png_byte(255 - i * 17), png_byte(i * 7)});
        alphas.push_back(png_byte(i * 41));
    }
    png_color_16 key{};
    // The key is given in the file's own sample units, not scaled to 8 bits. For 2-bit grey, 1 is
    // the second of four levels and decodes to 85.
    key.gray = key.red = key.green = key.blue = 1;
    if (kind.colorType == PNG_COLOR_TYPE_PALETTE) {
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
        if (kind.transparentKey)
            png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
    } else if (kind.transparentKey) {
        png_set_tRNS(png, info, nullptr, 0, &key);
    }
    // Writes the header, palette and transparency chunks, which have to stand before the pixel
    // data in the file.
    png_write_info(png, info);
    // The length of a packed row: 13 pixels of 2-bit grey need 26 bits and so 4 bytes, while 13
    // pixels of 16-bit RGBA need 104 bytes.
    size_t rowBytes = png_get_rowbytes(png, info);
    std::vector<std::vector<png_byte>> rows(static_cast<size_t>(height), std::vector<png_byte>(rowBytes));
    std::vector<png_bytep> pointers;
    for (int y = 0; y < height; ++y) {
        // At low depths one byte sets several pixels. At depth 2 the second byte of row 0 is 37,
        // binary 00100101, which gives the samples 0, 2, 1 and 1.
        for (size_t i = 0; i < rowBytes; ++i) rows[y][i] = png_byte(i * 37 + static_cast<size_t>(y) * 11);
        // A palette index must name an existing entry. At depth 4 any half byte does, as all 16
        // entries exist; at depth 8 the bytes are reduced by the palette's size.
        if (kind.colorType == PNG_COLOR_TYPE_PALETTE && kind.depth == 8)
            for (auto& b : rows[y]) b %= palette.size();
        pointers.push_back(rows[y].data());
    }
    // Takes all the rows at once because it runs the seven Adam7 passes itself when the picture is
    // interlaced, going over the rows again for each pass.
    png_write_image(png, pointers.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

// Every kind of PNG decodes to the texels stb_image gives, bottom row first.
TEST(ImageCodecTest, EveryPngKindDecodesAsStbReadsIt) {
    const PngKind kinds[] = {
        {"grey 8", PNG_COLOR_TYPE_GRAY, 8, false, false},
        {"grey 2, clear key", PNG_COLOR_TYPE_GRAY, 2, false, true},
        {"grey 16", PNG_COLOR_TYPE_GRAY, 16, false, false},
        {"grey and alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, false},
        {"rgb 8, clear key", PNG_COLOR_TYPE_RGB, 8, false, true},
        {"rgb interlaced", PNG_COLOR_TYPE_RGB, 8, true, false},
        {"rgba 8", PNG_COLOR_TYPE_RGBA, 8, false, false},
        {"rgba 16 interlaced", PNG_COLOR_TYPE_RGBA, 16, true, false},
        {"palette 4", PNG_COLOR_TYPE_PALETTE, 4, false, false},
        {"palette 8 with alphas", PNG_COLOR_TYPE_PALETTE, 8, false, true},
    };
    // Neither side is a multiple of 8, so rows of 2-bit and 4-bit samples end in a partly used
    // byte and the interlaced passes meet incomplete blocks at the edges.
    const int w = 13, h = 9;
    for (const PngKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        auto png = WriteKind(kind, w, h);
        ASSERT_FALSE(png.empty());
        int sw = 0, sh = 0, channels = 0;
        // The last argument makes stb return four channels whatever the file holds, so one
        // comparison fits all kinds; channels receives the file's own count.
        stbi_uc* expected =
            stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &sw, &sh, &channels, 4);
        ASSERT_NE(expected, nullptr);
        auto texture = ImageCodec::Decode(png);
        ASSERT_NE(texture, nullptr);
        ASSERT_EQ(texture->width(), w);
        ASSERT_EQ(texture->height(), h);
        // Mismatches are counted and checked once, so a broken kind reports one failure instead of
        // up to 117.
        int wrong = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // stb's first row is the top one. For y = 0 this reads its row 8, which starts at
                // byte 8 * 13 * 4 = 416.
                const stbi_uc* p = expected + ((h - 1 - y) * w + x) * 4;
                wrong += texture->GetPixel32(x, y) != Color32{p[0], p[1], p[2], p[3]};
            }
        stbi_image_free(expected);
        EXPECT_EQ(wrong, 0);
    }
}

TEST(ImageCodecTest, JpegDecodesWithTheBottomRowFirst) {
    // A file whose top half is white and bottom half black.
    const int w = 16, h = 16;
    // Filled in file order, so rows 0 to 7 are the white top. In the texture these become y 8 to
    // 15, which is why y = 14 is expected white and y = 1 black. The tolerance of 8 allows for
    // JPEG's loss.
    std::vector<uint8_t> rgb(w * h * 3);
    for (int row = 0; row < h; ++row)
        for (int x = 0; x < w * 3; ++x) rgb[row * w * 3 + x] = row < h / 2 ? 255 : 0;
    auto t = ImageCodec::Decode(Jpeg(w, h, rgb, 95));
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(Near(t->GetPixel32(8, 1), {0, 0, 0, 255}, 8));
    EXPECT_TRUE(Near(t->GetPixel32(8, 14), kWhite, 8));
}

// An opaque picture (a thumbnail, a screenshot) is written as 24-bit colour, others with alpha.
TEST(ImageCodecTest, OpaquePicturesAreWrittenWithoutAlpha) {
    auto t = Texture2D::Create(4, 2);
    t->Fill({10, 200, 30, 255});
    auto opaque = ImageCodec::EncodePng(*t);
    // The colour type sits at byte 25, after 8 signature bytes, 8 for the chunk's length and name,
    // 4 each for width and height, and 1 for the depth. The size check guards that index.
    ASSERT_GT(opaque.size(), 25u);
    EXPECT_EQ(opaque[25], 2);  // IHDR colour type: RGB
    EXPECT_TRUE(SamePixels(*ImageCodec::Decode(opaque), *t));
    // A single texel just short of opaque is enough to switch the whole file to RGBA.
    t->SetPixel32(3, 1, {1, 2, 3, 254});
    auto translucent = ImageCodec::EncodePng(*t);
    EXPECT_EQ(translucent[25], 6);  // RGBA
    EXPECT_TRUE(SamePixels(*ImageCodec::Decode(translucent), *t));
}

// Large pictures are compressed in bands of rows at once; the file still reads back texel for texel.
TEST(ImageCodecTest, LargePicturesRoundTripWhateverTheirBands) {
    for (bool opaque : {true, false}) {
        // Both sides are prime, so no band height between 1 and 613 rows divides the picture
        // evenly and a shorter last band gets tested too.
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
    // The process id in the name keeps test processes that run side by side from sharing the file.
    auto path =
        std::filesystem::temp_directory_path() / ("image_codec_open_" + std::to_string(getpid()) + ".png");
    auto written = QuadrantTexture();
    ASSERT_TRUE(ImageCodec::WritePng(*written, path.string()));
    // Opening gives the size but leaves the texels unloaded. The first comparison below reads
    // pixels, and that read triggers the decoding.
    auto opened = ImageCodec::OpenFile(path.string());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->width(), 2);
    EXPECT_EQ(opened->height(), 2);
    EXPECT_FALSE(opened->resident());
    EXPECT_TRUE(SamePixels(*opened, *written));
    // Release can succeed because the texels can be fetched from the file again, as the next
    // comparison does.
    ASSERT_TRUE(opened->Release());
    EXPECT_TRUE(SamePixels(*opened, *written));

    // The file gone or changed under it: transparent texels of the size it had, never a resize.
    ASSERT_TRUE(opened->Release());
    // The file now holds 3 × 3 texels while the picture was opened as 2 × 2, so the next read
    // cannot use them.
    ASSERT_TRUE(ImageCodec::WritePng(*SolidTexture(3, 3, kRed), path.string()));
    EXPECT_EQ(opened->GetPixel32(0, 0), kClear);
    EXPECT_EQ(opened->width(), 2);

    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before it is opened.
    std::ofstream(path) << "not a picture";
    EXPECT_EQ(ImageCodec::OpenFile(path.string()), nullptr);
    std::filesystem::remove(path);
    EXPECT_EQ(ImageCodec::OpenFile(path.string()), nullptr);
}

TEST(ImageCodecTest, AReleasablePictureDecodesAgainFromItsOwnBytes) {
    auto written = QuadrantTexture();
    // The encoded bytes are a temporary, gone after this statement. The later reloads therefore
    // depend on bytes the picture holds itself.
    auto decoded = ImageCodec::DecodeReleasable(ImageCodec::EncodePng(*written));
    ASSERT_NE(decoded, nullptr);
    EXPECT_TRUE(SamePixels(*decoded, *written));
    // Two rounds show that a reload does not use up the kept bytes.
    for (int again = 0; again < 2; ++again) {
        ASSERT_TRUE(decoded->Release());
        EXPECT_FALSE(decoded->resident());
        EXPECT_TRUE(SamePixels(*decoded, *written));
    }
    // Pixels written into it are its own from then on.
    decoded->SetPixel32(0, 0, kRed);
    // Release refuses here: dropping the texels and decoding again would lose the red one.
    EXPECT_FALSE(decoded->Release());
    EXPECT_EQ(decoded->GetPixel32(0, 0), kRed);

    auto png = ImageCodec::EncodePng(*SolidTexture(64, 64, kRed));
    // A cut or unreadable file fails at creation, not at some later reload.
    png.resize(png.size() / 2);
    EXPECT_EQ(ImageCodec::DecodeReleasable(png), nullptr);
    EXPECT_EQ(ImageCodec::DecodeReleasable({1, 2, 3, 4, 5}), nullptr);
}

// A part of a released picture is read from the file alone, texel for texel as the whole gives
// it, and the picture stays released; PNGs with and without alpha, and a JPEG (decoded whole for
// the moment).
TEST(ImageCodecTest, APartReadAloneIsThatPartOfTheWhole) {
    // Without opacity the alpha runs from 40 at x = 0 to 92 at x = 52, so no texel is opaque and
    // the file has to carry alpha.
    auto pattern = [](bool opaque) {
        auto t = Texture2D::Create(53, 41);
        for (int y = 0; y < t->height(); ++y)
            for (int x = 0; x < t->width(); ++x)
                t->SetPixel32(
                    x, y, {uint8_t(x * 5), uint8_t(y * 6), uint8_t(x ^ y), uint8_t(opaque ? 255 : 40 + x)});
        return t;
    };
    std::vector<uint8_t> rgb(53 * 41 * 3);
    for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = uint8_t(i * 7);
    const std::vector<uint8_t> jpeg = Jpeg(53, 41, rgb, 90);
    const std::pair<const char*, std::vector<uint8_t>> files[] = {
        {"opaque png", ImageCodec::EncodePng(*pattern(true))},
        {"png with alpha", ImageCodec::EncodePng(*pattern(false))},
        {"jpeg", jpeg},
    };
    // Given as x, y, width, height from the lower left: the whole, the lower-left corner, the
    // upper-right corner (46 + 7 = 53, 36 + 5 = 41), part of a single row, and the last column.
    const RectInt regions[] = {{0, 0, 53, 41}, {0, 0, 7, 5}, {46, 36, 7, 5}, {10, 20, 30, 1}, {52, 0, 1, 41}};
    for (const auto& [kind, bytes] : files) {
        SCOPED_TRACE(kind);
        auto whole = ImageCodec::Decode(bytes);
        ASSERT_NE(whole, nullptr);
        auto picture = ImageCodec::DecodeReleasable(bytes);
        // The release has to come first, since LoadRegion gives nothing while the texels are in
        // memory.
        ASSERT_TRUE(picture->Release());
        for (const RectInt& r : regions) {
            SCOPED_TRACE(testing::Message() << r.x << "," << r.y << " " << r.width << "x" << r.height);
            std::vector<uint8_t> part = picture->LoadRegion(r);
            // A region comes as packed RGBA, so 7 × 5 texels make 140 bytes, and the first four
            // belong to its lower-left texel.
            ASSERT_EQ(part.size(), size_t(r.width) * r.height * 4);
            int wrong = 0;
            for (int y = 0; y < r.height; ++y)
                for (int x = 0; x < r.width; ++x) {
                    const uint8_t* p = &part[(size_t(y) * r.width + x) * 4];
                    wrong += Color32{p[0], p[1], p[2], p[3]} != whole->GetPixel32(r.x + x, r.y + y);
                }
            EXPECT_EQ(wrong, 0);
            EXPECT_FALSE(picture->resident());
        }
        // Outside the picture, or while its texels are in memory anyway: nothing.
        EXPECT_TRUE(picture->LoadRegion({50, 0, 4, 4}).empty());
        // Comparing pixels loads the whole picture, so even a region inside it now comes back
        // empty.
        EXPECT_TRUE(SamePixels(*picture, *whole));
        EXPECT_TRUE(picture->LoadRegion({0, 0, 4, 4}).empty());
    }
}

TEST(ImageCodecTest, BadInputGivesNothing) {
    EXPECT_EQ(ImageCodec::Decode({}), nullptr);
    EXPECT_EQ(ImageCodec::Decode({1, 2, 3, 4, 5}), nullptr);
    // A file cut short in its pixels: its header still reads, its picture does not.
    auto png = ImageCodec::EncodePng(*SolidTexture(64, 64, kRed));
    png.resize(png.size() / 2);
    EXPECT_EQ(ImageCodec::Decode(png), nullptr);
    EXPECT_EQ(ImageCodec::LoadFile("/nonexistent/picture.png"), nullptr);
    // A PNG cannot have a side of zero, so an empty texture encodes to no bytes at all.
    EXPECT_TRUE(ImageCodec::EncodePng(*Texture2D::Create(0, 0)).empty());
    EXPECT_FALSE(ImageCodec::WritePng(*Texture2D::Create(1, 1), "/nonexistent/dir/out.png"));
}

}  // namespace
}  // namespace platform
