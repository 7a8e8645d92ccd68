/*
 * Shrinks its object's rectangle once, at creation, when the device model is on a short list.
 */
#include "framework/UIAdapt.h"

#include "platform/core/Node.h"
#include "platform/services/Application.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(UIAdapt);

bool UIAdapt::IsNotched(std::string_view deviceModel) {
    // Matches by substring, so "iPhone11" also covers "iPhone11,8".
    for (std::string_view notched : {"iPhone10,3", "iPhone10,6", "iPhone11"})
        if (deviceModel.find(notched) != std::string_view::npos) return true;
    return false;
}

void UIAdapt::Awake() {
    Adapt();
}

void UIAdapt::Adapt() {
    if (!IsNotched(Application::deviceModel())) return;
    RectTransform& rect = rectTransform();
    // Takes 100 units off the height in total; each further call would inset the rectangle again.
    rect.SetOffsetMin(rect.offsetMin() + Vec2{0, INSET});
    rect.SetOffsetMax(rect.offsetMax() - Vec2{0, INSET});
}
