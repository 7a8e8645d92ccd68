/*
 * Checks that the component registry can create each listed widget from its class name and that
 * the result reports the same name. The test body runs once per name in the list at the end, so a
 * new widget is covered by adding its name there.
 */
#include <gtest/gtest.h>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"

namespace platform::testing {
namespace {

class UiRegistry : public ::testing::TestWithParam<const char*> {};

// Templates make widgets by class name: every one must be registered under its own name.
TEST_P(UiRegistry, MakesTheWidgetByName) {
    auto component = ComponentRegistry::Create(GetParam());
    // Fatal, because the next check dereferences the component.
    ASSERT_NE(component, nullptr) << GetParam();
    EXPECT_EQ(component->TypeName(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Widgets, UiRegistry,
                         ::testing::Values("Canvas", "CanvasScaler", "CanvasGroup", "Mask", "Image",
                                           "RawImage", "Text", "Button", "Toggle", "ToggleGroup", "Slider",
                                           "InputField", "ScrollRect", "HorizontalLayoutGroup",
                                           "VerticalLayoutGroup", "GridLayoutGroup", "LayoutElement",
                                           "ContentSizeFitter", "Animator", "ParticleBurst"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // Names each case after its widget, as in
                             // Widgets/UiRegistry.MakesTheWidgetByName/Canvas, instead of by
                             // index.
                             return std::string(info.param);
                         });

}  // namespace
}  // namespace platform::testing
