#pragma once

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Animator;
class Button;
}  // namespace platform

// A tab button of the store; its animator shows it raised while selected.
class StoreTap : public platform::Component {
    PLATFORM_COMPONENT(StoreTap)
public:
    platform::Ref<platform::Button> button{};
    platform::Ref<platform::Animator> animator{};
    // The highlight, shown while selected where the tab has no animator.
    platform::Ref<platform::Node> goSelect{};
    bool selected{false};

    void SetStatus(bool isSelected);
    void VisitFields(platform::FieldVisitor& v) override;
};
