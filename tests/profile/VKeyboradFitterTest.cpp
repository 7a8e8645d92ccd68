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

}  // namespace
