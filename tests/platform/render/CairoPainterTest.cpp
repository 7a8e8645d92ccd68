/*
 * Paints small scenes on off-screen surfaces and compares the pixels read back. A painter lives in
 * an inner scope that closes before ReadAll, and pixel (0, 0) is the lower left with y up. The
 * first tests check placement, filtering, blending, clips and triangles against colours worked out
 * by hand. The later ones draw the same thing several times on purpose, since a repeated image may
 * come from a kept picture, and compare whole surfaces between kept and fresh, or banded and
 * single-pass, drawing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "SurfaceProbe.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderSurface.h"

namespace platform {
namespace {

class CairoPainterTest : public ::testing::Test {
protected:
    // Runs `draw` on a fresh transparent surface and returns what it shows.
    template <class F>
    TexturePtr Paint(int w, int h, F&& draw) {
        RenderSurface surface(w, h);
        surface.Clear(Color::Clear());
        {
            // The scope ends the painter before the surface is read.
            auto painter = surface.BeginPaint();
            draw(*painter);
        }
        return surface.ReadAll();
    }
};

// One way to place a 2 × 2 image in the middle of an 8 × 8 surface, with the colour each of its
// four pixels must show.
struct PlacementCase {
    const char* name;
    Affine2D transform;  // applied after moving the image's centre to (4, 4)
    // A negative size reads backwards from the given edge: {2, 0, -2, 2} starts at x = 2 and runs
    // left to 0.
    Rect src;
    Color32 lowerLeft, lowerRight, upperLeft, upperRight;  // pixels (3,3) (4,3) (3,4) (4,4)
};

TEST_F(CairoPainterTest, ImagesLandWhereTheirTransformPutsThem) {
    const PlacementCase cases[] = {
        {"upright", {}, {0, 0, 2, 2}, kRed, kGreen, kBlue, kWhite},
        {"rotated 90 degrees anticlockwise",
         Affine2D::Rotation(90),
         {0, 0, 2, 2},
         kBlue,
         kRed,
         kWhite,
         kGreen},
        {"rotated 180 degrees", Affine2D::Rotation(180), {0, 0, 2, 2}, kWhite, kBlue, kGreen, kRed},
        {"mirrored by a negative source width", {}, {2, 0, -2, 2}, kGreen, kRed, kWhite, kBlue},
        {"mirrored by a negative source height", {}, {0, 2, 2, -2}, kBlue, kWhite, kRed, kGreen},
        {"mirrored by a negative scale",
         Affine2D::Scaling({-1, 1}),
         {0, 0, 2, 2},
         kGreen,
         kRed,
         kWhite,
         kBlue},
    };
    auto texture = QuadrantTexture();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto out = Paint(8, 8, [&](Painter& p) {
            // The case's transform acts first, on a rectangle centred on the origin, so it turns
            // or mirrors about the image's middle. Turning 90 degrees takes (x, y) to (-y, x): the
            // red texel at (-0.5, -0.5) lands at (0.5, -0.5), the lower right.
            p.SetTransform(Affine2D::Translation({4, 4}) * c.transform);
            p.DrawImage(*texture, c.src, {-1, -1, 2, 2}, Color::White(), nullptr);
        });
        EXPECT_TRUE(Near(out->GetPixel32(3, 3), c.lowerLeft));
        EXPECT_TRUE(Near(out->GetPixel32(4, 3), c.lowerRight));
        EXPECT_TRUE(Near(out->GetPixel32(3, 4), c.upperLeft));
        EXPECT_TRUE(Near(out->GetPixel32(4, 4), c.upperRight));
        // Pixels right beside the image must stay exactly clear, so an upright or quarter-turned
        // image may not spill over its edge.
        EXPECT_EQ(out->GetPixel32(2, 3), kClear);
        EXPECT_EQ(out->GetPixel32(5, 4), kClear);
        EXPECT_EQ(out->GetPixel32(3, 5), kClear);
    }
}

TEST_F(CairoPainterTest, ScaledImageIsFilteredAndKeepsItsEdgesClamped) {
    auto texture = QuadrantTexture();
    // 2 × 2 texels over 8 × 8 pixels: corners keep their texel, the middle blends all four.
    auto out = Paint(8, 8, [&](Painter& p) {
        p.DrawImage(*texture, {0, 0, 2, 2}, {0, 0, 8, 8}, Color::White(), nullptr);
    });
    EXPECT_TRUE(Near(out->GetPixel32(0, 0), kRed));
    EXPECT_TRUE(Near(out->GetPixel32(7, 0), kGreen));
    EXPECT_TRUE(Near(out->GetPixel32(0, 7), kBlue));
    EXPECT_TRUE(Near(out->GetPixel32(7, 7), kWhite));
    // Pixel (3, 3) is half a pixel off the exact middle, nearest the red texel, so the bounds only
    // ask for a clear share of the others.
    Color32 mid = out->GetPixel32(3, 3);
    EXPECT_GT(mid.r, 100);
    EXPECT_GT(mid.g, 40);
    EXPECT_GT(mid.b, 40);
    EXPECT_EQ(mid.a, 255);
}

TEST_F(CairoPainterTest, AtlasSpritesDoNotBleedTheirNeighbours) {
    // Left half red, right half green; drawing only the left half enlarged must show no green.
    auto atlas = Texture2D::Create(4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) atlas->SetPixel32(x, y, x < 2 ? kRed : kGreen);
    // Texels set by SetPixel32 reach drawing once Apply publishes them.
    atlas->Apply();
    auto out = Paint(16, 8, [&](Painter& p) {
        p.DrawImage(*atlas, {0, 0, 2, 2}, {0, 0, 16, 8}, Color::White(), nullptr);
    });
    // The last column tells most: pixel 15 samples at 15.5 / 8 = 1.94 texels, past the last red
    // centre at 1.5, where filtering would mix in the green texel unless it stops at the source
    // rectangle.
    for (int x = 0; x < 16; ++x) EXPECT_TRUE(Near(out->GetPixel32(x, 4), kRed)) << "x=" << x;
}

TEST_F(CairoPainterTest, UprightNeighboursMeetWithoutASeam) {
    // Two images and two fills sharing an edge halfway across a pixel, as the slices of a panel do.
    auto white = SolidTexture(2, 2, kWhite);
    auto out = Paint(20, 4, [&](Painter& p) {
        // Pixel 10 is half covered by each image. Anti-aliasing both edges would leave 0.5 + 0.5 *
        // 0.5 = 75 % there, a visible seam, so upright edges have to meet on whole pixels.
        p.DrawImage(*white, {0, 0, 2, 2}, {0, 0, 10.5f, 2}, Color::White(), nullptr);
        p.DrawImage(*white, {0, 0, 2, 2}, {10.5f, 0, 9.5f, 2}, Color::White(), nullptr);
        p.FillRect({0, 2, 7.5f, 2}, Color::White());
        p.FillRect({7.5f, 2, 12.5f, 2}, Color::White());
    });
    // Row 0 crosses the two images and row 3 the two fills.
    for (int x = 0; x < 20; ++x) {
        EXPECT_EQ(out->GetPixel32(x, 0), kWhite) << x;
        EXPECT_EQ(out->GetPixel32(x, 3), kWhite) << x;
    }
    // A turned edge keeps its anti-aliasing.
    auto turned = Paint(20, 20, [&](Painter& p) {
        p.SetTransform(Affine2D::Translation({10, 10}) * Affine2D::Rotation(30));
        p.FillRect({-6, -6, 12, 12}, Color::White());
    });
    // Counts pixels that are clearly neither empty nor full. The turned square's outline is 48
    // units long, so more than 20 of them shows that its edges are smoothed.
    int partial = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            uint8_t a = turned->GetPixel32(x, y).a;
            partial += a > 20 && a < 235;
        }
    EXPECT_GT(partial, 20);
}

TEST_F(CairoPainterTest, TintOpacityAndFillsMultiply) {
    auto white = SolidTexture(2, 2, kWhite);
    auto out = Paint(8, 2, [&](Painter& p) {
        p.DrawImage(*white, {0, 0, 2, 2}, {0, 0, 2, 2}, {1, 0.5f, 0, 1}, nullptr);
        p.PushOpacity(0.5f);
        p.DrawImage(*white, {0, 0, 2, 2}, {2, 0, 2, 2}, Color::White(), nullptr);
        // Opacities multiply: this makes 0.25, and the tint's own 0.5 brings the third image to
        // 0.125, about 32 of 255.
        p.PushOpacity(0.5f);
        p.DrawImage(*white, {0, 0, 2, 2}, {4, 0, 2, 2}, {1, 1, 1, 0.5f}, nullptr);
        p.PopOpacity();
        p.PopOpacity();
        // Both opacities are popped by now, so only the colour's own alpha counts: 128.
        p.FillRect({6, 0, 2, 2}, {0, 0, 1, 0.5f});
    });
    EXPECT_TRUE(Near(out->GetPixel32(0, 0), {255, 128, 0, 255}));
    EXPECT_TRUE(Near(out->GetPixel32(2, 0), {255, 255, 255, 128}));
    EXPECT_TRUE(Near(out->GetPixel32(4, 0), {255, 255, 255, 32}));
    EXPECT_TRUE(Near(out->GetPixel32(6, 0), {0, 0, 255, 128}));
}

// A block of one colour stretched upright (a dimmed backdrop) is drawn as that colour over whole
// pixels, without a picture of it: the same on every frame, in bands as in one pass, and under a clip
// that is not a rectangle.
TEST_F(CairoPainterTest, AStretchedBlockOfOneColourBlendsLikeItsPicture) {
    auto backdrop = Texture2D::Create(60, 40);
    // Each pixel gets its own red and green, so a sample taken from the wrong place shows. The
    // largest values, 236 and 234, still fit in a byte.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) backdrop->SetPixel32(x, y, {uint8_t(x * 4), uint8_t(y * 6), 100, 255});
    backdrop->Apply();
    const Color32 colour{40, 120, 200, 160};
    auto block = SolidTexture(16, 16, colour);
    // The right angle sits at the block's lower-left corner, so the triangle cuts away the block's
    // upper-right half.
    const std::vector<Vec2> triangle{{5, 5}, {55, 5}, {5, 35}};
    using Points = std::vector<std::pair<int, int>>;
    struct Case {
        const char* name;
        float opacity;
        bool clipped;
        Points covered;    // the block's colour over the backdrop
        Points untouched;  // the backdrop alone
    };
    // One pixel beyond each side of the block, which covers x 5 to 54 and y 5 to 34.
    const Points outside{{4, 5}, {55, 20}, {30, 4}, {30, 35}};
    Points outsideAndCut = outside;
    // Inside the block but beyond the triangle's long side: 45/50 + 25/30 is more than 1. The
    // clipped case leaves (54, 34) out of its covered points for the same reason.
    outsideAndCut.push_back({50, 30});
    const Case cases[] = {
        {"opaque", 1.0f, false, {{5, 5}, {30, 12}, {54, 34}, {8, 30}}, outside},
        {"faded", 0.6f, false, {{5, 5}, {30, 12}, {54, 34}, {8, 30}}, outside},
        {"clipped", 0.6f, true, {{5, 5}, {30, 12}, {8, 30}}, outsideAndCut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenderSurface surface(60, 40);
        // Clears and repaints the same surface, so what an earlier frame left on it cannot show
        // through.
        auto paint = [&](int threads) {
            surface.SetThreadCount(threads);
            surface.Clear(Color::Clear());
            {
                auto p = surface.BeginPaint();
                p->DrawImage(*backdrop, {0, 0, 60, 40}, {0, 0, 60, 40}, Color::White(), nullptr);
                if (c.clipped) p->PushClipPolygon(triangle);
                p->DrawImage(*block, {0, 0, 16, 16}, {5, 5, 50, 30}, {1, 1, 1, c.opacity}, nullptr);
                if (c.clipped) p->PopClip();
            }
            return surface.ReadAll();
        };
        auto first = paint(1);
        // The middle frame runs in bands and the others in one pass; all must equal the first
        // frame exactly.
        for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(SamePixels(*paint(frame == 1 ? 8 : 1), *first));
        // Works out the expected colour by ordinary blending over an opaque backdrop. At (5, 5)
        // with full opacity a = 160/255 = 0.627, so red is 40 * 0.627 + 20 * 0.373, which rounds
        // to 33.
        auto blended = [&](int x, int y) {
            Color32 b = backdrop->GetPixel32(x, y);
            double a = colour.a / 255.0 * c.opacity;
            auto mix = [&](uint8_t top, uint8_t under) {
                return uint8_t(std::lround(top * a + under * (1 - a)));
            };
            return Color32{mix(colour.r, b.r), mix(colour.g, b.g), mix(colour.b, b.b), 255};
        };
        for (auto [x, y] : c.covered)
            EXPECT_TRUE(Near(first->GetPixel32(x, y), blended(x, y), 1)) << x << "," << y;
        // No tolerance here: pixels outside the block or the clip must not change at all.
        for (auto [x, y] : c.untouched)
            EXPECT_EQ(first->GetPixel32(x, y), backdrop->GetPixel32(x, y)) << x << "," << y;
    }
}

TEST_F(CairoPainterTest, MaterialFiltersTheImageOnceAndFollowsTextureChanges) {
    Material swap;  // red and blue trade places
    // Four rows of five, one row for each output channel: red takes blue, green and alpha keep
    // their own, blue takes red. (200, 100, 0) becomes (0, 100, 200).
    swap.colorMatrix = std::array<float, 20>{0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0};
    Material invert;
    // Each channel looks up its own value in the row: 200 gives 55, 100 gives 155 and 0 gives 255.
    invert.lookup = Texture2D::Create(256, 1);
    for (int i = 0; i < 256; ++i)
        invert.lookup->SetPixel32(i, 0, {uint8_t(255 - i), uint8_t(255 - i), uint8_t(255 - i), 255});
    auto texture = SolidTexture(1, 1, {200, 100, 0, 255});

    // One pixel for each way of drawing: swapped, inverted and plain.
    RenderSurface surface(3, 1);
    auto draw = [&] {
        surface.Clear(Color::Clear());
        // The painter ends with the lambda, so callers can read the surface straight after draw().
        auto p = surface.BeginPaint();
        p->DrawImage(*texture, {0, 0, 1, 1}, {0, 0, 1, 1}, Color::White(), &swap);
        p->DrawImage(*texture, {0, 0, 1, 1}, {1, 0, 1, 1}, Color::White(), &invert);
        p->DrawImage(*texture, {0, 0, 1, 1}, {2, 0, 1, 1}, Color::White(), nullptr);
    };
    draw();
    auto out = surface.ReadAll();
    EXPECT_TRUE(Near(out->GetPixel32(0, 0), {0, 100, 200, 255}));
    EXPECT_TRUE(Near(out->GetPixel32(1, 0), {55, 155, 255, 255}));
    EXPECT_TRUE(Near(out->GetPixel32(2, 0), {200, 100, 0, 255}));

    // Drawing keeps a copy of the texels until Apply publishes the change.
    texture->SetPixel32(0, 0, {0, 0, 255, 255});
    draw();
    // Without Apply the old colour is still drawn, although the texel has already been set.
    EXPECT_TRUE(Near(surface.ReadAll()->GetPixel32(2, 0), {200, 100, 0, 255}));
    texture->Apply();
    draw();
    out = surface.ReadAll();
    // The filtered copy must be made again too: the new blue comes out of the swap as red.
    EXPECT_TRUE(Near(out->GetPixel32(0, 0), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(out->GetPixel32(2, 0), {0, 0, 255, 255}));
}

TEST_F(CairoPainterTest, ClipsNestAndPopBackToTheWholeSurface) {
    auto out = Paint(8, 8, [&](Painter& p) {
        p.PushClipRect({1, 1, 6, 6});
        const Vec2 triangle[] = {{0, 0}, {8, 0}, {0, 8}};  // keeps x + y < 8
        p.PushClipPolygon(triangle);
        // Covers the whole surface, so what stays clear was cut by the clips alone.
        p.FillRect({0, 0, 8, 8}, Color::White());
        p.PopClip();
        p.PopClip();
        // Pixel (0, 7) lies outside the rectangle, so it can be painted only once the clips are
        // gone.
        p.FillRect({0, 7, 1, 1}, {0, 0, 1, 1});
    });
    EXPECT_EQ(out->GetPixel32(0, 0), kClear);  // outside the rectangle
    EXPECT_EQ(out->GetPixel32(1, 1), kWhite);  // inside both
    // The pixel's centre gives 5.5 + 1.5 = 7, just inside the slanted side; (5, 5) gives 11 and is
    // cut.
    EXPECT_EQ(out->GetPixel32(5, 1), kWhite);
    EXPECT_EQ(out->GetPixel32(5, 5), kClear);  // inside the rectangle, outside the triangle
    EXPECT_EQ(out->GetPixel32(0, 7), kBlue);   // after popping, nothing clips
}

TEST_F(CairoPainterTest, AClipOutsideARectangleCutsAHoleInsideTheOuterClip) {
    auto out = Paint(8, 8, [&](Painter& p) {
        p.PushClipRect({0, 0, 8, 6});
        // The hole takes pixels 2 to 4 both ways. It adds to the rectangle's clip and does not
        // replace it.
        p.PushClipOutside({2, 2, 3, 3});
        p.FillRect({0, 0, 8, 8}, Color::White());
        p.PopClip();
        // Paints the middle of the hole, which is why (3, 3) is blue below while its neighbours
        // stay clear.
        p.FillRect({3, 3, 1, 1}, {0, 0, 1, 1});  // the hole's clip is gone, the outer one stays
        p.PopClip();
    });
    EXPECT_EQ(out->GetPixel32(0, 0), kWhite);  // around the hole
    EXPECT_EQ(out->GetPixel32(6, 4), kWhite);
    EXPECT_EQ(out->GetPixel32(2, 2), kClear);  // the hole's corners and middle
    EXPECT_EQ(out->GetPixel32(4, 4), kClear);
    EXPECT_EQ(out->GetPixel32(3, 3), kBlue);
    EXPECT_EQ(out->GetPixel32(1, 7), kClear);  // beyond the outer clip (y up: the top rows)
}

TEST_F(CairoPainterTest, AlphaMasksKeepWhereTheMaskIsOrIsNot) {
    // A 4 × 4 mask: alpha 255 on the left two columns, 0 on the right two, drawn 1:1 at the left.
    auto mask = Texture2D::Create(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) mask->SetPixel32(x, y, {0, 0, 0, uint8_t(x < 2 ? 255 : 0)});
    mask->Apply();
    for (bool inverted : {false, true}) {
        SCOPED_TRACE(inverted ? "inverted" : "plain");
        auto out = Paint(6, 4, [&](Painter& p) {
            // The mask's rectangle ends at x = 4 on a surface 6 wide. Beyond it the mask counts as
            // alpha 0, so column 5 is cut by the plain mask and kept by the inverted one.
            p.PushClipAlpha(*mask, {0, 0, 4, 4}, {0, 0, 4, 4}, inverted);
            p.FillRect({0, 0, 6, 4}, Color::White());
            p.PopClip();
        });
        Color32 kept = kWhite, gone = kClear;
        EXPECT_TRUE(Near(out->GetPixel32(0, 2), inverted ? gone : kept));
        EXPECT_TRUE(Near(out->GetPixel32(3, 2), inverted ? kept : gone));
        EXPECT_TRUE(Near(out->GetPixel32(5, 2), inverted ? kept : gone));  // beyond the mask's rectangle
    }
}

TEST_F(CairoPainterTest, TrianglesTileWithoutSeams) {
    auto texture = QuadrantTexture();
    // One quad of two triangles per case; the diagonal must not show through.
    auto quad = [](Color c) {
        // Both triangles share the diagonal from (0, 0) to (8, 8), and the texture spans the quad
        // once.
        return std::vector<Vertex>{
            {{0, 0}, {0, 0}, c}, {{8, 0}, {1, 0}, c}, {{8, 8}, {1, 1}, c},
            {{0, 0}, {0, 0}, c}, {{8, 8}, {1, 1}, c}, {{0, 8}, {0, 1}, c},
        };
    };
    auto solid = Paint(8, 8, [&](Painter& p) { p.DrawTriangles(nullptr, quad({0, 0, 1, 1}), nullptr); });
    auto textured =
        Paint(8, 8, [&](Painter& p) { p.DrawTriangles(texture.get(), quad(Color::White()), nullptr); });
    auto tinted = Paint(8, 8, [&](Painter& p) {
        p.DrawTriangles(texture.get(), quad({1, 1, 1, 0.5f}), nullptr);
    });
    // The diagonal halves each of these pixels. Smoothing both triangles apart would give 75 %
    // coverage there, and painting the pixel twice would lift the tinted alpha from 128 to about
    // 191.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(solid->GetPixel32(i, i), kBlue) << i;
        EXPECT_EQ(textured->GetPixel32(i, i).a, 255) << i;
        // Only the alpha is put to the test: the expected colour is taken from the pixel itself.
        EXPECT_TRUE(Near(tinted->GetPixel32(i, i), {tinted->GetPixel32(i, i).r, tinted->GetPixel32(i, i).g,
                                                    tinted->GetPixel32(i, i).b, 128}))
            << i;
    }
    EXPECT_TRUE(Near(textured->GetPixel32(0, 0), kRed));
    EXPECT_TRUE(Near(textured->GetPixel32(7, 0), kGreen));
    EXPECT_TRUE(Near(textured->GetPixel32(0, 7), kBlue));
    EXPECT_TRUE(Near(textured->GetPixel32(7, 7), kWhite));
}

TEST_F(CairoPainterTest, VertexColoursBlendAcrossUntexturedTriangles) {
    // Red at both ends of the left side and blue at the right, so colour changes along x only.
    std::vector<Vertex> tri = {
        {{0, 0}, {}, {1, 0, 0, 1}}, {{16, 0}, {}, {0, 0, 1, 1}}, {{0, 16}, {}, {1, 0, 0, 1}}};
    auto out = Paint(16, 16, [&](Painter& p) { p.DrawTriangles(nullptr, tri, nullptr); });
    // The right sample stays inside the slanted side: 13.5 + 1.5 = 15, less than 16.
    Color32 left = out->GetPixel32(1, 1), right = out->GetPixel32(13, 1);
    EXPECT_GT(left.r, right.r);
    EXPECT_LT(left.b, right.b);
    EXPECT_EQ(out->GetPixel32(15, 15), kClear);
}

// Everything the painter can do at once, rotated and overlapping.
void DrawBusyScene(Painter& p, const Texture2D& photo, const Texture2D& mask,
                   std::vector<std::shared_ptr<void>>& texts) {
    for (int i = 0; i < 40; ++i) {
        // The steps of 37 and 53 scatter the images without chance, the same on each run, with
        // centres at x 20 to 279 and y 20 to 379.
        float x = 20.0f + (i * 37) % 260, y = 20.0f + (i * 53) % 360;
        p.SetTransform(Affine2D::Translation({x, y}) * Affine2D::Rotation(i * 17.0f) *
                       Affine2D::Scaling({1.3f, 0.8f}));
        // Green fades a little with each image, so wrong stacking where they overlap changes the
        // colour.
        p.DrawImage(photo, {0, 0, 16, 16}, {-25, -25, 50, 50}, {1, 1 - i / 80.0f, 1, 0.9f}, nullptr);
    }
    p.SetTransform(Affine2D::Translation({150, 200}));
    p.PushClipAlpha(mask, {0, 0, 8, 8}, {-120, -150, 240, 300}, false);
    p.PushOpacity(0.7f);
    // With the origin at (150, 200) this bar covers x 10 to 290 and y 180 to 220.
    p.FillRect({-140, -20, 280, 40}, {0.2f, 0.8f, 0.3f, 1});
    TextStyle style;
    style.fontSize = 22;
    style.alignment = TextAnchor::MiddleCenter;
    // Every other line of text is tilted by 8 degrees. Each has its own slot in `texts`, passed by
    // reference, so no two strings share what is stored there.
    for (size_t i = 0; i < texts.size(); ++i) {
        p.SetTransform(Affine2D::Translation({150, 40.0f + 35 * i}) *
                       Affine2D::Rotation(i % 2 ? 8.0f : 0.0f));
        p.DrawText("Hello 你好 " + std::to_string(i), style, {-100, -15, 200, 30}, {0.1f, 0.1f, 0.4f, 1},
                   texts[i]);
    }
    // Undone in reverse order: the opacity was pushed after the clip.
    p.PopOpacity();
    p.PopClip();
    // Back to no transform, so the strip's points below are surface pixels.
    p.SetTransform({});
    std::vector<Vertex> strip;
    for (int i = 0; i < 10; ++i) {
        // Segment i runs between y 300 and 330, and its end is where the next one starts: for i =
        // 0, b is (38, 330), which is a for i = 1.
        Vec2 a{10.0f + i * 28, 300 + (i % 2) * 30.0f}, b{38.0f + i * 28, 300 + ((i + 1) % 2) * 30.0f};
        // Straight up instead of square to the segment, so neighbouring quads share their end
        // edges exactly.
        Vec2 n{0, 6};
        strip.insert(strip.end(), {{a - n, {0, 0}, Color::White()},
                                   {b - n, {1, 0}, Color::White()},
                                   {b + n, {1, 1}, Color::White()},
                                   {a - n, {0, 0}, Color::White()},
                                   {b + n, {1, 1}, Color::White()},
                                   {a + n, {0, 1}, Color::White()}});
    }
    p.DrawTriangles(&photo, strip, nullptr);
}

// The scene's two textures. A new object has never been drawn, while reusing one across frames
// lets kept pictures come into play.
struct BusyTextures {
    TexturePtr photo = Texture2D::Create(16, 16);
    TexturePtr mask = Texture2D::Create(8, 8);
    BusyTextures() {
        // Even the largest values fit in a byte: 240 for the colours and 248 for the alpha, which
        // never drops below 128.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                photo->SetPixel32(
                    x, y, {uint8_t(x * 16), uint8_t(y * 16), uint8_t((x ^ y) * 16), uint8_t(128 + x * 8)});
        photo->Apply();
        // The mask fades in along the diagonal from 0 to 14 * 18 = 252, so the clip cuts softly.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) mask->SetPixel32(x, y, {0, 0, 0, uint8_t((x + y) * 18)});
        mask->Apply();
    }
};

// Surface and text slots are new in each call, so what lasts from one frame to the next goes with
// the textures passed in.
TexturePtr RenderBusyScene(int threads, const BusyTextures& t) {
    RenderSurface surface(300, 400);
    surface.SetThreadCount(threads);
    surface.Clear({0.9f, 0.9f, 0.85f, 1});
    std::vector<std::shared_ptr<void>> texts(8);
    {
        auto p = surface.BeginPaint();
        DrawBusyScene(*p, *t.photo, *t.mask, texts);
    }
    return surface.ReadAll();
}

TEST_F(CairoPainterTest, BandedDrawingMatchesASinglePassExactly) {
    // Fresh textures for each rendering keep this comparison to first draws.
    auto direct = RenderBusyScene(1, BusyTextures());
    for (int threads : {3, 8})
        EXPECT_TRUE(SamePixels(*RenderBusyScene(threads, BusyTextures()), *direct)) << threads;
    // Later frames blit kept pictures: bands still match a single pass exactly, and a direct draw
    // within rounding at anti-aliased edges.
    BusyTextures banded, single;
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        // Each mode has its own textures, so neither can borrow pictures made by the other.
        auto b = RenderBusyScene(8, banded), s = RenderBusyScene(1, single);
        EXPECT_TRUE(SamePixels(*b, *s));
        EXPECT_TRUE(SamePixels(*b, *direct, 2));
    }
}

TEST_F(CairoPainterTest, KeptPicturesFollowTextureChangesAndWholePixelMoves) {
    // Each call paints on a new surface, so a kept picture has to outlive the surface it was made
    // on.
    auto draw = [&](const Texture2D& t, Vec2 at) {
        return Paint(40, 40, [&](Painter& p) {
            p.SetTransform(Affine2D::Translation(at) * Affine2D::Rotation(30));
            p.DrawImage(t, {0, 0, 4, 4}, {-8, -8, 16, 16}, {1, 1, 1, 0.8f}, nullptr);
        });
    };
    auto texture = SolidTexture(4, 4, kRed);
    // Repeats the same draw so that the texture has a kept picture before it is moved.
    for (int i = 0; i < 3; ++i) draw(*texture, {15.25f, 15.5f});
    // Moved by whole pixels: the kept picture lands where a fresh draw would put the same pixels.
    auto fresh = SolidTexture(4, 4, kRed);
    // Moves by 6 and 3 pixels. The fractions .25 and .5 stay the same, so the edges fall on the
    // pixel grid as before, while `fresh` has equal texels but was never drawn.
    EXPECT_TRUE(SamePixels(*draw(*texture, {21.25f, 18.5f}), *draw(*fresh, {21.25f, 18.5f}), 1));
    // Changed and applied: the next frame shows the new texels.
    texture->Fill(kBlue);
    texture->Apply();
    // Close to the square's middle, away from its smoothed edges: 0.8 * 255 = 204.
    EXPECT_TRUE(Near(draw(*texture, {15.25f, 15.5f})->GetPixel32(15, 15), {0, 0, 255, 204}));
    // Fading it (another alpha) is drawn afresh, not from the picture of the opaque one.
    auto faded = Paint(40, 40, [&](Painter& p) {
        p.SetTransform(Affine2D::Translation({15.25f, 15.5f}) * Affine2D::Rotation(30));
        p.DrawImage(*texture, {0, 0, 4, 4}, {-8, -8, 16, 16}, {1, 1, 1, 0.4f}, nullptr);
    });
    // 0.4 * 255 = 102; the picture kept at 0.8 would have shown 204.
    EXPECT_TRUE(Near(faded->GetPixel32(15, 15), {0, 0, 255, 102}));
}

// The cache keeps the pixels of some screens of pictures; a picture whose pixels went is drawn
// again as it was first drawn, so a screen looks the same whether its pictures were kept or not,
// even after it moved by whole pixels.
TEST_F(CairoPainterTest, APictureDrawnAgainAfterItsPixelsWentLooksAsWhenKept) {
    // Makes a texture that is not one flat colour. The seed shifts its red so that each differs,
    // and products past 255 wrap, which does no more than change the pattern.
    auto pattern = [](int seed) {
        auto t = Texture2D::Create(37, 29);
        for (int y = 0; y < t->height(); ++y)
            for (int x = 0; x < t->width(); ++x)
                t->SetPixel32(
                    x, y, {uint8_t(x * 7 + seed), uint8_t(y * 9), uint8_t((x ^ y) * 5), uint8_t(100 + x)});
        return t;
    };
    auto image = pattern(0);
    RenderSurface surface(1500, 1500);
    auto paint = [&](const Texture2D& texture, Vec2 at, float size) {
        surface.Clear(Color::Clear());
        {
            auto p = surface.BeginPaint();
            // Stretches the 37 × 29 texture to a square of `size` pixels a side.
            p->SetTransform(Affine2D::Translation(at) * Affine2D::Scaling({size / 37.0f, size / 29.0f}));
            p->DrawImage(texture, {0, 0, 37, 29}, {0, 0, 37, 29}, Color::White(), nullptr);
        }
        return surface.ReadAll();
    };
    paint(*image, {10.3f, 20.6f}, 400);
    paint(*image, {10.3f, 20.6f}, 400);  // asked again: now a picture
    // Moved by 7 and 3 whole pixels with the same fractions, so the kept picture can be used.
    auto kept = paint(*image, {17.3f, 23.6f}, 400);

    std::vector<TexturePtr> others;
    // Fills the cache with five other pictures of 1490 × 1490, nearly five screens in all, to push
    // out the first one. Each is painted twice because an image becomes a picture when it is asked
    // for again.
    for (int i = 1; i <= 5; ++i) {
        others.push_back(pattern(i));
        for (int twice = 0; twice < 2; ++twice) paint(*others.back(), {0.5f, 0.5f}, 1490);
    }
    // No tolerance: the new drawing has to repeat the kept one pixel for pixel, although it was
    // first made at another place.
    EXPECT_TRUE(SamePixels(*paint(*image, {17.3f, 23.6f}, 400), *kept));
}

}  // namespace
}  // namespace platform
