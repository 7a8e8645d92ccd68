/*
 * Checks how the canvas is fitted to the screen: by width up to 9:16 and taller, by height on
 * wider screens, against a reference of 1080 × 1920. The fit happens when the adapter is created
 * and again every thirtieth frame, so a new screen size must be set before creation or followed by
 * enough frames.
 */
#include <gtest/gtest.h>

#include "framework/CanvasAdapter.h"
#include "platform/core/Node.h"
#include "platform/ui/CanvasScaler.h"
#include "support/AppFixture.h"

using namespace platform;

namespace {

class CanvasAdapterTest : public app::test::AppFixture {
protected:
    CanvasAdapter* Make() {
        Node* canvas = Node::New("Canvas");
        // The scaler goes on first because the adapter works through a scaler on the same node.
        canvas->AddComponent<CanvasScaler>();
        return canvas->AddComponent<CanvasAdapter>();
    }
};

TEST_F(CanvasAdapterTest, FitsByWidthOnTallScreensAndByHeightOnWideOnes) {
    // For 1536 × 2048 the height sets the scale, so the width becomes 1536 * 1920 / 2048 = 1440.
    // For 540 × 960 the scale is 0.5, which gives 1080 × 1920 again.
    struct Case {
        Vec2 screen;
        float match;
        Vec2 canvas;
    } cases[] = {
        {{1080, 1920}, 0, {1080, 1920}},              // 9:16
        {{1080, 2340}, 0, {1080, 2340}},              // 9:19.5
        {{1536, 2048}, 1, {1440, 1920}},              // 3:4
        {{1920, 1080}, 1, {1920 * 16.0f / 9, 1920}},  // 16:9
        {{540, 960}, 0, {1080, 1920}},
        {{0, 0}, 0, {1080, 1920}},  // no screen yet: the reference size stays
    };
    for (auto& c : cases) {
        runtime->SetScreenSize(c.screen);
        CanvasAdapter* adapter = Make();
        EXPECT_EQ(adapter->scaler->matchWidthOrHeight(), c.match) << c.screen.x;
        EXPECT_FLOAT_EQ(adapter->GetWidth(), c.canvas.x) << c.screen.x;
        EXPECT_FLOAT_EQ(adapter->GetHeight(), c.canvas.y) << c.screen.x;
        // Earlier adapters still exist in this loop; the newest one takes over Instance.
        EXPECT_EQ(CanvasAdapter::Instance.get(), adapter);
    }
}

TEST_F(CanvasAdapterTest, RefitsEveryThirtiethFrameAndSkipsAnEmptyScreen) {
    runtime->SetScreenSize({1080, 1920});
    CanvasAdapter* adapter = Make();
    runtime->SetScreenSize({1536, 2048});
    Step(29);
    EXPECT_EQ(adapter->currentWidth, 1080);
    Step(1);
    EXPECT_EQ(adapter->currentWidth, 1440);
    // After a real fit, an empty screen keeps the last size, here 1440 × 1920, and doesn't fall
    // back to the reference.
    runtime->SetScreenSize({0, 0});  // a window being created or minimised
    Step(30);
    EXPECT_EQ(adapter->currentWidth, 1440);
    EXPECT_EQ(adapter->currentHeight, 1920);
}

}  // namespace
