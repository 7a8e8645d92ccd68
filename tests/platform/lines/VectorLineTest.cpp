/*
 * Checks the triangles VectorLine builds from its points, then how they paint and answer hits.
 * Draw() turns points, width, joins and texture settings into vertices, Draw(index) rebuilds from
 * a point onwards, and Draw(painter) puts the result on a surface. Each plain quad is six vertices
 * in a fixed order, which the tests rely on when they pick vertices by number. Geometry settings
 * changed after a Draw() need another one before the vertices are read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Node.h"
#include "platform/core/Runtime.h"
#include "platform/lines/VectorLine.h"
#include "platform/render/RenderSurface.h"

namespace platform {
namespace {

class VectorLineTest : public ::testing::Test {
protected:
    // Draws once before returning, so a caller that changes the texture scale afterwards has to
    // draw again.
    VectorLine& Line(std::vector<Vec2> points, float width, LineJoin joins = LineJoin::Plain) {
        auto* line = Node::New("Line")->AddComponent<VectorLine>();
        line->SetPoints(std::move(points));
        line->SetWidth(width);
        line->SetJoins(joins);
        line->Draw();
        return *line;
    }

    // The corners of segment k's quad: start-left, start-right, end-left, end-right.
    static std::array<Vec2, 4> Corners(const VectorLine& line, size_t firstVertex) {
        // The six vertices are sr, er, el, sr, el, sl, so start-left is the last one and
        // start-right the first.
        const auto& v = line.vertices();
        // Triangles (sr, er, el) and (sr, el, sl).
        return {v[firstVertex + 5].position, v[firstVertex].position, v[firstVertex + 2].position,
                v[firstVertex + 1].position};
    }

    static void ExpectNear(Vec2 actual, Vec2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    }

    Runtime runtime;
};

TEST_F(VectorLineTest, StraightLineIsOneQuadAsWideAsTheWidth) {
    auto& line = Line({{0, 0}, {10, 0}}, 2);
    ASSERT_EQ(line.vertices().size(), 6u);
    auto c = Corners(line, 0);
    // Half the width lies on each side, and left of a line running along +x is +y.
    ExpectNear(c[0], {0, 1});
    ExpectNear(c[1], {0, -1});
    ExpectNear(c[2], {10, 1});
    ExpectNear(c[3], {10, -1});
}

TEST_F(VectorLineTest, RightAngleMeetsAtTheMitreWhenWeldedAndSquareWhenPlain) {
    struct Case {
        LineJoin joins;
        Vec2 firstEndLeft, firstEndRight, secondStartLeft, secondStartRight;
    };
    // Right along x, then up: the left side is the inside of the turn.
    const Case cases[] = {
        {LineJoin::Weld, {9, 1}, {11, -1}, {9, 1}, {11, -1}},
        {LineJoin::Plain, {10, 1}, {10, -1}, {9, 0}, {11, 0}},
    };
    // Welded, the left edges y = 1 and x = 9 cross at (9, 1) and the right edges y = -1 and x = 11
    // at (11, -1), so both quads share those corners. Plain, each quad ends square at (10, 0),
    // whatever the other does.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.joins == LineJoin::Weld ? "weld" : "plain");
        auto& line = Line({{0, 0}, {10, 0}, {10, 10}}, 2, c.joins);
        // Two quads in both modes: a weld within the limit moves corners and adds no triangle.
        ASSERT_EQ(line.vertices().size(), 12u);
        auto first = Corners(line, 0), second = Corners(line, 6);
        ExpectNear(first[2], c.firstEndLeft);
        ExpectNear(first[3], c.firstEndRight);
        ExpectNear(second[0], c.secondStartLeft);
        ExpectNear(second[1], c.secondStartRight);
        ExpectNear(second[2], {9, 10});
        ExpectNear(second[3], {11, 10});
    }
}

TEST_F(VectorLineTest, SharpTurnsAreBevelledWithoutSpikesOrGaps) {
    // A turn of about 146 degrees: a mitre would reach 3.4 half widths out.
    std::vector<Vec2> points{{0, 0}, {20, 0}, {5, 10}};
    auto& welded = Line(points, 8, LineJoin::Weld);
    ASSERT_EQ(welded.vertices().size(), 15u);  // two quads and the bevel between them
    for (const Vertex& v : welded.vertices()) {
        float nearest = 1e9f;
        for (Vec2 p : points) nearest = std::min(nearest, Vec2::Distance(v.position, p));
        // Half the width times the limit is the furthest a vertex may lie from its nearest point;
        // the small extra is for float rounding.
        EXPECT_LE(nearest, welded.miterLimit() * welded.width() / 2 + 1e-3f);
    }
    // Just past the corner on the outside, plain joins leave a notch that the bevel fills.
    auto alphaOutsideCorner = [](VectorLine& line) {
        RenderSurface surface(40, 30);
        surface.Clear(Color::Clear());
        {
            auto p = surface.BeginPaint();
            // Shifts the line away from the surface's edges, which puts the corner at (30, 12).
            p->SetTransform(Affine2D::Translation({10, 12}));
            line.Draw(*p);
        }
        return surface.ReadAll()->GetPixel32(30, 11).a;  // local (20.5, -0.5)
    };
    // The pixel's centre is half a unit past the first quad's end and about 0.7 before the
    // second's start, so only the bevel can cover it. The wide thresholds leave room for
    // anti-aliasing.
    EXPECT_GT(alphaOutsideCorner(welded), 200);
    EXPECT_LT(alphaOutsideCorner(Line(points, 8, LineJoin::Plain)), 100);
}

TEST_F(VectorLineTest, FourStampGivesEachSegmentItsQuadrant) {
    std::vector<Vec2> zigzag;
    for (int i = 0; i < 7; ++i) zigzag.push_back({i * 10.0f, float(i % 2) * 5});
    auto* line = Node::New("Stamps")->AddComponent<VectorLine>();
    line->SetPoints(zigzag);
    line->SetFourStamp(true);
    line->Draw();
    // Lower-left, lower-right, upper-left, upper-right (v up), as the brush sheets are drawn.
    const Rect quadrants[] = {
        {0, 0, 0.5f, 0.5f}, {0.5f, 0, 0.5f, 0.5f}, {0, 0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f, 0.5f}};
    // Seven points make six segments, one quad each.
    ASSERT_EQ(line->vertices().size(), 6u * 6);
    for (size_t s = 0; s < 6; ++s) {
        SCOPED_TRACE(s);
        // The quadrants go round in turn: the fifth segment is back at the lower left.
        const Rect& q = quadrants[s % 4];
        // The bounds start crossed over, so the first vertex sets both of them.
        float uMin = 1, uMax = 0, vMin = 1, vMax = 0;
        for (size_t k = 0; k < 6; ++k) {
            Vec2 uv = line->vertices()[s * 6 + k].uv;
            uMin = std::min(uMin, uv.x), uMax = std::max(uMax, uv.x);
            vMin = std::min(vMin, uv.y), vMax = std::max(vMax, uv.y);
        }
        EXPECT_FLOAT_EQ(uMin, q.x);
        EXPECT_FLOAT_EQ(uMax, q.xMax());
        EXPECT_FLOAT_EQ(vMin, q.y);
        EXPECT_FLOAT_EQ(vMax, q.yMax());
        // u runs from the segment's start to its end.
        EXPECT_FLOAT_EQ(line->vertices()[s * 6].uv.x, q.x);
        EXPECT_FLOAT_EQ(line->vertices()[s * 6 + 1].uv.x, q.xMax());
    }
}

TEST_F(VectorLineTest, TextureScaleRepeatsTheTextureAlongTheLine) {
    auto* line = Node::New("Dashes")->AddComponent<VectorLine>();
    line->SetPoints({{0, 0}, {25, 0}});
    line->SetWidth(2);
    line->SetTextureScale(5);  // a texture every 10 units: 2.5 repeats
    line->Draw();
    // A texture every 10 units cuts the 25 units at 10 and 20: three pieces of six vertices.
    ASSERT_EQ(line->vertices().size(), 18u);
    for (const Vertex& v : line->vertices()) {
        EXPECT_GE(v.uv.x, 0.0f);
        EXPECT_LE(v.uv.x, 1.0f);
    }
    ExpectNear(line->vertices()[6].position, {10, -1});  // the second piece starts a texture anew
    EXPECT_FLOAT_EQ(line->vertices()[6].uv.x, 0);
    // Vertex 13 is the second of the third piece, its end-right corner; that piece is 5 of 10
    // units long.
    EXPECT_FLOAT_EQ(line->vertices()[13].uv.x, 0.5f);  // the last piece ends halfway through
}

TEST_F(VectorLineTest, RedrawingFromAnIndexEqualsDrawingEverything) {
    // The repeated point makes a segment of no length, which both ways of drawing must treat
    // alike.
    std::vector<Vec2> all{{0, 0}, {10, 0}, {14, 9}, {3, 12}, {3, 12}, {-6, 2}, {0, -8}};
    for (LineJoin joins : {LineJoin::Plain, LineJoin::Weld}) {
        SCOPED_TRACE(joins == LineJoin::Weld ? "weld" : "plain");
        auto& grown = Line({all.begin(), all.begin() + 3}, 3, joins);
        // At width 3 the texture repeats every 6 units, so the first segment of 10 needs more than
        // one quad and a point's index does not give its first vertex.
        grown.SetTextureScale(2);
        grown.Draw();
        for (size_t n = 4; n <= all.size(); ++n) {
            grown.points().push_back(all[n - 1]);
            // The new point turns the old end into a join. With welds that moves corners built
            // earlier, so Draw(3) must also redo the end of the segment before point 3.
            grown.Draw(n - 1);
        }
        auto& whole = Line(all, 3, joins);
        whole.SetTextureScale(2);
        whole.Draw();
        ASSERT_EQ(grown.vertices().size(), whole.vertices().size());
        for (size_t i = 0; i < whole.vertices().size(); ++i) {
            // Compared exactly: a partial redraw must not drift from a full one even by rounding.
            EXPECT_EQ(grown.vertices()[i].position, whole.vertices()[i].position) << i;
            EXPECT_EQ(grown.vertices()[i].uv, whole.vertices()[i].uv) << i;
        }
    }
}

TEST_F(VectorLineTest, PaintsInItsColourAndHitsNearTheStroke) {
    auto& line = Line({{2, 5}, {18, 5}}, 4);
    // Set after the line was built and with no new Draw(), yet the painted pixels below must show
    // it.
    line.SetColor({0, 0, 1, 1});
    RenderSurface surface(20, 10);
    surface.Clear(Color::Clear());
    {
        auto p = surface.BeginPaint();
        line.Draw(*p);
    }
    auto out = surface.ReadAll();
    EXPECT_EQ(out->GetPixel32(10, 5), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(out->GetPixel32(10, 8).a, 0);
    // The stroke reaches 2 units from its line, over y 3 to 7: 1.5 away hits, 2.5 away misses, and
    // so does a point 3 beyond the end.
    EXPECT_TRUE(line.HitTest({10, 6.5f}));
    EXPECT_FALSE(line.HitTest({10, 7.5f}));
    EXPECT_FALSE(line.HitTest({21, 5}));
}

}  // namespace
}  // namespace platform
