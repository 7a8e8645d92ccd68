#include <gtest/gtest.h>

#include "platform/core/Node.h"
#include "platform/services/KeyboardMetrics.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "profile/VKeyboradFitter.h"
#include "support/AppFixture.h"

using namespace platform;

namespace {

// A 1080 × 1920 screen showing a canvas of the same size, a panel resting at y 100 and a field in it.
class VKeyboradFitterTest : public app::test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        runtime->SetScreenSize({1080, 1920});
        Node* canvas = Node::New("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->rectTransform().SetSizeDelta({1080, 1920});
        panel = Node::New("Panel", canvas);
        panel->rectTransform().SetAnchoredPosition({0, 100});
        Node* fieldNode = Node::New("Field", panel);
        field = fieldNode->AddComponent<InputField>();
        field->SetTextComponent(Node::New("Text", fieldNode)->AddComponent<Text>());
        controller = VKeyboradFitter::BindInputBox(field, panel, 40);
        Step();
    }
    float Y() const { return panel->rectTransform().anchoredPosition().y; }

    Node* panel{nullptr};
    InputField* field{nullptr};
    VKeyboradFitter::InputFitterController* controller{nullptr};
};

TEST_F(VKeyboradFitterTest, AFocusedFieldLiftsItsTargetAboveTheKeyboardAndPutsItBack) {
    EXPECT_EQ(VKeyboradFitter::GetKeyboardHeight(), 0);
    KeyboardMetrics::Get().SetHeight(800);
    field->ActivateInputField();
    Step(16);  // a quarter of a second: still waiting for the keyboard to open
    EXPECT_FLOAT_EQ(Y(), 100);
    Step(32);
    EXPECT_FLOAT_EQ(Y(), 100 + 840);

    // The same height again ends the watch: the target is not moved a second time.
    panel->rectTransform().SetAnchoredPosition({0, 500});
    KeyboardMetrics::Get().SetHeight(600);
    Step(10);
    EXPECT_FLOAT_EQ(Y(), 500);

    field->DeactivateInputField();
    Step();
    EXPECT_FLOAT_EQ(Y(), 100);
    EXPECT_EQ(VKeyboradFitter::BindInputBox(field, panel, 0), controller);  // one controller per field
}

TEST_F(VKeyboradFitterTest, NothingMovesWithoutAKeyboardOrWhenEditingEndsDuringTheWait) {
    field->ActivateInputField();
    Step(64);
    EXPECT_FLOAT_EQ(Y(), 100);  // a desktop has no soft keyboard

    field->DeactivateInputField();
    Step();
    KeyboardMetrics::Get().SetHeight(800);
    field->ActivateInputField();
    Step(10);
    field->DeactivateInputField();
    Step(64);
    EXPECT_FLOAT_EQ(Y(), 100);
}

TEST_F(VKeyboradFitterTest, TheLiftFollowsTheKeyboardTheScreenAndTheOffset) {
    struct Case {
        int screenHeight;
        int keyboard;
        float offsetY;
        float lift;
    };
    // The canvas (without a scaler) is as high as the screen: a lift in pixels is a lift in units.
    const Case cases[] = {
        {1920, 800, 40, 840}, {960, 400, 20, 420}, {1920, 600, 0, 600}, {1920, 100, -100, 0}, {0, 800, 40, 0},
    };
    for (const Case& c : cases) {
        runtime->SetScreenSize({1080, static_cast<float>(c.screenHeight)});
        VKeyboradFitter::BindInputBox(field, panel, c.offsetY);
        KeyboardMetrics::Get().SetHeight(c.keyboard);
        field->ActivateInputField();
        Step(40);
        EXPECT_FLOAT_EQ(Y(), 100 + c.lift) << c.screenHeight << " " << c.keyboard << " " << c.offsetY;
        field->DeactivateInputField();
        Step();
        EXPECT_FLOAT_EQ(Y(), 100);
    }
}

// Whatever ends the editing (the fitter or its field switched off or gone, a new binding), the
// target rests again and nothing keeps watching.
TEST_F(VKeyboradFitterTest, EndingTheWatchInAnyWayPutsTheTargetBack) {
    auto lift = [&] {
        KeyboardMetrics::Get().SetHeight(800);
        field->ActivateInputField();
        Step(40);
        ASSERT_FLOAT_EQ(Y(), 940);
    };
    lift();
    controller->SetEnabled(false);
    EXPECT_FLOAT_EQ(Y(), 100);
    KeyboardMetrics::Get().SetHeight(500);
    Step(40);
    EXPECT_FLOAT_EQ(Y(), 100) << "a disabled fitter lifts nothing";
    controller->SetEnabled(true);
    Step(40);
    EXPECT_FLOAT_EQ(Y(), 640) << "still editing: a fresh watch with the new height";

    field->SetEnabled(false);
    Step();
    EXPECT_FLOAT_EQ(Y(), 100);
    field->SetEnabled(true);
    field->DeactivateInputField();
    Step();

    // A new binding while lifted puts the target back first and rests it where it was.
    lift();
    VKeyboradFitter::BindInputBox(field, panel, 40);
    EXPECT_FLOAT_EQ(Y(), 100);
    EXPECT_FLOAT_EQ(controller->restPosition().y, 100);

    lift();
    field->node()->Destroy();
    Step();
    EXPECT_FLOAT_EQ(Y(), 100);
}

}  // namespace
