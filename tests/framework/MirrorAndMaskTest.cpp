/*
 * Checks, pixel by pixel, how a mirrored image and an inverted mask draw, and which node a touch
 * reaches through the mask. Canvas units equal screen pixels here, so a centred box of size 4
 * covers pixels 2 to 5 on both axes and one of size 2 covers pixels 3 and 4. The tests build nodes
 * with Box, change a setting and read the outcome through Pixel, with no frame step between the
 * change and the read.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/MirrorImage.h"
#include "framework/ReverseMask.h"
#include "framework/ReverseMaskedImage.h"
#include "platform/core/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenRenderer.h"
#include "support/AppFixture.h"

using namespace platform;

namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kBlack{0, 0, 0, 255};

// An 8 × 8 pixel screen over an 8 × 8 canvas: one canvas unit is one pixel, (0, 0) is the centre.
class MirrorAndMaskTest : public app::test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        runtime->SetScreenSize({8, 8});
        runtime->SetRenderWanted(true);
        canvas = Node::New("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>()->SetReferenceResolution({8, 8});
        ScreenRenderer::current();
    }
    // Without a parent the box hangs on the canvas. Later siblings draw over earlier ones, so the
    // order of the Box calls in a test decides what covers what.
    Node* Box(const std::string& name, Vec2 size, Node* parent = nullptr) {
        Node* n = Node::New(name, parent ? parent : canvas);
        n->rectTransform().SetSizeDelta(size);
        return n;
    }
    Color32 Pixel(int x, int y) {
        return ScreenRenderer::current().ReadPixels({0, 0, 8, 8})->GetPixel32(x, y);
    }

    Node* canvas{nullptr};
};

TEST_F(MirrorAndMaskTest, AMirrorImageReflectsItsPictureOnTheFlaggedAxes) {
    // Red lower left, green lower right, blue upper left, white upper right.
    auto quadrants = Texture2D::Create(2, 2);
    quadrants->SetPixel32(0, 0, kRed);
    quadrants->SetPixel32(1, 0, kGreen);
    quadrants->SetPixel32(0, 1, kBlue);
    quadrants->SetPixel32(1, 1, kWhite);
    quadrants->Apply();
    auto* image = Box("Photo", {4, 4})->AddComponent<MirrorImage>();
    image->SetTexture(quadrants);
    struct Case {
        bool horizontal, vertical;
        Color32 lowerLeft, upperRight;
    } cases[] = {
        {false, false, kRed, kWhite},
        {true, false, kGreen, kBlue},
        {false, true, kBlue, kGreen},
        {true, true, kWhite, kRed},
    };
    // One texel fills a 2 × 2 block of the box, so (2, 2) and (5, 5) lie in opposite corner
    // texels. With only the horizontal flag set, the lower left shows texel (1, 0), green, and the
    // upper right shows texel (0, 1), blue. The image is reused, so both flags are set in each
    // round.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.horizontal << c.vertical);
        image->SetFlipHorizontal(c.horizontal);
        image->SetFlipVertical(c.vertical);
        EXPECT_EQ(image->FlipHorizontal(), c.horizontal);
        EXPECT_EQ(Pixel(2, 2), c.lowerLeft);
        EXPECT_EQ(Pixel(5, 5), c.upperRight);
        EXPECT_EQ(Pixel(0, 0), kBlack) << "the rectangle stays where it is";
    }
}

TEST_F(MirrorAndMaskTest, AReverseMaskCutsAHoleThatDrawsAndTouchesPassThrough) {
    Image* below = Box("Button", {2, 2})->AddComponent<Image>();
    below->SetColor({0, 0, 1, 1});
    Node* hole = Box("Hole", {4, 4});
    auto* mask = hole->AddComponent<ReverseMask>();
    mask->SetShowMaskGraphic(false);
    // The dim is a child of the hole although it is larger: its parent's mask is what cuts it,
    // leaving only the part outside the 4 × 4 rectangle.
    auto* dim = Box("Dim", {8, 8}, hole)->AddComponent<ReverseMaskedImage>();
    Image* inside = Box("Ring", {2, 2}, hole)->AddComponent<Image>();
    inside->SetColor({0, 1, 0, 1});
    inside->node()->rectTransform().SetAnchoredPosition({-1, 1});  // the hole's upper-left quarter

    EXPECT_EQ(Pixel(0, 0), kWhite);  // the dim around the hole
    EXPECT_EQ(Pixel(7, 4), kWhite);
    EXPECT_EQ(Pixel(3, 3), kBlue);  // the hole shows what is below
    EXPECT_EQ(Pixel(2, 2), kBlack);
    EXPECT_EQ(Pixel(2, 5), kGreen);  // the mask's own children stay inside it

    auto& events = EventSystem::current();
    auto top = [&](Vec2 screen) {
        auto hit = events.Raycast(screen);
        return hit ? hit->node.get() : nullptr;
    };
    // (4.5, 3.5) is inside the button, which spans 3 to 5, but clear of the ring, which spans 2 to
    // 4 across and 4 to 6 up.
    EXPECT_EQ(top({4.5f, 3.5f}), below->node()) << "a touch in the hole reaches what is below";
    EXPECT_EQ(top({1, 1}), dim->node()) << "around the hole the dim takes it";
    mask->SetEnabled(false);
    EXPECT_EQ(top({4.5f, 3.5f}), dim->node());

    // With a mask of its own the image is a plain one, drawn inside the masks above it.
    mask->SetEnabled(true);
    dim->node()->AddComponent<Mask>()->SetShowMaskGraphic(true);
    EXPECT_EQ(Pixel(0, 0), kBlack);
    EXPECT_EQ(Pixel(3, 3), kWhite);
}

}  // namespace
