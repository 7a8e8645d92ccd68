#pragma once

#include <functional>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Button;
}

// The small bar shown while a stroke is armed: edit its style, or put the tool away.
class TemplateBrushBar : public platform::Component {
    PLATFORM_COMPONENT(TemplateBrushBar)
public:
    std::function<void()> onEdit{};
    std::function<void()> onClose{};
    platform::Ref<platform::Button> editButton{};
    platform::Ref<platform::Button> closeButton{};

    void OnEditClick();
    void Close();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;
};
