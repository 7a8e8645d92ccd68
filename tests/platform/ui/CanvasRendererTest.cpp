/*
 * Renders canvases into a painter that records its operations, then compares the order, clips,
 * opacities, transforms and colours it received. Each test builds a small node tree and calls
 * Render again after changing it. Colours serve as names for the panels, so a list of fills shows
 * both what was drawn and in which order. Clips and opacities are recorded as push and pop pairs
 * around the children they affect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingPainter.h"
#include "UiFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasRenderer.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"

namespace platform::testing {
namespace {

using Kind = RecordingPainter::Kind;

// A distinct red value for each number makes every panel recognisable in the recorded fills.
Color Shade(int i) {
    return Color::FromBytes(i, 0, 0);
}

class CanvasRendererTest : public UiFixture {
protected:
    RecordingPainter Render() {
        RecordingPainter p;
        CanvasRenderer::Render(p);
        return p;
    }
};

TEST_F(CanvasRendererTest, DrawsDepthFirstInSiblingOrderSkippingInactiveAndDisabled) {
    Image* a = Panel("A", {}, {100, 100}, nullptr, Shade(1));
    Panel("A1", {}, {10, 10}, a->node(), Shade(2));
    Image* hidden = Panel("A2", {}, {10, 10}, a->node(), Shade(3));
    Panel("A2child", {}, {10, 10}, hidden->node(), Shade(4));
    Image* b = Panel("B", {}, {100, 100}, nullptr, Shade(5));
    Image* disabled = Panel("C", {}, {100, 100}, nullptr, Shade(6));
    Panel("Cchild", {}, {10, 10}, disabled->node(), Shade(7));

    hidden->node()->SetActive(false);
    disabled->SetEnabled(false);
    b->node()->SetAsFirstSibling();

    // An inactive node takes its whole subtree with it, so 3 and 4 are missing. A disabled image
    // hides only itself, so 6 is missing but its child 7 is drawn. B comes first because it was
    // moved to the front of its siblings.
    EXPECT_EQ(Render().fills(), (std::vector<Color>{Shade(5), Shade(1), Shade(2), Shade(7)}));

    Node* other = Node::New("Overlay");
    other->AddComponent<Canvas>()->SetSortingOrder(-1);
    Panel("Under", {}, {10, 10}, other, Shade(9));
    // The new canvas is made last but has the lower sorting order, so it is drawn under the other
    // one.
    EXPECT_EQ(Render().fills().front(), Shade(9));
}

TEST_F(CanvasRendererTest, GraphicsDrawInTheirNodesWorldSpace) {
    Image* parent = Panel("P", {100, 0}, {200, 200});
    parent->rectTransform().SetLocalScale({2, 2, 1});
    Image* child = Panel("C", {10, 20}, {50, 50}, parent->node());
    child->rectTransform().SetLocalRotationZ(90);

    auto ops = Render().ops;
    ASSERT_EQ(ops.size(), 2u);
    Vec2 origin = ops[1].transform.Apply({0, 0});
    // The child's offset (10, 20) is doubled by the parent's scale to (20, 40) and added to the
    // parent's own offset of 100 in x.
    EXPECT_NEAR(origin.x, kCentre.x + 100 + 20, 1e-3f);
    EXPECT_NEAR(origin.y, kCentre.y + 40, 1e-3f);
    Vec2 right = ops[1].transform.ApplyVector({1, 0});  // rotated a quarter turn, scaled by 2
    EXPECT_NEAR(right.x, 0, 1e-4f);
    EXPECT_NEAR(right.y, 2, 1e-4f);
    // The rectangle stays in the child's own units, centred on its pivot. Scale and rotation are
    // carried by the transform alone.
    EXPECT_EQ(ops[1].dst, (Rect{-25, -25, 50, 50}));
}

TEST_F(CanvasRendererTest, MaskClipsOnlyItsChildren) {
    Image* view = Panel("View", {}, {300, 200}, nullptr, Shade(1));
    Mask* mask = view->node()->AddComponent<Mask>();
    Panel("Inside", {}, {500, 50}, view->node(), Shade(2));
    Panel("After", {}, {10, 10}, nullptr, Shade(3));

    auto p = Render();
    // The mask's own graphic is drawn before its clip begins, and the clip is popped before the
    // next sibling.
    EXPECT_EQ(p.kinds(),
              (std::vector<Kind>{Kind::Fill, Kind::ClipRect, Kind::Fill, Kind::PopClip, Kind::Fill}));
    EXPECT_EQ(p.ops[1].dst, (Rect{-150, -100, 300, 200}));

    mask->SetShowMaskGraphic(false);
    // Hiding the mask's graphic drops its fill but keeps the clip.
    EXPECT_EQ(Render().kinds(), (std::vector<Kind>{Kind::ClipRect, Kind::Fill, Kind::PopClip, Kind::Fill}));
}

// A graphic that paints outside its own rectangle, as strokes do.
class Scribble : public Graphic {
    PLATFORM_COMPONENT(Scribble)
public:
    void Draw(Painter& p) override { p.FillRect({0, -500, 10, 10}, Shade(9)); }
};

TEST_F(CanvasRendererTest, AMaskLeavesOutTheImagesAndTextsItHidesWhole) {
    Image* view = Panel("View", {}, {300, 200}, nullptr, Shade(1));
    view->node()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    // The view shows x from -150 to 150 and y from -100 to 100. Straddling covers x from 120 to
    // 220 and is kept for the part that overlaps, while Below covers y from -325 to -275 and is
    // skipped.
    Panel("Inside", {}, {50, 50}, view->node(), Shade(2));
    Panel("Straddling", {170, 0}, {100, 50}, view->node(), Shade(3));
    Panel("Below", {0, -300}, {50, 50}, view->node(), Shade(4));
    Box("BelowText", {0, -300}, {200, 50}, view->node())->AddComponent<Text>()->SetText("hidden");
    Box("InsideText", {0, 60}, {200, 50}, view->node())->AddComponent<Text>()->SetText("shown");
    // The node's rectangle is out of sight, but what this graphic paints cannot be told from its
    // rectangle, so only images and texts may be skipped that way and its fill must still be
    // recorded.
    Box("Scribble", {0, 300}, {10, 10}, view->node())->AddComponent<Scribble>();
    // An inner view out of the outer one's sight hides its children too, and then the walk goes on.
    Image* inner = Panel("Inner", {0, 400}, {100, 100}, view->node(), Shade(5));
    inner->node()->AddComponent<Mask>();
    Panel("InInner", {}, {50, 50}, inner->node(), Shade(6));
    // A hidden parent's child that reaches into sight is drawn.
    Image* parent = Panel("Parent", {0, -400}, {10, 10}, view->node(), Shade(7));
    // The offset of 400 cancels the parent's -400 and puts this panel in the middle of the view.
    // Skipping a node must therefore not skip its children.
    Panel("Reaching", {0, 400}, {40, 40}, parent->node(), Shade(8));
    // A child of the canvas and not of the view, so the mask has no say over it.
    Panel("After", {0, 400}, {10, 10}, nullptr, Shade(10));

    auto p = Render();
    EXPECT_EQ(p.fills(), (std::vector<Color>{Shade(2), Shade(3), Shade(9), Shade(8), Shade(10)}));
    std::vector<std::string> texts;
    for (const auto& op : p.ops)
        if (op.kind == Kind::Text) texts.push_back(op.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"shown"}));
}

TEST_F(CanvasRendererTest, SpriteMaskClipsByTheSpriteAlpha) {
    auto texture = Texture2D::Create(8, 4);
    Image* round = Panel("Round", {}, {80, 40});
    // The sprite is the right half of the texture, which shows that the clip samples the sprite's
    // own part and not the whole image.
    round->SetSprite(Sprite::Create(texture, {4, 0, 4, 4}));
    round->node()->AddComponent<Mask>();
    Panel("Photo", {}, {80, 40}, round->node());

    auto p = Render();
    // The first operation is the mask's own picture, so the clip is the second.
    ASSERT_EQ(p.ops[1].kind, Kind::ClipAlpha);
    EXPECT_EQ(p.ops[1].texture, texture.get());
    EXPECT_EQ(p.ops[1].src, (Rect{4, 0, 4, 4}));
    EXPECT_EQ(p.ops[1].dst, (Rect{-40, -20, 80, 40}));
    EXPECT_FALSE(p.ops[1].inverted);
}

// Drawn like an image, but only outside the mask above it.
class OutsideMaskImage : public Image {
public:
    bool outside{true};
    // Lets one test switch the behaviour on and off between renders.
    bool drawsOutsideMasks() const override { return outside; }
};

TEST_F(CanvasRendererTest, AGraphicDrawnOutsideItsMaskTurnsTheNearestClipInsideOut) {
    Image* hole = Panel("Hole", {50, 0}, {100, 100}, nullptr, Shade(1));
    hole->node()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    auto* dim = Box("Dim", {}, {1000, 1000}, hole->node())->AddComponent<OutsideMaskImage>();
    dim->SetColor(Shade(2));
    Panel("Inside", {}, {10, 10}, hole->node(), Shade(3));

    auto p = Render();
    // For Dim the normal clip is popped, an inverted one of the same rectangle is pushed, and
    // after the fill the normal clip comes back. Without that last step the sibling Inside would
    // not be clipped.
    EXPECT_EQ(p.kinds(), (std::vector<Kind>{Kind::ClipRect, Kind::PopClip, Kind::ClipOutside, Kind::Fill,
                                            Kind::PopClip, Kind::ClipRect, Kind::Fill, Kind::PopClip}));
    EXPECT_EQ(p.ops[2].dst, (Rect{-50, -50, 100, 100}));
    EXPECT_NEAR(p.ops[2].transform.Apply({0, 0}).x, kCentre.x + 50, 1e-3f);  // in the mask's space
    EXPECT_EQ(p.fills(), (std::vector<Color>{Shade(2), Shade(3)}));

    // Without a mask above it, or when it does not ask, it draws as any image.
    dim->outside = false;
    // Both children now share one clip, with no popping in between.
    EXPECT_EQ(Render().kinds(), (std::vector<Kind>{Kind::ClipRect, Kind::Fill, Kind::Fill, Kind::PopClip}));
    dim->outside = true;
    dim->node()->SetParent(canvasNode);
    // Drawn last and with no mask above it, so no pop follows its fill.
    EXPECT_EQ(Render().kinds().back(), Kind::Fill);
}

TEST_F(CanvasRendererTest, GroupAlphasNestAndTransparentGroupsDrawNothing) {
    Image* outer = Panel("Outer", {}, {10, 10}, nullptr, Shade(1));
    outer->node()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Image* inner = Panel("Inner", {}, {10, 10}, outer->node(), Shade(2));
    CanvasGroup* innerGroup = inner->node()->AddComponent<CanvasGroup>();
    innerGroup->SetAlpha(0.5f);

    auto p = Render();
    // The inner opacity is pushed while the outer is still open, so the two multiply: 0.5 * 0.5 =
    // 0.25. Each group passes its own alpha and leaves the product to the painter.
    EXPECT_EQ(p.kinds(), (std::vector<Kind>{Kind::Opacity, Kind::Fill, Kind::Opacity, Kind::Fill,
                                            Kind::PopOpacity, Kind::PopOpacity}));
    EXPECT_FLOAT_EQ(p.ops[0].opacity, 0.5f);
    EXPECT_FLOAT_EQ(p.ops[2].opacity, 0.5f);  // 0.25 overall

    // Ignoring the parents' groups: the inner group stands at its own alpha.
    innerGroup->SetIgnoreParentGroups(true);
    innerGroup->SetAlpha(1);
    p = Render();
    EXPECT_FLOAT_EQ(p.ops[2].opacity, 1.0f);

    outer->node()->GetComponent<CanvasGroup>()->SetAlpha(0);
    // A transparent group cannot simply drop its subtree, because a group inside it that ignores
    // its parents must still be drawn.
    EXPECT_EQ(Render().fills(), (std::vector<Color>{Shade(2)}));
    innerGroup->SetIgnoreParentGroups(false);
    // Once the inner group obeys its parents again, not even an opacity push is recorded.
    EXPECT_TRUE(Render().ops.empty());
}

TEST_F(CanvasRendererTest, SubtreeRendersMappedIntoItsTarget) {
    Image* page = Panel("Page", {100, 100}, {200, 100}, nullptr, Shade(1));
    page->node()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Panel("Sticker", {10, 0}, {20, 20}, page->node(), Shade(2));
    // Deactivated to show that rendering a subtree does not depend on the ancestors' state.
    page->node()->SetActive(false);
    Node* sticker = page->node()->FindChild("Sticker");

    // Rendering the sticker alone into a target whose origin is the page's lower-left corner.
    Rect pageWorld = page->rectTransform().WorldRect();
    RecordingPainter p;
    // Moving the page's lower-left corner to the origin turns world positions into positions on
    // the page.
    CanvasRenderer::RenderSubtree(*sticker, p, Affine2D::Translation({-pageWorld.x, -pageWorld.y}));
    ASSERT_EQ(p.ops.size(), 1u);  // the page's group and its inactive state do not apply
    Vec2 centre = p.ops[0].transform.Apply({0, 0});
    // The page is 200 by 100, so its centre is at (100, 50) from that corner, and the sticker sits
    // 10 to the right of it.
    EXPECT_NEAR(centre.x, 110, 1e-3f);
    EXPECT_NEAR(centre.y, 50, 1e-3f);
}

}  // namespace
}  // namespace platform::testing
