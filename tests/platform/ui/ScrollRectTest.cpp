/*
 * Scrolls a tall column inside a masked view by drag, fling, wheel and direct setting, and checks
 * where the content ends up. The content hangs from the view's top, so its anchored y is the
 * distance scrolled, from 0 at the top to 800 at the bottom. The normalized position runs the
 * other way, from 1 at the top to 0 at the bottom.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"

namespace platform::testing {
namespace {

using Movement = ScrollRect::MovementType;

// A 400 × 400 view over a 400 × 1200 column, its top at the view's top (content y 0 .. 800).
class ScrollRectTest : public UiFixture {
protected:
    ScrollRectTest() {
        Image* view = Panel("View", {}, {400, 400});
        view->node()->AddComponent<Mask>();
        content = Box("Content", {}, {}, view->node());
        RectTransform& rt = content->rectTransform();
        // The anchors span the view's top edge, so a size delta of 0 across means the full 400
        // width. With the pivot on the content's top edge too, anchored y is 0 when both tops
        // meet.
        rt.SetAnchors({0, 1}, {1, 1});
        rt.SetPivot({0.5f, 1});
        rt.SetSizeDelta({0, 1200});
        rt.SetAnchoredPosition({});
        content->AddComponent<Image>();
        scroll = view->node()->AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->onValueChanged.Connect([this](Vec2 p) { positions.push_back(p); });
        Tick();
    }

    float y() const { return content->rectTransform().anchoredPosition().y; }
    // Press, pass the drag threshold, then move by `dy` in `steps` frames.
    void DragBy(float dy, int steps = 1, bool release = true) {
        MouseDown(kCentre);
        // These first 20 units only start the drag and do not scroll: DragBy(300) moves the
        // content by exactly 300.
        MouseTo(kCentre + Vec2{0, 20});
        for (int i = 1; i <= steps; ++i) MouseTo(kCentre + Vec2{0, 20 + dy * i / steps});
        if (release) MouseUp(kCentre + Vec2{0, 20 + dy});
    }

    Node* content{nullptr};
    ScrollRect* scroll{nullptr};
    std::vector<Vec2> positions;
};

TEST_F(ScrollRectTest, ClampedFollowsTheDragWithinTheContent) {
    scroll->SetMovementType(Movement::Clamped);
    scroll->SetInertia(false);
    DragBy(300);
    EXPECT_FLOAT_EQ(y(), 300);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 300.0f / 800, 1e-4f);
    // 300 + 900 would be 1200, so the content stops at its limit, 800.
    DragBy(900);
    EXPECT_FLOAT_EQ(y(), 800);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
    DragBy(-2000);
    EXPECT_FLOAT_EQ(y(), 0);
    EXPECT_FALSE(positions.empty());
    EXPECT_NEAR(positions.back().y, 1, 1e-4f);
}

TEST_F(ScrollRectTest, ElasticStretchesLessThanTheDragAndSpringsBack) {
    scroll->SetInertia(false);
    DragBy(-200, 1, false);
    EXPECT_LT(y(), 0);
    EXPECT_GT(y(), -200);
    // The drag ended at 20 - 200 = -180, so releasing there adds no movement of its own.
    MouseUp(kCentre + Vec2{0, -180});
    // 64 frames are one second, enough for the spring to settle.
    Tick(64);
    EXPECT_NEAR(y(), 0, 0.5f);
}

TEST_F(ScrollRectTest, InertiaGlidesAfterAFlingAndSlowsDown) {
    scroll->SetMovementType(Movement::Clamped);
    // Five steps of 40 units, one a frame, give the scroll a steady movement to take its velocity
    // from. The drag ends at about 200 of 800, which leaves room to glide.
    DragBy(200, 5);
    float released = y();
    EXPECT_GT(scroll->velocity().y, 100);
    Tick();
    float v1 = scroll->velocity().y;
    EXPECT_GT(y(), released);
    Tick(4);
    EXPECT_LT(scroll->velocity().y, v1);
    scroll->StopMovement();
    float stopped = y();
    Tick(5);
    EXPECT_EQ(y(), stopped);
    // A press stops the glide too.
    scroll->SetVelocity({0, 500});
    MouseDown(kCentre);
    EXPECT_EQ(scroll->velocity(), (Vec2{}));
}

TEST_F(ScrollRectTest, NormalizedPositionMovesTheContent) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
    scroll->SetVerticalNormalizedPosition(0.25f);
    // (1 - 0.25) × 800 = 600.
    EXPECT_NEAR(y(), 600, 1e-3f);
    scroll->SetNormalizedPosition({0, 1});
    EXPECT_NEAR(y(), 0, 1e-3f);
}

TEST_F(ScrollRectTest, WheelScrollsThroughTheContent) {
    scroll->SetMovementType(Movement::Clamped);
    runtime.input().QueueMouseMove(kCentre);
    runtime.input().QueueScroll(-2);  // wheel down: further into the column
    Tick();
    EXPECT_FLOAT_EQ(y(), 2 * scroll->scrollSensitivity());
}

}  // namespace
}  // namespace platform::testing
