#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace platform::testing {
namespace {

class LayoutTest : public UiFixture {
protected:
    // A 500 × 400 container whose local rectangle is (-250, -200) .. (250, 200).
    LayoutTest() { container = Box("Container", {}, {500, 400}); }

    // The child's rectangle in the container's space.
    Rect Placed(Node* child) const {
        Rect r = child->rectTransform().rect();
        Vec3 p = child->rectTransform().localPosition();
        return {r.x + p.x, r.y + p.y, r.width, r.height};
    }
    std::vector<Node*> Children(int n, Vec2 size) {
        std::vector<Node*> out;
        for (int i = 0; i < n; ++i) out.push_back(Box("C" + std::to_string(i), {}, size, container));
        return out;
    }

    Node* container{nullptr};
};

TEST_F(LayoutTest, VerticalPlacesChildrenDownFromThePadding) {
    auto* group = container->AddComponent<VerticalLayoutGroup>();
    group->SetPadding({10, 20, 30, 40});
    group->SetSpacing(5);
    group->SetChildForceExpandHeight(false);
    auto c = Children(3, {100, 50});
    c[1]->SetActive(false);  // inactive children take no room
    Tick();
    EXPECT_EQ(Placed(c[0]), (Rect{-240, 120, 100, 50}));
    EXPECT_EQ(Placed(c[2]), (Rect{-240, 65, 100, 50}));

    group->SetChildAlignment(TextAnchor::LowerCenter);
    Tick();
    // Centred in the width left by the padding; the pair sits on the bottom padding.
    EXPECT_EQ(Placed(c[2]), (Rect{-55, -160, 100, 50}));
    EXPECT_EQ(Placed(c[0]), (Rect{-55, -105, 100, 50}));
}

TEST_F(LayoutTest, ControlledSizesShareTheRestByFlexibility) {
    auto* group = container->AddComponent<HorizontalLayoutGroup>();
    group->SetChildControlWidth(true);
    group->SetChildControlHeight(true);
    group->SetChildForceExpandWidth(false);
    group->SetSpacing(10);
    auto c = Children(4, {10, 10});
    auto* fixed = c[0]->AddComponent<LayoutElement>();
    fixed->SetPreferredWidth(100);
    c[1]->AddComponent<LayoutElement>()->SetFlexibleWidth(1);
    c[2]->AddComponent<LayoutElement>()->SetFlexibleWidth(3);
    c[3]->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    Tick();
    // 500 - 100 - 2 × 10 spacing = 380 shared 1 : 3.
    EXPECT_EQ(Placed(c[0]), (Rect{-250, -200, 100, 400}));
    EXPECT_EQ(Placed(c[1]), (Rect{-140, -200, 95, 400}));
    EXPECT_EQ(Placed(c[2]), (Rect{-35, -200, 285, 400}));
    EXPECT_EQ(Placed(c[3]), (Rect{-5, -5, 10, 10}));  // left where it was

    // Too little room: sizes go from preferred down towards their minimums.
    fixed->SetMinWidth(50);
    container->rectTransform().SetSizeDelta({85, 400});
    Tick();
    EXPECT_FLOAT_EQ(Placed(c[0]).width, 65);
}

TEST_F(LayoutTest, GridFillsRowsFromTheStartCorner) {
    auto* grid = container->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 20});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    auto c = Children(7, {1, 1});
    Tick();
    EXPECT_EQ(Placed(c[0]), (Rect{-250, 150, 100, 50}));
    EXPECT_EQ(Placed(c[2]), (Rect{-30, 150, 100, 50}));
    EXPECT_EQ(Placed(c[3]), (Rect{-250, 80, 100, 50}));
    EXPECT_EQ(Placed(c[6]), (Rect{-250, 10, 100, 50}));
    EXPECT_FLOAT_EQ(grid->preferredSize(1), 3 * 50 + 2 * 20);

    grid->SetConstraint(GridLayoutGroup::Constraint::Flexible);  // four columns fit in 500
    grid->SetStartCorner(GridLayoutGroup::Corner::UpperRight);
    grid->SetChildAlignment(TextAnchor::UpperCenter);
    Tick();
    EXPECT_EQ(Placed(c[0]), (Rect{115, 150, 100, 50}));
    EXPECT_EQ(Placed(c[4]), (Rect{115, 80, 100, 50}));
}

TEST_F(LayoutTest, GridPlacesItsCellsAgainWhenOnlyAWidthInputChanges) {
    auto* grid = container->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    auto c = Children(4, {100, 50});
    Tick(2);
    // Sizes are set on the horizontal pass and places on the vertical one: a change that only the
    // horizontal pass sees must not leave every cell in the first corner.
    c[3]->AddComponent<LayoutElement>()->SetPreferredWidth(120);
    Tick();
    EXPECT_EQ(Placed(c[1]), (Rect{-150, 150, 100, 50}));
    EXPECT_EQ(Placed(c[3]), (Rect{-150, 100, 100, 50}));
}

TEST_F(LayoutTest, FittersSizeToTheContent) {
    auto* group = container->AddComponent<VerticalLayoutGroup>();
    group->SetPadding({0, 0, 10, 10});
    group->SetSpacing(4);
    container->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    auto c = Children(3, {100, 30});
    Tick();
    EXPECT_FLOAT_EQ(container->rectTransform().rect().height, 10 + 30 * 3 + 4 * 2 + 10);

    // A text that sizes itself: its height follows its wrapping at the width the group gives it.
    group->SetChildControlWidth(true);
    Node* label = Box("Label", {}, {100, 10}, container);
    Text* text = label->AddComponent<Text>();
    label->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    text->SetText("some words that wrap inside a narrow box several times over");
    Tick();
    float wide = label->rectTransform().rect().height;
    container->rectTransform().SetSizeDelta({150, 0});
    Tick();
    EXPECT_FLOAT_EQ(label->rectTransform().rect().width, 150);
    EXPECT_GT(label->rectTransform().rect().height, wide * 1.5f);
    EXPECT_FLOAT_EQ(label->rectTransform().rect().height, text->preferredHeight());
}

TEST_F(LayoutTest, ChildrenStayPutUntilWhatPlacesThemChanges) {
    auto* group = container->AddComponent<VerticalLayoutGroup>();
    group->SetChildForceExpandHeight(false);
    auto c = Children(2, {100, 50});
    Tick();
    Vec2 placed = c[1]->rectTransform().anchoredPosition();

    // An animation moves a placed child: the layout leaves it alone frame after frame.
    c[1]->rectTransform().SetAnchoredPosition(placed + Vec2{30, 0});
    Tick(3);
    EXPECT_EQ(c[1]->rectTransform().anchoredPosition(), (placed + Vec2{30, 0}));

    // A new child changes the inputs: everything is placed again.
    Node* third = Box("C2", {}, {100, 50}, container);
    Tick();
    EXPECT_EQ(c[1]->rectTransform().anchoredPosition(), placed);
    EXPECT_EQ(Placed(third).y, Placed(c[1]).y - 50);

    c[0]->rectTransform().SetAnchoredPosition({1, 1});
    LayoutRebuilder::ForceRebuild(*container);
    EXPECT_EQ(Placed(c[0]), (Rect{-250, 150, 100, 50}));
}

}  // namespace
}  // namespace platform::testing
