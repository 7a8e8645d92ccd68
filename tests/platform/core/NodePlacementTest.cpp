/*
 * Checks how a RectTransform turns anchors, pivot, offsets, rotation and scale into local and
 * world geometry. The tests hang nodes under a 1080 × 1920 screen node and compare the results
 * with fixed values, in a space whose y axis points up. World corners come in the order
 * lower-left, upper-left, upper-right, lower-right. As the screen's lower-left corner is the world
 * origin, world values can be read as positions on the screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Node.h"
#include "platform/core/Runtime.h"

namespace platform {
namespace {

void ExpectNear(Vec2 expected, Vec2 actual, const char* what) {
    EXPECT_NEAR(expected.x, actual.x, 1e-3f) << what;
    EXPECT_NEAR(expected.y, actual.y, 1e-3f) << what;
}

// A 1080 × 1920 root whose lower-left corner sits at the world origin, as a canvas is placed.
class NodePlacementTest : public ::testing::Test {
protected:
    NodePlacementTest() {
        screen = Node::New("Screen");
        screen->rectTransform().SetSizeDelta({1080, 1920});
        // The pivot sits in the middle, so half of 1080 × 1920 brings the lower-left corner to (0,
        // 0).
        screen->rectTransform().SetAnchoredPosition({540, 960});
    }

    Runtime runtime;
    Node* screen{nullptr};
};

TEST_F(NodePlacementTest, AnchorsPivotAndSizeGiveRectPositionOffsetsAndCorners) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Rect rect;
        Vec2 localPosition, offsetMin, offsetMax;
        Vec2 worldMin, worldMax;
    };
    // clang-format off
    const Case cases[] = {
        { "centred", { .5f, .5f }, { .5f, .5f }, { .5f, .5f }, { 0, 0 }, { 100, 200 },
          { -50, -100, 100, 200 }, { 0, 0 }, { -50, -100 }, { 50, 100 }, { 490, 860 }, { 590, 1060 } },
        { "lower-left corner", { 0, 0 }, { 0, 0 }, { 0, 0 }, { 10, 20 }, { 100, 50 },
          { 0, 0, 100, 50 }, { -530, -940 }, { 10, 20 }, { 110, 70 }, { 10, 20 }, { 110, 70 } },
        { "top band", { 0, 1 }, { 1, 1 }, { .5f, 1 }, { 0, -10 }, { 0, 100 },
          { -540, -100, 1080, 100 }, { 0, 950 }, { 0, -110 }, { 0, -10 }, { 0, 1810 }, { 1080, 1910 } },
        { "stretched, pivot lower-left", { 0, 0 }, { 1, 1 }, { 0, 0 }, { 0, 0 }, { 0, 0 },
          { 0, 0, 1080, 1920 }, { -540, -960 }, { 0, 0 }, { 0, 0 }, { 0, 0 }, { 1080, 1920 } },
        { "stretched with margins", { 0, 0 }, { 1, 1 }, { .5f, .5f }, { -10, -10 }, { -40, -60 },
          { -520, -930, 1040, 1860 }, { -10, -10 }, { 10, 20 }, { -30, -40 }, { 10, 20 }, { 1050, 1880 } },
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = Node::New("N", screen);
        auto& rt = n->rectTransform();
        rt.SetAnchors(c.anchorMin, c.anchorMax);
        rt.SetPivot(c.pivot);
        rt.SetAnchoredPosition(c.anchored);
        rt.SetSizeDelta(c.sizeDelta);
        // Take the top band: its anchors span the full width, so it measures 1080 + 0 by 0 + 100.
        // Its pivot, top centre, lies 10 below the top edge at y = 1910, which is 950 above the
        // screen's pivot at 960. Its lower edge is 100 further down, giving an offsetMin.y of
        // -110.
        EXPECT_EQ(rt.rect(), c.rect);
        ExpectNear(c.localPosition, rt.localPosition().xy(), "local position");
        ExpectNear(c.offsetMin, rt.offsetMin(), "offsetMin");
        ExpectNear(c.offsetMax, rt.offsetMax(), "offsetMax");
        Vec2 corners[4];
        rt.GetWorldCorners(corners);
        ExpectNear(c.worldMin, corners[0], "lower-left");
        ExpectNear({c.worldMin.x, c.worldMax.y}, corners[1], "upper-left");
        ExpectNear(c.worldMax, corners[2], "upper-right");
        ExpectNear({c.worldMax.x, c.worldMin.y}, corners[3], "lower-right");
        n->DestroyImmediate();
    }
}

TEST_F(NodePlacementTest, OffsetsSetTheEdgesAndKeepTheOtherEdge) {
    Node* n = Node::New("N", screen);
    auto& rt = n->rectTransform();
    rt.Stretch();
    rt.SetOffsetMin({10, 20});
    rt.SetOffsetMax({-30, -40});
    // The size delta is offsetMax minus offsetMin: -30 - 10 = -40 and -40 - 20 = -60. The centred
    // pivot lies midway between the two offsets, at (-10, -10).
    EXPECT_EQ(rt.sizeDelta(), (Vec2{-40, -60}));
    EXPECT_EQ(rt.anchoredPosition(), (Vec2{-10, -10}));
    EXPECT_EQ(rt.offsetMin(), (Vec2{10, 20}));
    EXPECT_EQ(rt.WorldRect(), (Rect{10, 20, 1040, 1860}));

    // Moving one edge has to change both the size and the anchored position, or the opposite edge
    // would move too.
    rt.SetOffsetMin({0, 0});
    EXPECT_EQ(rt.offsetMax(), (Vec2{-30, -40}));
    EXPECT_EQ(rt.WorldRect(), (Rect{0, 0, 1050, 1880}));

    // The anchors span 1080, so a width of 500 needs a size delta of 500 - 1080 = -580.
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
    EXPECT_EQ(rt.sizeDelta().x, -580);
    EXPECT_EQ(rt.rect().width, 500);
}

TEST_F(NodePlacementTest, RotationAndScaleMoveTheWorldCorners) {
    Node* n = Node::New("N", screen);
    auto& rt = n->rectTransform();
    rt.SetSizeDelta({100, 50});
    rt.SetAnchoredPosition({-340, -660});  // pivot at world (200, 300)
    rt.SetLocalRotationZ(90);
    rt.SetLocalScale({2, 2, 1});
    Vec2 corners[4];
    rt.GetWorldCorners(corners);
    // The local corner (-50, -25) doubles to (-100, -50), turns 90° counter-clockwise to (50,
    // -100) and is added to the pivot at (200, 300). Corner names refer to the unrotated
    // rectangle, so lower-left ends up on the right.
    ExpectNear({250, 200}, corners[0], "lower-left");
    ExpectNear({150, 200}, corners[1], "upper-left");
    ExpectNear({150, 400}, corners[2], "upper-right");
    ExpectNear({250, 400}, corners[3], "lower-right");
    ExpectNear({200, 300}, rt.position().xy(), "position");
    ExpectNear({2, 2}, rt.lossyScale().xy(), "lossy scale");
}

TEST_F(NodePlacementTest, WorldPositionRoundTripsThroughARotatedParent) {
    Node* parent = Node::New("Parent", screen);
    parent->rectTransform().SetLocalRotationZ(30);
    parent->rectTransform().SetLocalScale({2, 3, 1});
    Node* child = Node::New("Child", parent);
    // Setting a world position must undo the parent's rotation and uneven scale to find the local
    // one, and reading it back applies them again. A mistake in either direction breaks the round
    // trip.
    child->rectTransform().SetPosition({700, 1200, 0});
    ExpectNear({700, 1200}, child->rectTransform().position().xy(), "position");
    ExpectNear({700, 1200}, child->rectTransform().TransformPoint({0, 0}), "pivot");
    ExpectNear({0, 0}, child->rectTransform().InverseTransformPoint({700, 1200}), "inverse");
}

}  // namespace
}  // namespace platform
