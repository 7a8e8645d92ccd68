/*
 * Draws a small canvas through the shared screen renderer and checks pixels, the number of redraws
 * and saved screenshots. The fixture's one red panel gives every test a known picture. Ticks,
 * pixel reads and screenshots can each bring the frame up to date, and the draw count shows which
 * of them really drew.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "UiFixture.h"
#include "platform/render/ImageCodec.h"
#include "platform/ui/ScreenRenderer.h"

namespace platform::testing {
namespace {

// A 108 × 192 screen: one canvas unit is a tenth of a pixel.
class ScreenRendererTest : public UiFixture {
protected:
    ScreenRendererTest() {
        runtime.SetScreenSize({108, 192});
        runtime.SetRenderWanted(true);
        // Centred 270 units left of the middle and 540 wide, the panel spans the left half of the
        // canvas: pixels 0 to 54 of 108. That is why x = 10 reads red and x = 90 reads black.
        red = Panel("Red", {-270, 0}, {540, 1920}, nullptr, {1, 0, 0, 1});
        ScreenRenderer::current();  // hosts make it at start-up
    }
    ScreenRenderer& screen() { return ScreenRenderer::current(); }
    Image* red{nullptr};
};

TEST_F(ScreenRendererTest, DrawsTheCanvasesIntoTheFrame) {
    Tick();
    auto pixels = screen().ReadPixels({0, 0, 108, 192});
    ASSERT_EQ(pixels->width(), 108);
    EXPECT_EQ(pixels->GetPixel32(10, 100), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(pixels->GetPixel32(90, 100), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(screen().frame().width(), 108);
}

TEST_F(ScreenRendererTest, RedrawsOnlyWhenSomethingVisibleChanged) {
    Tick();
    EXPECT_EQ(screen().drawCount(), 1);
    Tick(5);
    // Reading an up-to-date frame must not draw it again.
    screen().ReadPixels({0, 0, 4, 4});
    EXPECT_EQ(screen().drawCount(), 1);

    red->SetColor({0, 1, 0, 1});
    auto pixels = screen().ReadPixels({0, 0, 108, 192});  // stale: drawn before reading
    EXPECT_EQ(screen().drawCount(), 2);
    EXPECT_EQ(pixels->GetPixel32(10, 100), (Color32{0, 255, 0, 255}));
    // The read above already drew the green panel, so this frame has nothing left to draw.
    Tick();
    EXPECT_EQ(screen().drawCount(), 2);

    runtime.SetScreenSize({54, 96});
    Tick();
    EXPECT_EQ(screen().drawCount(), 3);
    EXPECT_EQ(screen().frame().width(), 54);

    // Without a wanted picture the render phase does not run at all.
    runtime.SetRenderWanted(false);
    red->SetColor({0, 0, 1, 1});
    Tick();
    EXPECT_EQ(screen().drawCount(), 3);
}

TEST_F(ScreenRendererTest, SavesScreenshotsAsPng) {
    // The process id keeps test runs going on side by side from writing the same file.
    auto path = std::filesystem::temp_directory_path() / ("ui-shot-" + std::to_string(::getpid()) + ".png");
    // No frame has run since the panel was added, so saving has to draw the picture itself.
    ASSERT_TRUE(screen().SaveScreenshot(path.string()));
    auto loaded = ImageCodec::LoadFile(path.string());
    std::filesystem::remove(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width(), 108);
    EXPECT_EQ(loaded->GetPixel32(10, 100), (Color32{255, 0, 0, 255}));
    EXPECT_FALSE(screen().SaveScreenshot("/nonexistent-dir/shot.png"));
}

}  // namespace
}  // namespace platform::testing
