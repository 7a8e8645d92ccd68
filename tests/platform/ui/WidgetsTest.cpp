/*
 * Drives buttons, toggles and sliders with simulated mouse input and checks both their state and
 * the events they raise. A press or release is queued at a screen point and handled in the next
 * frame, so a tap takes two frames. The toggle and slider fixtures record events in lists, which
 * lets a test check their order and also that silent setters add nothing.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace platform::testing {
namespace {

using WidgetsTest = UiFixture;

TEST_F(WidgetsTest, ButtonClicksOnlyWhileInteractable) {
    Image* image = Panel("Button", {}, {200, 100});
    Button* button = image->node()->AddComponent<Button>();
    int clicks = 0, other = 0;
    button->onClick.Connect([&] { ++clicks; });
    SignalToken token = button->onClick.Connect([&] { ++other; });
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);
    // From here on the second listener hears nothing, which is why other is still 1 at the end.
    button->onClick.Disconnect(token);

    button->SetInteractable(false);
    Tap(kCentre);
    // Switched back on first, so that only the group on the canvas blocks the next tap.
    button->SetInteractable(true);
    CanvasGroup* group = canvasNode->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);
    group->SetInteractable(true);
    Tap(kCentre);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(other, 1);

    // A listener may clear the listeners of the event it is handling.
    button->onClick.Connect([&] { button->onClick.DisconnectAll(); });
    // The counting listener raises clicks to 3 and the new one then removes them all, so the
    // second tap changes nothing.
    Tap(kCentre);
    Tap(kCentre);
    EXPECT_EQ(clicks, 3);
}

// Three toggles in one group, 200 units apart and 100 wide, so a tap hits just one. Changes are
// kept as pairs of toggle index and new state.
class ToggleGroupTest : public UiFixture {
protected:
    ToggleGroupTest() {
        group = canvasNode->AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            Image* bg = Panel("Toggle" + std::to_string(i), {i * 200.0f, 0}, {100, 100});
            Image* check = Panel("Check", {}, {50, 50}, bg->node());
            // The check mark lies over the middle of its toggle; left out of raycasts, it cannot
            // take the press meant for the background.
            check->SetRaycastTarget(false);
            Toggle* t = bg->node()->AddComponent<Toggle>();
            t->SetGraphic(check);
            t->SetGroup(group);
            int index = i;
            t->onValueChanged.Connect([this, index](bool on) { changes.push_back({index, on}); });
            toggles.push_back(t);
        }
        Tick();
    }
    Vec2 At(int i) { return kCentre + Vec2{i * 200.0f, 0}; }

    ToggleGroup* group{nullptr};
    std::vector<Toggle*> toggles;
    std::vector<std::pair<int, bool>> changes;
};

TEST_F(ToggleGroupTest, StrictGroupKeepsExactlyOneOn) {
    EXPECT_TRUE(toggles[0]->isOn());  // the group started with its first toggle on
    EXPECT_TRUE(toggles[0]->graphic()->enabled());
    EXPECT_FALSE(toggles[1]->graphic()->enabled());
    Tap(At(2));
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_FALSE(toggles[0]->graphic()->enabled());
    Tap(At(2));  // the last one on stays on
    EXPECT_TRUE(toggles[2]->isOn());
    // The switch reports the toggle going off before the one coming on. The first toggle being on
    // from the start left no entry, and neither did the second tap.
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{0, false}, {2, true}}));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[2]}));
}

TEST_F(ToggleGroupTest, SwitchOffAndSilentChanges) {
    // With this allowed, a tap on the only toggle that is on turns it off; a strict group would
    // keep it on.
    group->SetAllowSwitchOff(true);
    Tap(At(0));
    EXPECT_FALSE(group->AnyTogglesOn());
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{0, false}}));
    group->SetAllTogglesOff();
    EXPECT_FALSE(toggles[1]->isOn());
    // Unlike the silent setter, turning all toggles off does notify.
    EXPECT_EQ(changes.back(), (std::pair<int, bool>{1, false}));
}

// A slider 400 wide at the canvas centre, reaching from -200 to 200, with values from 0 to 10. The
// fill and the handle follow the value through their anchors within areas of the same size.
class SliderTest : public UiFixture {
protected:
    SliderTest() {
        Image* bg = Panel("Slider", {}, {400, 40});
        slider = bg->node()->AddComponent<Slider>();
        Node* fillArea = Box("FillArea", {}, {400, 40}, bg->node());
        fill = Box("Fill", {}, {}, fillArea);
        Node* handleArea = Box("HandleArea", {}, {400, 40}, bg->node());
        handle = Box("Handle", {}, {20, 40}, handleArea);
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        slider->SetMinValue(0);
        slider->SetMaxValue(10);
        // Connected after the range is set, so the list holds only changes made by the tests.
        slider->onValueChanged.Connect([this](float v) { values.push_back(v); });
    }
    Slider* slider{nullptr};
    Node* fill{nullptr};
    Node* handle{nullptr};
    std::vector<float> values;
};

TEST_F(SliderTest, ValueFollowsPressAndDragAndMovesFillAndHandle) {
    // (100 + 200) / 400 = 0.75, and 0.75 × 10 = 7.5.
    MouseDown(kCentre + Vec2{100, 0});  // three quarters along
    EXPECT_FLOAT_EQ(slider->value(), 7.5f);
    EXPECT_EQ(fill->rectTransform().anchorMax(), (Vec2{0.75f, 1}));
    EXPECT_EQ(handle->rectTransform().anchorMin().x, 0.75f);
    MouseTo(kCentre + Vec2{-300, 0});  // dragging starts at once and clamps
    MouseUp(kCentre + Vec2{-300, 0});
    EXPECT_EQ(slider->value(), 0);
    EXPECT_EQ(values, (std::vector<float>{7.5f, 0}));
}

TEST_F(SliderTest, WholeNumbersReversedDirectionAndSilentSet) {
    slider->SetWholeNumbers(true);
    slider->SetDirection(Slider::Direction::RightToLeft);
    MouseDown(kCentre + Vec2{110, 0});
    EXPECT_EQ(slider->value(), 2);  // 0.225 of the way from the right, rounded
    // The fill grows from the right and follows the rounded value: 1 - 2 / 10 = 0.8.
    EXPECT_EQ(fill->rectTransform().anchorMin(), (Vec2{0.8f, 0}));
    // Drops the change the press reported, so the list shows whether the silent set adds one.
    values.clear();
    slider->SetValueWithoutNotify(42);
    // 42 is clamped to the maximum even when set silently.
    EXPECT_EQ(slider->value(), 10);
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(slider->normalizedValue(), 1);
}

}  // namespace
}  // namespace platform::testing
