/*
 * Drives the event system with simulated mouse and touch input over panels built by the fixture,
 * and checks which nodes hear of it and in what order. Probe components on the panels append
 * entries such as "A:down" to one shared log, so comparing the log checks order as well as
 * content. Input is queued first and takes effect on the next tick, so a test must tick between
 * steps that belong to separate frames. The first two tests ask the raycaster directly, and the
 * last one checks the mapping from screen to local points without any input.
 */
#include <gtest/gtest.h>

#include "EventProbes.h"
#include "UiFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransformUtility.h"

namespace platform::testing {
namespace {

class EventSystemTest : public UiFixture {
protected:
    EventSystem& events() { return EventSystem::current(); }

    // Keeps the order RaycastAll returns, so comparing the names also checks which target lies in
    // front.
    std::vector<std::string> HitNames(Vec2 screen) {
        std::vector<std::string> names;
        for (auto& hit : events().RaycastAll(screen)) names.push_back(hit.node->name());
        return names;
    }

    // Points the new probe at the fixture's log, which has to happen before any input reaches the
    // node. The probe is returned so that a test can also hook onEvent.
    template <class P>
    P* Probe(Node* node) {
        P* p = node->AddComponent<P>();
        p->log = &log;
        return p;
    }

    // The queued list is the whole touch frame, not a change to the last one: a finger that was
    // down and is not listed counts as lifted. Tests that hold several fingers therefore queue the
    // full list themselves.
    void Touch(int finger, Vec2 pos, TouchPhase phase) {
        runtime.input().QueueTouches({{finger, pos, {}, phase}});
        Tick();
    }

    EventLog log;
};

TEST_F(EventSystemTest, RaycastAllListsTargetsFrontMostFirstWithTags) {
    Image* back = Panel("Back", {}, {400, 400});
    // Front is a child of Back and so lies over it, while Later, a sibling added after Back, lies
    // over both. That gives Later, Front, Back.
    Image* front = Panel("Front", {}, {100, 100}, back->node());
    front->node()->SetTag("FrontTag");
    Panel("Later", {}, {200, 200});
    // Glass, Hidden and Off all cover the tested point and come after Back, yet each must be left
    // out for its own reason: not a raycast target, inactive node, disabled component.
    Image* noTarget = Panel("Glass", {}, {500, 500});
    noTarget->SetRaycastTarget(false);
    Image* hidden = Panel("Hidden", {}, {500, 500});
    hidden->node()->SetActive(false);
    Image* off = Panel("Off", {}, {500, 500});
    off->SetEnabled(false);
    Node* overlay = Node::New("Overlay");
    overlay->AddComponent<Canvas>()->SetSortingOrder(5);
    Panel("Popup", {}, {50, 50}, overlay);

    auto hits = events().RaycastAll(kCentre);
    ASSERT_EQ(HitNames(kCentre), (std::vector<std::string>{"Popup", "Later", "Front", "Back"}));
    EXPECT_EQ(hits[2].tag, "FrontTag");
    EXPECT_EQ(hits[2].graphic.get(), front);
    // At 150 to the right only Back, with a half width of 200, is still under the point; Later
    // ends at 100, Front at 50 and Popup at 25.
    EXPECT_EQ(HitNames(kCentre + Vec2{150, 0}), (std::vector<std::string>{"Back"}));
    EXPECT_TRUE(HitNames({10, 10}).empty());
}

TEST_F(EventSystemTest, MasksGroupsAndFiltersDecideWhatCanBeHit) {
    Image* view = Panel("View", {}, {100, 100});
    view->node()->AddComponent<Mask>();
    Panel("Row", {0, 0}, {400, 20}, view->node());
    // View reaches 50 to each side and Row 200, so the first point lies in both and the second
    // only in Row's unclipped rectangle.
    Vec2 inside = kCentre + Vec2{40, 0}, outside = kCentre + Vec2{150, 0};
    EXPECT_EQ(HitNames(inside), (std::vector<std::string>{"Row", "View"}));
    EXPECT_TRUE(HitNames(outside).empty());  // the row reaches there, but the mask clips it

    CanvasGroup* group = view->node()->AddComponent<CanvasGroup>();
    group->SetAlpha(0);  // invisible still takes touches
    EXPECT_EQ(HitNames(inside).size(), 2u);
    group->SetBlocksRaycasts(false);
    EXPECT_TRUE(HitNames(inside).empty());
    CanvasGroup* rowGroup = view->node()->FindChild("Row")->AddComponent<CanvasGroup>();
    // Row no longer listens to the group on View, so it can be hit again while View itself stays
    // blocked.
    rowGroup->SetIgnoreParentGroups(true);
    EXPECT_EQ(HitNames(inside), (std::vector<std::string>{"Row"}));
    // Lets View take hits again, so that the filter added next is the only thing left that can
    // reject a point.
    group->SetBlocksRaycasts(true);

    // A custom filter on an ancestor: only the right half of the view may be hit.
    struct RightHalf : Component, RaycastFilter {
        bool IsRaycastLocationValid(Vec2 screen) const override { return screen.x > 540; }
    };
    // The filter sits on View but rules over Row too, even though Row's own group ignores parent
    // groups: 40 to the right both are hit, 40 to the left neither.
    view->node()->AddComponent<RightHalf>();
    EXPECT_EQ(HitNames(inside).size(), 2u);
    EXPECT_TRUE(HitNames(kCentre - Vec2{40, 0}).empty());
}

TEST_F(EventSystemTest, ClickNeedsDownAndUpOnTheSameObject) {
    Image* a = Panel("A", {-200, 0}, {100, 100});
    Panel("Label", {}, {50, 50}, a->node());  // no handler: events go up to A
    Image* b = Panel("B", {200, 0}, {100, 100});
    Probe<PressProbe>(a->node());
    Probe<PressProbe>(b->node());
    Vec2 pa = kCentre - Vec2{200, 0}, pb = kCentre + Vec2{200, 0};

    Tap(pa);
    EXPECT_EQ(log, (EventLog{"A:down", "A:up", "A:click"}));
    log.clear();
    // The press belongs to A, so A hears the release although the pointer is over B by then. No
    // click follows, and B hears nothing because it was never pressed.
    MouseDown(pa);
    MouseUp(pb);
    EXPECT_EQ(log, (EventLog{"A:down", "A:up"}));
    log.clear();

    // Down and up queued in one frame still make a click.
    runtime.input().QueueMouseMove(pb);
    // Both button changes must be handled in queue order. Looking only at the button's state at
    // the end of the frame would find it up and miss the press.
    runtime.input().QueueMouseButton(true);
    runtime.input().QueueMouseButton(false);
    Tick();
    EXPECT_EQ(log, (EventLog{"B:down", "B:up", "B:click"}));
}

TEST_F(EventSystemTest, HandlersMayDestroyWhatTheyWereToldAbout) {
    Image* a = Panel("A", {}, {100, 100});
    auto* press = Probe<PressProbe>(a->node());
    auto* hover = Probe<HoverProbe>(a->node());
    press->onEvent = [&](const std::string& e, const PointerEventData&) {
        // The node goes away in the middle of its own click, while the event system still has it
        // as pressed and hovered.
        if (e == "click") a->node()->DestroyImmediate();
    };
    hover->onEvent = [](const std::string&, const PointerEventData&) {};
    Tap(kCentre);
    // This move would normally send an exit to A. The log below has none, so the hover state must
    // not reach for the destroyed node.
    MouseTo(kCentre + Vec2{1, 0});
    EXPECT_EQ(log, (EventLog{"A:enter", "A:down", "A:up", "A:click"}));
    EXPECT_TRUE(HitNames(kCentre).empty());
}

TEST_F(EventSystemTest, EnterAndExitBubbleToTheCommonAncestor) {
    Image* parent = Panel("Parent", {}, {400, 200});
    Image* left = Panel("Left", {-100, 0}, {100, 100}, parent->node());
    Image* right = Panel("Right", {100, 0}, {100, 100}, parent->node());
    Node* leftLabel = Box("LeftLabel", {}, {50, 50}, left->node());
    leftLabel->AddComponent<Image>();
    for (Node* n : {parent->node(), left->node(), right->node(), leftLabel}) Probe<HoverProbe>(n);

    MouseTo(kCentre + Vec2{-100, 0});
    EXPECT_EQ(log, (EventLog{"LeftLabel:enter", "Left:enter", "Parent:enter"}));
    log.clear();
    // Parent contains both the old and the new target, so it hears neither exit nor enter. Exits
    // run from the innermost node outwards and come before the enter.
    MouseTo(kCentre + Vec2{100, 0});
    EXPECT_EQ(log, (EventLog{"LeftLabel:exit", "Left:exit", "Right:enter"}));
    log.clear();
    // Nothing is hit here, so there is no common ancestor to stop at and Parent is left as well.
    MouseTo({5, 5});
    EXPECT_EQ(log, (EventLog{"Right:exit", "Parent:exit"}));
    log.clear();

    // A finger enters on touching and leaves on lifting.
    Touch(3, kCentre + Vec2{100, 0}, TouchPhase::Began);
    EXPECT_EQ(log, (EventLog{"Right:enter", "Parent:enter"}));
    Touch(3, kCentre + Vec2{100, 0}, TouchPhase::Ended);
    EXPECT_EQ(log, (EventLog{"Right:enter", "Parent:enter", "Right:exit", "Parent:exit"}));
}

TEST_F(EventSystemTest, DragStartsPastTheThresholdAndTakesThePressAway) {
    Image* list = Panel("List", {}, {600, 600});
    Image* item = Panel("Item", {}, {200, 100}, list->node());
    Probe<DragProbe>(list->node());
    auto* press = Probe<PressProbe>(item->node());
    std::vector<Vec2> dragPositions;
    press->onEvent = [](const std::string&, const PointerEventData&) {};
    list->node()->GetComponent<DragProbe>()->onEvent = [&](const std::string& e, const PointerEventData& d) {
        if (e == "drag") dragPositions.push_back(d.position);
        if (e == "begin") {
            // The press position stays where the button went down, even though the drag begins
            // only 30 pixels further on.
            EXPECT_EQ(d.pressPosition, kCentre);
        }
    };

    MouseDown(kCentre);
    MouseTo(kCentre + Vec2{0, 6});  // under the 10-pixel threshold
    // The drag handler is told of a possible drag at the press itself, before any movement; the
    // 6-pixel move adds nothing.
    EXPECT_EQ(log, (EventLog{"Item:down", "List:init"}));
    MouseTo(kCentre + Vec2{0, 30});
    MouseTo(kCentre + Vec2{0, 40});
    MouseUp(kCentre + Vec2{0, 40});
    // Item handles the press and List the drag, so starting the drag releases Item early, between
    // begin and the first drag. The real release then sends only List's end, with no click on
    // Item.
    EXPECT_EQ(log, (EventLog{"Item:down", "List:init", "List:begin", "Item:up", "List:drag", "List:drag",
                             "List:end"}));
    // The move that crosses the threshold is reported as a drag too, so there are two positions;
    // the 6-pixel move is not among them.
    EXPECT_EQ(dragPositions, (std::vector<Vec2>{kCentre + Vec2{0, 30}, kCentre + Vec2{0, 40}}));
}

TEST_F(EventSystemTest, DragWithoutThresholdAndOnTheSameObjectKeepsTheClick) {
    Image* knob = Panel("Knob", {}, {100, 100});
    // With immediate set, the 2-pixel move below is enough to begin the drag.
    Probe<DragProbe>(knob->node())->immediate = true;
    Probe<PressProbe>(knob->node());
    MouseDown(kCentre);
    MouseTo(kCentre + Vec2{2, 0});
    MouseUp(kCentre + Vec2{2, 0});
    // Press and drag belong to the same node here, so beginning the drag does not cancel the
    // press. Up and click arrive at the real release, ahead of the drag's end.
    EXPECT_EQ(log, (EventLog{"Knob:down", "Knob:init", "Knob:begin", "Knob:drag", "Knob:up", "Knob:click",
                             "Knob:end"}));
}

TEST_F(EventSystemTest, FingersArePointersOfTheirOwn) {
    Image* a = Panel("A", {-200, 0}, {100, 100});
    Image* b = Panel("B", {200, 0}, {100, 100});
    std::vector<int> ids;
    for (Image* i : {a, b})
        Probe<PressProbe>(i->node())->onEvent = [&](const std::string&, const PointerEventData& d) {
            ids.push_back(d.pointerId);
        };
    Vec2 pa = kCentre - Vec2{200, 0}, pb = kCentre + Vec2{200, 0};
    runtime.input().QueueTouches({{0, pa, {}, TouchPhase::Began}, {1, pb, {}, TouchPhase::Began}});
    Tick();
    // Finger 0 has to be listed as stationary, or it would count as lifted in this frame.
    runtime.input().QueueTouches({{0, pa, {}, TouchPhase::Stationary}, {1, pb, {}, TouchPhase::Ended}});
    Tick();
    EXPECT_EQ(log, (EventLog{"A:down", "B:down", "B:up", "B:click"}));
    // One id per log entry: A's down came from finger 0, B's down, up and click from finger 1.
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 1, 1}));
    EXPECT_NE(events().pointer(0), nullptr);
    EXPECT_EQ(events().pointer(1), nullptr);

    // A finger that vanishes from the touch frame is released where it was.
    runtime.input().QueueTouches({});
    Tick();
    // The release happens at the last known position, still over A, so it completes a click.
    EXPECT_EQ(log.back(), "A:click");
}

TEST_F(EventSystemTest, PressingElsewhereTakesTheSelectionAway) {
    Image* field = Panel("Field", {0, 200}, {300, 80});
    Probe<SelectProbe>(field->node());
    Panel("Background", {}, {100, 100});
    events().SetSelectedGameObject(field->node());
    EXPECT_EQ(events().currentSelectedGameObject(), field->node());
    Tap(kCentre + Vec2{0, 200});
    EXPECT_EQ(events().currentSelectedGameObject(), field->node());  // pressing it keeps it
    Tap(kCentre);
    EXPECT_EQ(events().currentSelectedGameObject(), nullptr);
    // A single select shows that pressing the field while it was already selected did not select
    // it again. Background has no select handler, so pressing it clears the selection.
    EXPECT_EQ(log, (EventLog{"Field:select", "Field:deselect"}));
}

TEST_F(EventSystemTest, ScrollAndPointerOverUseTheHitUnderTheMouse) {
    Image* list = Panel("List", {}, {400, 400});
    Probe<ScrollProbe>(list->node());
    Panel("Row", {}, {100, 100}, list->node());
    MouseTo({5, 5});
    EXPECT_FALSE(events().IsPointerOverGameObject());
    // Move and scroll share a frame, so the scroll must use the new position rather than {5, 5}.
    // Row is hit but has no handler, and the event goes up to List.
    runtime.input().QueueMouseMove(kCentre);
    runtime.input().QueueScroll(2);
    Tick();
    EXPECT_TRUE(events().IsPointerOverGameObject());
    EXPECT_EQ(log, (EventLog{"List:scroll"}));
}

TEST_F(EventSystemTest, ScreenPointsMapIntoRotatedAndScaledRectangles) {
    Node* box = Box("Box", {100, 0}, {100, 50});
    box->rectTransform().SetLocalRotationZ(90);
    box->rectTransform().SetLocalScale({2, 2, 1});
    Vec2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(box->rectTransform(),
                                                                         kCentre + Vec2{100, 60}, local));
    // The point is 60 above the box's centre. Turned by 90 degrees, the box's x axis points up,
    // and undoing the scale of 2 leaves 60 / 2 = 30 along it.
    EXPECT_NEAR(local.x, 30, 1e-3f);
    EXPECT_NEAR(local.y, 0, 1e-3f);
    EXPECT_TRUE(
        RectTransformUtility::RectangleContainsScreenPoint(box->rectTransform(), kCentre + Vec2{100, 60}));
    // 60 to the right of the centre becomes 30 along the box's y axis, past its half height of 25.
    EXPECT_FALSE(
        RectTransformUtility::RectangleContainsScreenPoint(box->rectTransform(), kCentre + Vec2{160, 0}));
    // A zero scale flattens the box to a line, so no single local point matches a screen point and
    // the call must report failure.
    box->rectTransform().SetLocalScale({0, 2, 1});
    EXPECT_FALSE(
        RectTransformUtility::ScreenPointToLocalPointInRectangle(box->rectTransform(), kCentre, local));
}

}  // namespace
}  // namespace platform::testing
