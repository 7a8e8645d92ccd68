/*
 * Checks how a root canvas gets its size and scale from the screen, with and without a scaler, and
 * how several canvases are ordered for drawing. Screen changes are followed by a tick before
 * anything is measured, since the tests read the layout that results from it.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/CanvasRegistry.h"

namespace platform::testing {
namespace {

using CanvasTest = UiFixture;

// A match of 0 fits the width, 1 fits the height, and values between blend the two. canvasSize is
// in canvas units, so multiplying it by scale gives the screen in pixels.
struct FitCase {
    Vec2 screen;
    float match;
    Vec2 canvasSize;
    float scale;
};

// UiFixture already brings the gtest base class, so only the parameter interface is added to make
// TEST_P work.
class CanvasFit : public UiFixture, public ::testing::WithParamInterface<FitCase> {};

TEST_P(CanvasFit, ChildrenWorkInCanvasUnits) {
    const FitCase& c = GetParam();
    scaler->SetMatchWidthOrHeight(c.match);
    runtime.SetScreenSize(c.screen);
    Tick();

    RectTransform& rt = canvasNode->rectTransform();
    EXPECT_NEAR(rt.rect().width, c.canvasSize.x, 0.01f);
    EXPECT_NEAR(rt.rect().height, c.canvasSize.y, 0.01f);
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
    // The canvas covers the screen exactly.
    Rect world = rt.WorldRect();
    EXPECT_NEAR(world.x, 0, 0.01f);
    EXPECT_NEAR(world.y, 0, 0.01f);
    EXPECT_NEAR(world.width, c.screen.x, 0.01f);
    EXPECT_NEAR(world.height, c.screen.y, 0.01f);
    // A child stretched to the top-right quarter lands on the screen's top-right quarter.
    Node* quarter = Node::New("Quarter", canvasNode);
    quarter->rectTransform().SetAnchors({0.5f, 0.5f}, {1, 1});
    // With a zero size delta the child is exactly as large as the area between its anchors.
    quarter->rectTransform().SetSizeDelta({});
    Rect q = quarter->rectTransform().WorldRect();
    EXPECT_NEAR(q.x, c.screen.x / 2, 0.01f);
    EXPECT_NEAR(q.yMax(), c.screen.y, 0.01f);
}

// At 1536 by 2048 the height fit gives 2048 / 1920 = 1.0667 and a canvas width of 1536 / 1.0667 =
// 1440. At 2160 by 1920 the fits are 2 and 1, and their geometric mean is the square root of 2.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasFit,
                         ::testing::Values(FitCase{{1080, 1920}, 0, {1080, 1920}, 1},
                                           FitCase{{1080, 2340}, 0, {1080, 2340}, 1},
                                           FitCase{{1536, 2048}, 1, {1440, 1920}, 2048.0f / 1920},
                                           FitCase{{540, 960}, 0, {1080, 1920}, 0.5f},
                                           // Halfway in log space: the geometric mean of both fits.
                                           FitCase{{2160, 1920}, 0.5f, {1527.35f, 1357.65f}, 1.41421f}),
                         [](const ::testing::TestParamInfo<FitCase>& info) {
                             const FitCase& c = info.param;
                             // Test names may hold only letters, digits and underscores, so the
                             // match is written as a whole percentage: 0.5 becomes 50.
                             return std::to_string(static_cast<int>(c.screen.x)) + "x" +
                                    std::to_string(static_cast<int>(c.screen.y)) + "_MatchPercent" +
                                    std::to_string(static_cast<int>(c.match * 100));
                         });

TEST_F(CanvasTest, CanvasWithoutScalerUsesScreenPixels) {
    Node* other = Node::New("Plain");
    other->AddComponent<Canvas>();
    runtime.SetScreenSize({720, 1280});
    Tick();
    EXPECT_EQ(other->rectTransform().rect().size(), (Vec2{720, 1280}));
    EXPECT_EQ(other->rectTransform().localScale(), (Vec3{1, 1, 1}));
}

TEST_F(CanvasTest, CanvasesSortBySortingOrderThenEnabling) {
    Node* top = Node::New("Top");
    top->AddComponent<Canvas>()->SetSortingOrder(10);
    Node* second = Node::New("Second");
    second->AddComponent<Canvas>();
    Node* nested = Node::New("Nested", canvasNode);
    nested->AddComponent<Canvas>()->SetSortingOrder(99);

    auto sorted = runtime.Service<CanvasRegistry>().SortedCanvases();
    ASSERT_EQ(sorted.size(), 3u);  // the nested canvas draws with its parent
    // Both this canvas and Second have the default order, so the one enabled first comes first.
    EXPECT_EQ(sorted[0]->node(), canvasNode);
    EXPECT_EQ(sorted[1]->node(), second);
    EXPECT_EQ(sorted[2]->node(), top);

    top->SetActive(false);
    // A canvas on an inactive node drops out of the list.
    EXPECT_EQ(runtime.Service<CanvasRegistry>().SortedCanvases().size(), 2u);
}

}  // namespace
}  // namespace platform::testing
