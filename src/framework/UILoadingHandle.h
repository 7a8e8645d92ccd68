#pragma once

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Node;
}

// The busy icon beside the loading bar: turns half a round a second at speed 1.
class UILoadingHandle : public platform::Component {
    PLATFORM_COMPONENT(UILoadingHandle)
public:
    platform::Ref<platform::Node> startPoint;
    platform::Ref<platform::Node> endPoint;
    platform::Ref<platform::Node> handle;
    platform::Ref<platform::Node> icon;
    float speed{1.0f};
    float progress{0};

    void SetProgress(float value) { progress = value; }
    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Update() override;
};
