/*
 * Draws text on a white page and judges it by the ink found there: how much there is, where its
 * bounds lie and how colourful it is. The fixture paints into one fixed box, reads the surface
 * back and sums up the ink, so the tests compare measurements within tolerances rather than exact
 * pictures. A text cache held by the fixture goes through every drawing of a test, and one test
 * watches it to see when the cached text is replaced.
 */
#include <gtest/gtest.h>

#include <string>

#include "SurfaceProbe.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderSurface.h"

namespace platform {
namespace {

// Where a drawing left ink on a white page.
struct Ink {
    int count{0};
    int outside{0};   // ink outside the box
    int coloured{0};  // pixels whose channels differ clearly (not grey)
    int reddish{0};
    // The bounds start inverted so that the first ink pixel sets all four. With no ink they stay
    // that way, so count has to be checked before they mean anything.
    float minX{1e9f}, minY{1e9f}, maxX{-1e9f}, maxY{-1e9f};
    Vec2 centre() const { return {(minX + maxX) / 2, (minY + maxY) / 2}; }
};

class TextDrawTest : public ::testing::Test {
protected:
    // Leaves a margin of 20 on each side of the 300 × 150 page, where ink that escapes the box can
    // still be counted.
    static constexpr Rect kBox{20, 20, 260, 110};

    Ink Draw(const std::string& text, TextStyle style, Color color = Color::Black(),
             Affine2D transform = {}) {
        RenderSurface surface(300, 150);
        surface.Clear(Color::White());
        {
            // The enclosing block destroys the painter before the surface is read.
            auto p = surface.BeginPaint();
            p->SetTransform(transform);
            p->DrawText(text, style, kBox, color, cache);
        }
        auto out = surface.ReadAll();
        Ink ink;
        for (int y = 0; y < out->height(); ++y)
            for (int x = 0; x < out->width(); ++x) {
                Color32 c = out->GetPixel32(x, y);
                // Anything this light counts as paper, including faint glyph edges: black at one
                // fifth coverage leaves 204 and is skipped.
                if (c.r > 200 && c.g > 200 && c.b > 200) continue;
                ++ink.count;
                // Tests the pixel's centre, so column 279 is inside at 279.5 and column 280
                // outside at 280.5.
                if (!kBox.Contains({x + 0.5f, y + 0.5f})) ++ink.outside;
                int hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
                if (hi - lo > 60) ++ink.coloured;
                if (c.r > 150 && c.g < 100 && c.b < 100) ++ink.reddish;
                // The maxima take the pixel's far edge: a lone pixel at x = 20 spans 20 to 21 and
                // has width 1.
                ink.minX = std::min(ink.minX, float(x)), ink.maxX = std::max(ink.maxX, float(x + 1));
                ink.minY = std::min(ink.minY, float(y)), ink.maxY = std::max(ink.maxY, float(y + 1));
            }
        return ink;
    }

    // DrawText fills and replaces this; the tests look just at its address. Each test gets a fresh
    // fixture, so it starts out empty.
    std::shared_ptr<void> cache;
};

TEST_F(TextDrawTest, ScriptsDrawInsideTheirBox) {
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"Latin", "Hello, journal"},
        {"simplified Chinese", "今天天气很好"},
        {"traditional Chinese", "今天天氣很好"},
        {"Japanese", "こんにちは、カタカナ"},
        {"emoji", "\xF0\x9F\x90\xB6\xF0\x9F\x8C\xB8"},
    };
    TextStyle style;
    style.fontSize = 32;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ink ink = Draw(c.text, style);
        // Without a minimum of ink, a script that drew nothing at all would pass the box check
        // below.
        EXPECT_GT(ink.count, 150);
        EXPECT_EQ(ink.outside, 0);
    }
    // Emoji come in their own colours, not the text colour.
    EXPECT_GT(Draw(cases[4].text, style).coloured, 50);
}

TEST_F(TextDrawTest, AlignmentPlacesTheTextInTheBox) {
    struct Case {
        TextAnchor anchor;
        float expectX, expectY;  // where the ink's centre lands, in pixels from the lower-left
    };
    // The box spans x 20..280 and y 20..130.
    const Case cases[] = {
        {TextAnchor::UpperLeft, 20, 130},    {TextAnchor::UpperCenter, 150, 130},
        {TextAnchor::UpperRight, 280, 130},  {TextAnchor::MiddleLeft, 20, 75},
        {TextAnchor::MiddleCenter, 150, 75}, {TextAnchor::LowerRight, 280, 20},
        {TextAnchor::LowerCenter, 150, 20},
    };
    TextStyle style;
    style.fontSize = 30;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        style.alignment = c.anchor;
        Ink ink = Draw("Mmm", style);
        ASSERT_GT(ink.count, 50);
        float halfW = (ink.maxX - ink.minX) / 2, halfH = (ink.maxY - ink.minY) / 2;
        // Left, right, top and bottom alignments touch their edge within a few pixels of padding.
        float x = c.expectX == 20 ? ink.minX : c.expectX == 280 ? ink.maxX : ink.centre().x;
        // Picks the edge that the anchor should touch, or the centre. For UpperLeft, x is the
        // ink's left edge, expected near 20, and y its top, expected near 130.
        float y = c.expectY == 130 ? ink.maxY : c.expectY == 20 ? ink.minY : ink.centre().y;
        EXPECT_NEAR(x, c.expectX, c.expectX == 150 ? 3 : 6) << halfW;
        EXPECT_NEAR(y, c.expectY, c.expectY == 75 ? 4 : 12) << halfH;
        EXPECT_EQ(ink.outside, 0);
    }
}

TEST_F(TextDrawTest, ColourTagsApplyOnlyToRichText) {
    TextStyle style;
    style.fontSize = 32;
    const std::string tagged = "<color=#FF0000>Red</color> text";
    style.richText = true;
    // The text colour is black by default, so reddish pixels can come from the tag alone.
    Ink rich = Draw(tagged, style);
    EXPECT_GT(rich.reddish, 40);
    style.richText = false;
    Ink literal = Draw(tagged, style);
    EXPECT_EQ(literal.reddish, 0);
    EXPECT_GT(literal.maxX - literal.minX, rich.maxX - rich.minX);  // the tags themselves are drawn
}

TEST_F(TextDrawTest, CacheIsKeptUntilSomethingChanges) {
    TextStyle style;
    Draw("Same", style);
    void* first = cache.get();
    ASSERT_NE(first, nullptr);
    // Moving or fading the text keeps its bitmap.
    Draw("Same", style, {0, 0, 0, 0.5f}, Affine2D::Translation({7, -3}));
    EXPECT_EQ(cache.get(), first);

    Ink a = Draw("Same", style);
    // New text replaces the cached object, and so does the new font size further down, although
    // the text stays the same there.
    Ink b = Draw("Different and longer", style);
    EXPECT_NE(cache.get(), first);
    EXPECT_GT(b.maxX - b.minX, a.maxX - a.minX);
    void* second = cache.get();
    style.fontSize = 50;
    Ink bigger = Draw("Different and longer", style);
    EXPECT_NE(cache.get(), second);
    EXPECT_GT(bigger.maxY - bigger.minY, b.maxY - b.minY);
}

TEST_F(TextDrawTest, ScaledAndRotatedTextFollowsTheTransform) {
    TextStyle style;
    // Small enough for the text to fit the page when doubled or stood upright; ink cut off at the
    // page's edge would spoil the measured sizes.
    style.fontSize = 20;
    style.alignment = TextAnchor::MiddleCenter;
    Ink plain = Draw("Wide words", style);
    // Twice the size about the box centre: the ink doubles in width.
    Affine2D twice =
        Affine2D::Translation({150, 75}) * Affine2D::Scaling({2, 2}) * Affine2D::Translation({-150, -75});
    // The right-hand factor applies first: the box centre moves to the origin, the scale acts, and
    // the centre moves back. A point at x = 200 goes to 50, then 100, then 250.
    Ink big = Draw("Wide words", style, Color::Black(), twice);
    EXPECT_NEAR(big.maxX - big.minX, 2 * (plain.maxX - plain.minX), 6);
    // A quarter turn: the ink stands upright.
    Affine2D turn =
        Affine2D::Translation({150, 75}) * Affine2D::Rotation(90) * Affine2D::Translation({-150, -75});
    Ink turned = Draw("Wide words", style, Color::Black(), turn);
    // A quarter turn swaps the sides, so the new height is compared with the old width and the new
    // width with the old height.
    EXPECT_NEAR(turned.maxY - turned.minY, plain.maxX - plain.minX, 3);
    EXPECT_NEAR(turned.maxX - turned.minX, plain.maxY - plain.minY, 3);
}

}  // namespace
}  // namespace platform
