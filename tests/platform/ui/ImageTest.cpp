/*
 * Draws images into a painter that records operations instead of pixels, then compares each
 * operation's kind, source rectangle, destination rectangle, vertices or colour. The fixture
 * supplies a 64 by 32 texture and a 100 by 100 image centred on its pivot, so expected
 * destinations run from -50 to 50. Source rectangles are in texture pixels, and y grows upwards in
 * both spaces. Linear and radial fills run as parameterised suites whose case names are built from
 * the parameters; the other tests change one setting at a time on the same image.
 */
#include <gtest/gtest.h>

#include "RecordingPainter.h"
#include "UiFixture.h"
#include "platform/ui/RawImage.h"

namespace platform::testing {
namespace {

using Kind = RecordingPainter::Kind;
using Method = Image::FillMethod;

class ImageTest : public UiFixture {
protected:
    ImageTest() {
        texture = Texture2D::Create(64, 32);
        image = Panel("Image", {}, {100, 100});
        // The sprite covers the whole texture, so sprite and texture coordinates agree in the
        // tests that keep it. Its 2 : 1 shape differs from the square image, which makes
        // stretching visible in the expected numbers.
        image->SetSprite(Sprite::Create(texture, {0, 0, 64, 32}));
    }

    // Each call starts with an empty painter, so a test can draw repeatedly without counting
    // earlier operations.
    RecordingPainter Draw() {
        RecordingPainter p;
        image->Draw(p);
        return p;
    }

    TexturePtr texture;
    Image* image{nullptr};
};

// Named in the order of Image::FillMethod.
std::string MethodName(Method method) {
    // The enum value is the index, so a fill method added to the enum needs a name here too, or
    // the lookup runs past the end.
    const char* const names[] = {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"};
    return names[static_cast<int>(method)];
}

// A fill amount as a name part: 0.125 reads "0_125".
std::string AmountName(float amount) {
    std::string text = ::testing::PrintToString(amount);
    // GoogleTest accepts only letters, digits and underscores in a parameterised test's name, so
    // the decimal point has to go.
    for (char& c : text)
        if (c == '.') c = '_';
    return text;
}

struct LinearCase {
    Method method;
    int origin;
    float amount;
    Rect src;
    Rect dst;
};

class ImageLinearFill : public ImageTest, public ::testing::WithParamInterface<LinearCase> {};

// A linear fill crops the picture rather than squeezing it: the same share is cut from source and
// destination. At 0.25 that is 16 of the 64 texture pixels and 25 of the 100 units.
TEST_P(ImageLinearFill, CutsSourceAndDestinationAlike) {
    const LinearCase& c = GetParam();
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillAmount(c.amount);
    auto p = Draw();
    ASSERT_EQ(p.ops.size(), 1u);
    EXPECT_EQ(p.ops[0].kind, Kind::Image);
    EXPECT_EQ(p.ops[0].src, c.src);
    EXPECT_EQ(p.ops[0].dst, c.dst);
}

// Origin 1 keeps the far end. For the horizontal quarter the source starts at 64 - 16 = 48 and the
// destination at 50 - 25 = 25. A full fill must give back both rectangles whole.
INSTANTIATE_TEST_SUITE_P(
    Fills, ImageLinearFill,
    ::testing::Values(LinearCase{Method::Horizontal, 0, 0.25f, {0, 0, 16, 32}, {-50, -50, 25, 100}},
                      LinearCase{Method::Horizontal, 1, 0.25f, {48, 0, 16, 32}, {25, -50, 25, 100}},
                      LinearCase{Method::Vertical, 0, 0.5f, {0, 0, 64, 16}, {-50, -50, 100, 50}},
                      LinearCase{Method::Vertical, 1, 0.5f, {0, 16, 64, 16}, {-50, 0, 100, 50}},
                      LinearCase{Method::Horizontal, 0, 1.0f, {0, 0, 64, 32}, {-50, -50, 100, 100}}),
    [](const ::testing::TestParamInfo<LinearCase>& info) {
        const LinearCase& c = info.param;
        // Gives names such as Horizontal_Origin0_Fill0_25.
        return MethodName(c.method) + "_Origin" + std::to_string(c.origin) + "_Fill" + AmountName(c.amount);
    });

// The two points are in the image's local space: one the wedge must cover and one it must leave
// free. They catch a wedge of the right size that starts at the wrong side or turns the wrong way.
struct RadialCase {
    Method method;
    int origin;
    bool clockwise;
    float amount;
    Vec2 inside;
    Vec2 outside;
};

// Half the cross product of two edges. Taking the absolute value makes the winding of the triangle
// irrelevant.
float TriangleArea(Vec2 a, Vec2 b, Vec2 c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
}

// Reads the vertices as a plain list, three to a triangle. A point is inside when the three
// triangles it forms with the edges add up to the whole; outside, they add up to more. The
// tolerance absorbs rounding and counts points on an edge as covered.
bool Covers(const std::vector<Vertex>& v, Vec2 p) {
    // Adding 2 to the index, rather than subtracting it from the unsigned size, keeps the loop
    // from running on an empty list.
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        Vec2 a = v[i].position, b = v[i + 1].position, c = v[i + 2].position;
        float whole = TriangleArea(a, b, c);
        if (std::abs(TriangleArea(p, b, c) + TriangleArea(a, p, c) + TriangleArea(a, b, p) - whole) < 1e-2f)
            return true;
    }
    return false;
}

class ImageRadialFill : public ImageTest, public ::testing::WithParamInterface<RadialCase> {};

TEST_P(ImageRadialFill, CoversTheSweptWedgeOfTheRectangle) {
    const RadialCase& c = GetParam();
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillClockwise(c.clockwise);
    image->SetFillAmount(c.amount);
    auto p = Draw();
    ASSERT_EQ(p.ops.size(), 1u);
    ASSERT_EQ(p.ops[0].kind, Kind::Triangles);
    const auto& v = p.ops[0].vertices;
    float area = 0;
    for (size_t i = 0; i + 2 < v.size(); i += 3)
        area += TriangleArea(v[i].position, v[i + 1].position, v[i + 2].position);
    // An eighth of a turn is 45 degrees, half of one 50 by 50 quadrant: 1250 of 10000. Area
    // matches the amount this neatly only because the cases here end on an axis or a diagonal of
    // the square; a new case with another angle may need a different expectation.
    EXPECT_NEAR(area, c.amount * 100 * 100, 1.0f);
    EXPECT_TRUE(Covers(v, c.inside));
    EXPECT_FALSE(Covers(v, c.outside));
    // Texture coordinates follow the positions over the sprite (the whole texture here).
    for (const Vertex& vx : v) {
        // Maps -50 .. 50 onto 0 .. 1, so a cut edge must show the texel it would show in the uncut
        // image.
        EXPECT_NEAR(vx.uv.x, (vx.position.x + 50) / 100, 1e-4f);
        EXPECT_NEAR(vx.uv.y, (vx.position.y + 50) / 100, 1e-4f);
    }
}

// In the third case the wedge runs from straight down to the lower-left diagonal, so {-10, -40} is
// inside and {-40, -10} just across it. In the fourth, three quarters clockwise from the top leave
// only the upper-left quadrant free.
INSTANTIATE_TEST_SUITE_P(Fills, ImageRadialFill,
                         ::testing::Values(
                             // 360 from the bottom: clockwise sweeps through the lower-left first.
                             RadialCase{Method::Radial360, 0, true, 0.25f, {-25, -25}, {25, -25}},
                             RadialCase{Method::Radial360, 0, false, 0.25f, {25, -25}, {-25, -25}},
                             RadialCase{Method::Radial360, 0, true, 0.125f, {-10, -40}, {-40, -10}},
                             RadialCase{Method::Radial360, 2, true, 0.75f, {-25, -25}, {-25, 25}},
                             // 180 around the bottom edge's middle, starting on the left when clockwise.
                             RadialCase{Method::Radial180, 0, true, 0.5f, {-25, 10}, {25, 10}},
                             RadialCase{Method::Radial180, 1, false, 0.5f, {10, -25}, {10, 25}},
                             // 90 around the lower-left corner, starting along the left edge when clockwise.
                             RadialCase{Method::Radial90, 0, true, 0.5f, {-40, 30}, {30, -40}},
                             RadialCase{Method::Radial90, 2, false, 0.5f, {-30, 40}, {40, -30}}),
                         [](const ::testing::TestParamInfo<RadialCase>& info) {
                             const RadialCase& c = info.param;
                             // The direction has to be part of the name: the first two cases
                             // differ in nothing else that is named, and GoogleTest requires
                             // unique names.
                             return MethodName(c.method) + "_Origin" + std::to_string(c.origin) +
                                    (c.clockwise ? "_Clockwise" : "_Anticlockwise") + "_Fill" +
                                    AmountName(c.amount);
                         });

TEST_F(ImageTest, EmptyFillDrawsNothingAndFullFillDrawsTheSprite) {
    image->SetType(Image::Type::Filled);
    image->SetFillAmount(0);
    EXPECT_TRUE(Draw().ops.empty());
    image->SetFillAmount(1.5f);
    // Amounts above 1 are clamped when set. The full fill is then drawn as one plain image, not as
    // triangles.
    EXPECT_EQ(image->fillAmount(), 1.0f);
    EXPECT_EQ(Draw().kinds(), (std::vector<Kind>{Kind::Image}));
}

TEST_F(ImageTest, SlicedKeepsBordersAndShrinksThemWhenTooSmall) {
    auto sprite = Sprite::Create(texture, {0, 0, 30, 30});
    sprite->border = {10, 10, 10, 10};
    image->SetSprite(sprite);
    image->SetType(Image::Type::Sliced);
    image->rectTransform().SetSizeDelta({100, 60});

    auto p = Draw();
    // Borders of 10 split the 30 by 30 sprite into three rows of three, recorded from the lower
    // left: 0 is the lower-left corner, 4 the centre and 8 the upper-right corner. Corners keep
    // their size, and the centre takes 100 - 20 by 60 - 20.
    ASSERT_EQ(p.ops.size(), 9u);
    EXPECT_EQ(p.ops[0].src, (Rect{0, 0, 10, 10}));
    EXPECT_EQ(p.ops[0].dst, (Rect{-50, -30, 10, 10}));
    EXPECT_EQ(p.ops[4].src, (Rect{10, 10, 10, 10}));
    EXPECT_EQ(p.ops[4].dst, (Rect{-40, -20, 80, 40}));
    EXPECT_EQ(p.ops[8].dst, (Rect{40, 20, 10, 10}));

    image->SetFillCenter(false);
    EXPECT_EQ(Draw().ops.size(), 8u);

    // The side borders need 20 but only 10 is there, so each shrinks to 5. The height still has
    // room and keeps its borders of 10. Two columns by three rows make six pieces.
    image->rectTransform().SetSizeDelta({10, 60});
    p = Draw();
    ASSERT_EQ(p.ops.size(), 6u);  // no middle column is left
    EXPECT_EQ(p.ops[0].dst, (Rect{-5, -30, 5, 10}));
}

TEST_F(ImageTest, PreserveAspectNarrowsAlongThePivot) {
    image->SetPreserveAspect(true);
    // The 2 : 1 sprite fits the full width of 100 and needs a height of 50. The spare 50 is split
    // by the pivot: half below when centred, none below when the pivot is at the bottom.
    EXPECT_EQ(image->drawingRect(), (Rect{-50, -25, 100, 50}));
    image->rectTransform().SetPivot({0, 0});
    EXPECT_EQ(image->drawingRect(), (Rect{0, 0, 100, 50}));
    EXPECT_EQ(Draw().ops[0].dst, (Rect{0, 0, 100, 50}));
}

TEST_F(ImageTest, NativeSizeAndLayoutSizesComeFromTheSprite) {
    // With stretched anchors the size also depends on the parent, so the native size must be
    // reached in spite of them.
    image->rectTransform().SetAnchors({0, 0}, {1, 1});
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform().rect().size(), (Vec2{64, 32}));
    EXPECT_EQ(image->preferredSize(0), 64);
    EXPECT_EQ(image->preferredSize(1), 32);
}

TEST_F(ImageTest, WithoutSpriteFillsItsColourThroughTheMaterial) {
    image->SetSprite(nullptr);
    auto invert = std::make_shared<Material>();
    // Four rows of five, one for each output channel, with the last column added on. Red becomes 1
    // - 0.25 = 0.75, green 1 - 0.5 = 0.5 and blue 1 - 1 = 0, while alpha passes through.
    invert->colorMatrix =
        std::array<float, 20>{-1, 0, 0, 0, 1, 0, -1, 0, 0, 1, 0, 0, -1, 0, 1, 0, 0, 0, 1, 0};
    image->SetMaterial(invert);
    image->SetColor({0.25f, 0.5f, 1, 1});
    auto p = Draw();
    ASSERT_EQ(p.ops.size(), 1u);
    EXPECT_EQ(p.ops[0].kind, Kind::Fill);
    EXPECT_EQ(p.ops[0].color, (Color{0.75f, 0.5f, 0, 1}));
}

TEST_F(ImageTest, AlphaThresholdLimitsHitsToOpaqueTexels) {
    // Left half transparent, right half opaque.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            texture->SetPixel32(x, y, {255, 255, 255, static_cast<uint8_t>(x < 32 ? 0 : 255)});
    // Until a threshold is set, transparent texels count as hits. This point is a quarter of the
    // way across, at texel 16 of 64, in the transparent half.
    EXPECT_TRUE(image->HitTest({-25, 0}));
    image->SetAlphaHitTestMinimumThreshold(0.5f);
    EXPECT_FALSE(image->HitTest({-25, 0}));
    EXPECT_TRUE(image->HitTest({25, 0}));
    // Outside the 100 by 100 rectangle, which fails whatever the texture holds.
    EXPECT_FALSE(image->HitTest({60, 0}));
}

TEST_F(ImageTest, RawImageShowsItsUvRectMirroredWhenNegative) {
    RawImage* raw = Box("Photo", {}, {200, 100})->AddComponent<RawImage>();
    raw->SetTexture(texture);
    raw->SetUvRect({1, 0, -1, 0.5f});  // mirrored left to right, bottom half
    RecordingPainter p;
    raw->Draw(p);
    ASSERT_EQ(p.ops.size(), 1u);
    // The source starts at the right edge, 1 × 64, and runs back by 64; the negative width is what
    // tells the painter to mirror. The height is 0.5 × 32 = 16.
    EXPECT_EQ(p.ops[0].src, (Rect{64, 0, -64, 16}));
    EXPECT_EQ(p.ops[0].dst, (Rect{-100, -50, 200, 100}));
    EXPECT_EQ(raw->preferredSize(0), 64);
    raw->SetNativeSize();
    // The native size covers only the part shown and drops the sign of the mirrored width.
    EXPECT_EQ(raw->rectTransform().sizeDelta(), (Vec2{64, 16}));
}

}  // namespace
}  // namespace platform::testing
