/*
 * Sends real pointer input to a button that carries two hold widgets, and counts their signals.
 * UIButtonHold fires after a delay and ends on release or on leaving the button, while ButtonHold
 * follows a drag from its first move. Both see the same input, so each test checks only the
 * counters of its own widget.
 */
#include <gtest/gtest.h>

#include "framework/ButtonHold.h"
#include "framework/UIButtonHold.h"
#include "platform/core/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "support/AppFixture.h"

namespace {

using platform::Node;
using platform::Vec2;

// A button in the middle of a 1080 × 1920 screen, with both hold widgets on it.
class HoldWidgetsTest : public app::test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        Node* canvas = Node::New("Canvas");
        canvas->AddComponent<platform::Canvas>();
        canvas->AddComponent<platform::CanvasScaler>();
        Node* button = Node::New("Button", canvas);
        button->rectTransform().SetSizeDelta({200, 200});
        button->AddComponent<platform::Image>();
        press = button->AddComponent<UIButtonHold>();
        handle = button->AddComponent<ButtonHold>();
        press->onButtonHold.Connect(press, [this] { ++holds; });
        press->onButtonHoldOver.Connect(press, [this] { ++overs; });
        handle->onHoldStart.Connect(handle, [this] { ++starts; });
        handle->onHoldEnd.Connect(handle, [this] { ++ends; });
        Step();
    }
    // Queues the position before the button state, then steps so the input is processed. Passing
    // true again while the button is already down makes a drag or a leave, not a second press.
    void Pointer(Vec2 at, bool down) {
        runtime->input().QueueMouseMove(at);
        runtime->input().QueueMouseButton(down);
        Step();
    }
    // Holds the pointer down at the centre for `seconds` (frames of 1/64 s), then lets go at `release`.
    void HoldFor(double seconds, Vec2 release = kCentre) {
        Pointer(kCentre, true);
        Step(static_cast<int>(seconds * 64));
        Pointer(release, false);
    }

    static constexpr Vec2 kCentre{540, 960};
    UIButtonHold* press{nullptr};
    ButtonHold* handle{nullptr};
    int holds{0}, overs{0}, starts{0}, ends{0};
};

TEST_F(HoldWidgetsTest, AHoldStartsOnceAfterItsDelayAndEndsWithTheRelease) {
    struct Case {
        double seconds;
        int holds, overs;
    } cases[] = {{1.0, 0, 0}, {1.6, 1, 1}, {4.0, 1, 1}};
    // Holding for 1.0 s is 64 frames and 1.6 s is 102, the fraction being cut off, so the delay
    // must lie between them. A press too short to start a hold must not report an end either, and
    // 4.0 s must not start a second one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        holds = overs = 0;
        HoldFor(c.seconds);
        EXPECT_EQ(holds, c.holds);
        EXPECT_EQ(overs, c.overs);
        EXPECT_FALSE(press->IsDown);
    }
}

TEST_F(HoldWidgetsTest, LeavingTheButtonEndsTheHoldAsAReleaseDoes) {
    Pointer(kCentre, true);
    // 110 frames are about 1.7 s, past the delay.
    Step(110);
    EXPECT_EQ(holds, 1);
    // The button covers 440 to 640 across and 860 to 1060 down, so this point is well outside it
    // while the pointer is still pressed.
    Pointer({40, 40}, true);
    EXPECT_EQ(overs, 1);
    EXPECT_TRUE(press->isHoldFinish);
    Pointer({40, 40}, false);
    EXPECT_EQ(overs, 1) << "the release after leaving is not a second end";
}

TEST_F(HoldWidgetsTest, AHandleIsHeldFromTheFirstMoveOfItsDragToItsEnd) {
    Pointer(kCentre, true);
    EXPECT_FALSE(handle->isHold);
    Pointer(kCentre + Vec2{2, 0}, true);
    EXPECT_TRUE(handle->isHold) << "no drag threshold for a handle";
    EXPECT_EQ(starts, 1);
    Pointer(kCentre + Vec2{200, 0}, true);
    EXPECT_EQ(starts, 1);
    Pointer(kCentre + Vec2{200, 0}, false);
    EXPECT_FALSE(handle->isHold);
    EXPECT_EQ(ends, 1);
}

}  // namespace
