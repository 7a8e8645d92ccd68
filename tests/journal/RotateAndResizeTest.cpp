/*
 * Mouse and touch input is played frame by frame into a small hand-built page, and the selected
 * element's position, size and turn are read back from its RectTransform. A gesture needs three
 * things in place: canMove set, an element selected through its view, and a press that lands on
 * the page. The gesture then runs across frames until the pointer lifts or moving is taken away,
 * and it ends in one OnDragComplete, which the fixture counts in completions. Most tests replay
 * several cases on the same element, so they reset what a former case changed and drop the
 * selection at the end of the pass. The last test checks the page hit test by itself.
 */
#include "journal/RotateAndResize.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/ButtonHold.h"
#include "framework/UIMessage.h"
#include "journal/NotepadManager.h"
#include "journal/NotepadRaycast.h"
#include "journal/TemplateBase.h"
#include "platform/core/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "support/AppFixture.h"

namespace {

using platform::Node;
using platform::Touch;
using platform::TouchPhase;
using platform::Vec2;
using Type = RotateAndResize::ComponentType;

// A 1080 × 1920 screen at one pixel per unit: a page over the middle of it, with its background,
// one element at the page's centre (the screen's centre, 540, 960) and a toolbar that stops page
// input along the bottom.
class RotateAndResizeTest : public app::test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        Node* canvas = Node::New("Canvas");
        canvas->AddComponent<platform::Canvas>();
        canvas->AddComponent<platform::CanvasScaler>();
        canvas_ = canvas;
        page = Node::New("Page", canvas);
        page->rectTransform().SetSizeDelta({1080, 1430});
        Node* background = Node::New("Background", page);
        background->rectTransform().Stretch();
        background->SetTag(std::string(NotepadRaycast::TAG_BACKGROUND));
        background->AddComponent<platform::Image>();
        Node* toolbar = Node::New("Toolbar", canvas);
        // The toolbar's centre lands at (540, 60), so it covers y from 0 to 120. The page's lower
        // edge is at 960 - 715 = 245, which leaves the two apart.
        toolbar->rectTransform().SetAnchoredPosition({0, -900});
        toolbar->rectTransform().SetSizeDelta({1080, 120});
        toolbar->SetTag(std::string(NotepadRaycast::TAG_STOP));
        toolbar->AddComponent<platform::Image>();

        element = Node::New("Element", page);
        element->rectTransform().SetSizeDelta({400, 300});
        // The element has no image of its own; the stretched child gives it one that follows its
        // size as gestures change it.
        Node* body = Node::New("Body", element);
        body->rectTransform().Stretch();
        body->AddComponent<platform::Image>();
        gestures = element->AddComponent<RotateAndResize>();
        view = element->AddComponent<TemplateBase>();
        // Gestures depend on this flag: clearing it halfway through one ends that gesture.
        NotepadManager::Instance()->canMove = true;
        completions = 0;
        // Counts the write-backs, so a test can tell a gesture that finished once from one that
        // finished twice or not at all.
        UIMessage::OnDragComplete.Connect(view, [this] { ++completions; });
        Step();
    }

    // Sets up one case and selects the element, without which a press starts nothing. Callers pair
    // it with CancleSelect before the next case.
    void Make(Type type, Vec2 size) {
        gestures->componentType = type;
        element->rectTransform().SetSizeDelta(size);
        view->SetSelect();
    }
    // The button state goes in with the position, so repeated calls with down set are one held
    // drag, and the first call without it is the release.
    void MouseAt(Vec2 at, bool down) {
        runtime->input().QueueMouseMove(at);
        runtime->input().QueueMouseButton(down);
        Step();
    }
    // One frame of two fingers; the first frame of a pair is their touch-down.
    void Fingers(Vec2 a, Vec2 b, TouchPhase phase = TouchPhase::Moved) {
        // The deltas are measured from last, so last may be updated only after the touches are
        // queued.
        runtime->input().QueueTouches({{0, a, a - last[0], phase}, {1, b, b - last[1], phase}});
        last[0] = a;
        last[1] = b;
        Step();
    }
    // The fingers end where they last were, so lifting adds no movement. One more frame then
    // passes before a test reads the result.
    void Lift() {
        Fingers(last[0], last[1], TouchPhase::Ended);
        Step();
    }
    Vec2 Position() const {
        auto p = element->rectTransform().localPosition();
        return {p.x, p.y};
    }
    Vec2 Size() const { return element->rectTransform().sizeDelta(); }
    float Turn() const { return element->rectTransform().localEulerAngles().z; }

    // The screen point of the element's local position (0, 0), so an offset from it in pixels is
    // also an offset in page units.
    static constexpr Vec2 kCentre{540, 960};
    Node* canvas_{nullptr};
    Node* page{nullptr};
    Node* element{nullptr};
    RotateAndResize* gestures{nullptr};
    TemplateBase* view{nullptr};
    Vec2 last[2]{};
    int completions{0};
};

TEST_F(RotateAndResizeTest, SignedAngleIsCounterClockwisePositive) {
    // Only direction counts, not length: (1, 0) to (0, 2) is still 90. Opposite vectors give +180
    // rather than -180, and a zero vector gives 0 instead of an undefined angle.
    struct Case {
        Vec2 a, b;
        float degrees;
    } cases[] = {{{1, 0}, {-1, 0}, 180},
                 {{1, 0}, {0, -1}, -90},
                 {{1, 0}, {0, 2}, 90},
                 {{0, 0}, {3, 4}, 0},
                 {{2, 2}, {2, 2}, 0}};
    for (const auto& c : cases)
        EXPECT_NEAR(RotateAndResize::SignedAngle(c.a, c.b), c.degrees, 1e-3) << c.a.x << "," << c.a.y;
}

TEST_F(RotateAndResizeTest, OneFingerMovesKeepXWithinTheBoundAndYFree) {
    // A step that would cross the bound is dropped whole, its y part included. For the mouse, 500
    // is reached, the step (200, 100) is dropped, and (-50, 800) then gives (450, 800). For the
    // finger, -590 is reached, (-50, 10) is dropped, (40, 10) is skipped, and (20, 40) gives
    // (-570, 40).
    struct Case {
        const char* what;
        bool touch;
        std::vector<Vec2> path;  // offsets from the element's centre, the press first
        Vec2 placed;
    } cases[] = {
        {"mouse", false, {{0, 0}, {50, -20}, {120, -300}}, {120, -300}},
        {"mouse past the right bound", false, {{0, 0}, {500, 0}, {700, 100}, {650, 900}}, {450, 800}},
        {"finger", true, {{0, 0}, {30, 40}, {-80, 1000}}, {-80, 1000}},
        // The step past the bound is dropped and the one after it skipped.
        {"finger past the left bound",
         true,
         {{0, 0}, {-590, 0}, {-640, 10}, {-600, 20}, {-580, 60}},
         {-570, 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Moves add to the current position, so the offset left by the case before has to go.
        element->rectTransform().SetLocalPosition({0, 0, 0});
        Make(Type::Image, {400, 300});
        completions = 0;
        for (size_t i = 0; i < c.path.size(); ++i) {
            Vec2 at = kCentre + c.path[i];
            if (c.touch) {
                // The first entry is the touch-down and has a zero delta; later ones carry the
                // distance from the entry before.
                runtime->input().QueueTouches(
                    {{0, at, i ? at - last[0] : Vec2{}, i ? TouchPhase::Moved : TouchPhase::Began}});
                last[0] = at;
                Step();
            } else {
                MouseAt(at, true);
            }
        }
        if (c.touch) {
            runtime->input().QueueTouches({{0, last[0], {}, TouchPhase::Ended}});
            // The second frame leaves time for the end of the touch to be handled before
            // completions is read.
            Step(2);
        } else {
            MouseAt(kCentre + c.path.back(), false);
        }
        EXPECT_NEAR(Position().x, c.placed.x, 1e-3);
        EXPECT_NEAR(Position().y, c.placed.y, 1e-3);
        EXPECT_EQ(completions, 1) << "the write-back runs once, when the pointer lifts";
        EXPECT_EQ(gestures->finger_num, RotateAndResize::FingerIE::zero);
        view->CancleSelect();
    }
}

TEST_F(RotateAndResizeTest, PinchStepsAPhotoByFifteenPastEitherBoundAndKeepsItsRatio) {
    // The width changes by a fixed 15 a step, however far the fingers moved. Six moves yield five
    // steps, so 300 becomes 225 or 375. The bound is tested before a step and not after it, so
    // 1075 still grows once to 1090 and 60 still shrinks once to 45, and both then stay there.
    struct Case {
        float width;
        float spreadTo;  // the fingers' distance after starting 200 apart, in steps
        float settled;
    } cases[] = {{60, 100, 45}, {1075, 400, 1090}, {300, 160, 225}, {300, 260, 375}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        Make(Type::Image, {c.width, c.width / 2});
        Fingers(kCentre - Vec2{100, 0}, kCentre + Vec2{100, 0}, TouchPhase::Began);
        for (int i = 1; i <= 6; ++i) {
            // Moves each finger evenly from 100 off the centre to half the target distance. With a
            // target of 160 the third of the six moves is at 100 - 20 * 3 / 6 = 90.
            float half = 100 + (c.spreadTo / 2 - 100) * static_cast<float>(i) / 6;
            Fingers(kCentre - Vec2{half, 0}, kCentre + Vec2{half, 0});
        }
        Lift();
        EXPECT_FLOAT_EQ(Size().x, c.settled);
        EXPECT_FLOAT_EQ(Size().y, c.settled / 2);
        view->CancleSelect();
    }
}

TEST_F(RotateAndResizeTest, TwoFingersTurnEveryKindAndResizeOnlyPhotos) {
    for (Type type : {Type::Image, Type::Text, Type::Line}) {
        SCOPED_TRACE(static_cast<int>(type));
        // Turns add up, so without this reset the second kind would end at 180 instead of 90.
        element->rectTransform().SetLocalEulerAngles({0, 0, 0});
        Make(type, {300, 100});
        completions = 0;
        Fingers(kCentre, kCentre + Vec2{100, 0}, TouchPhase::Began);
        // Halfway point at 45 degrees: 70.71 on both axes is again 100 from the first finger, so
        // the distance gives no cause to resize.
        Fingers(kCentre, kCentre + Vec2{70.710678f, 70.710678f});
        Fingers(kCentre, kCentre + Vec2{0, 100});
        Lift();
        EXPECT_NEAR(Turn(), 90, 1e-2) << "a counter-clockwise turn of the fingers";
        EXPECT_FLOAT_EQ(Size().x, 300) << "the fingers kept their distance";
        EXPECT_EQ(completions, 1);
        view->CancleSelect();
    }
}

TEST_F(RotateAndResizeTest, TurnHandleTurnsAboutTheCentreAndScalesOnlyPhotos) {
    // The pointer goes from 200 to 400 away from the centre, a factor of 2, so the photo grows
    // from 400 by 200 to 800 by 400. The text keeps its 400 by 200 and takes the turn alone.
    struct Case {
        Type type;
        float width;
    } cases[] = {{Type::Image, 800}, {Type::Text, 400}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        element->rectTransform().SetLocalEulerAngles({0, 0, 0});
        Make(c.type, {400, 200});
        MouseAt(kCentre + Vec2{200, 0}, true);
        // The flag is set by hand in place of a held handle. The next frame repeats the same
        // point, so the turn is measured from (200, 0) before the pointer moves on.
        gestures->holdRotation = true;
        MouseAt(kCentre + Vec2{200, 0}, true);
        MouseAt(kCentre + Vec2{0, 300}, true);
        MouseAt(kCentre + Vec2{0, 400}, true);
        // The handle is let go before the button, and the release stays at the same point, so it
        // adds neither turn nor scale.
        gestures->holdRotation = false;
        MouseAt(kCentre + Vec2{0, 400}, false);
        EXPECT_NEAR(Turn(), 90, 1e-2);
        EXPECT_FLOAT_EQ(Size().x, c.width) << "twice the distance from the centre";
        EXPECT_FLOAT_EQ(Size().y, c.width / 2);
        view->CancleSelect();
    }
}

TEST_F(RotateAndResizeTest, WidthHandleWidensRightOfTheCentreOnly) {
    // The new width is the old one times the pointer's distance right of the centre over its
    // starting distance: 200 * 150 / 100 = 300. At 2000 that would be 4000, which is held to 1080.
    // A pointer left of the centre leaves the width alone.
    struct Case {
        const char* what;
        Vec2 to;
        float width;
    } cases[] = {{"right, half as far again", {150, 0}, 300},
                 {"left of the centre", {-150, 0}, 200},
                 {"far right, clamped", {2000, 0}, 1080}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int refits = 0;
        // The callback writes to a counter that lives for this pass, so it has to be set anew
        // before the gesture starts.
        gestures->onHorizontalScalUpdate = [&] { ++refits; };
        Make(Type::Text, {200, 90});
        MouseAt(kCentre + Vec2{100, 0}, true);
        gestures->holdHorizontal = true;
        MouseAt(kCentre + Vec2{100, 0}, true);
        MouseAt(kCentre + c.to, true);
        gestures->holdHorizontal = false;
        MouseAt(kCentre + c.to, false);
        EXPECT_FLOAT_EQ(Size().x, c.width);
        EXPECT_FLOAT_EQ(Size().y, 90) << "the height is the text's to fit";
        // The refit callback is expected exactly when the width changed, so the drag to the left
        // must not call it.
        EXPECT_EQ(refits > 0, c.width != 200);
        view->CancleSelect();
    }
}

TEST_F(RotateAndResizeTest, AGestureEndsWhenThePointerLiftsWhereverItIs) {
    Make(Type::Image, {400, 300});
    MouseAt(kCentre, true);
    MouseAt(kCentre + Vec2{40, 0}, true);
    // Onto the toolbar, which stops page input, and released there.
    MouseAt({300, 60}, true);
    // Page input is stopped at this point, yet the release must still be noticed, or the gesture
    // would stay open.
    MouseAt({300, 60}, false);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(gestures->finger_num, RotateAndResize::FingerIE::zero);
    EXPECT_FALSE(gestures->monitorRunning());

    // A monitor that ends by itself (moving is taken away) resets the gesture at once.
    completions = 0;
    MouseAt(kCentre, true);
    MouseAt(kCentre + Vec2{10, 0}, true);
    // The button is still down here, so the completion checked after the next frame can come only
    // from the lost permission and not from a release.
    NotepadManager::Instance()->canMove = false;
    MouseAt(kCentre + Vec2{60, 0}, true);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(gestures->finger_num, RotateAndResize::FingerIE::zero);
    MouseAt(kCentre + Vec2{90, 0}, false);
    EXPECT_EQ(completions, 1) << "nothing more to write back";

    // A press with nothing selected starts nothing.
    view->CancleSelect();
    // Moving is allowed again, so the missing selection is the one reason left for the press to
    // start nothing.
    NotepadManager::Instance()->canMove = true;
    MouseAt(kCentre, true);
    MouseAt(kCentre, false);
    EXPECT_EQ(completions, 1);
}

TEST_F(RotateAndResizeTest, PressesAreOnThePageOverTheBackgroundAndNoStopTag) {
    Node* canvas = canvas_;
    // Adds a 100 by 100 image at an offset from the screen's centre. The offsets used are 300 up,
    // clear of the element, whose body reaches just 150 up.
    auto place = [&](const char* name, Vec2 at, const std::string& tag, Node* parent) {
        Node* n = Node::New(name, parent);
        n->rectTransform().SetAnchoredPosition(at);
        n->rectTransform().SetSizeDelta({100, 100});
        n->SetTag(tag);
        n->AddComponent<platform::Image>();
        return n;
    };
    // A stop tag in front of the page, one behind its background (drawn first), and untagged.
    place("Front", {-300, 300}, std::string(NotepadRaycast::TAG_STOP), canvas);
    Node* behind = place("Behind", {300, 300}, std::string(NotepadRaycast::TAG_STOP), canvas);
    // As the canvas's first child it is drawn before the page and lies under the background, yet
    // the point must still read as Stop: a stop tag wins at whatever depth it lies.
    behind->SetAsFirstSibling();
    place("Plain", {0, 300}, "", canvas);
    Step();
    using Ops = NotepadRaycast::OpsType;
    // An untagged image in front of the page does not block it, so that point reads the same as
    // bare background. The point (20, 1900) is above the page's top edge at 1675 and hits nothing,
    // hence Empty.
    struct Case {
        Vec2 at;
        Ops ops;
    } cases[] = {{kCentre + Vec2{-300, 300}, Ops::Stop},
                 {kCentre + Vec2{300, 300}, Ops::Stop},
                 {kCentre + Vec2{0, 300}, Ops::Ops},
                 {kCentre + Vec2{-400, -400}, Ops::Ops},
                 {{540, 60}, Ops::Stop},
                 {{20, 1900}, Ops::Empty}};
    for (const auto& c : cases) EXPECT_EQ(NotepadRaycast::Classify(c.at), c.ops) << c.at.x << "," << c.at.y;
}

}  // namespace
