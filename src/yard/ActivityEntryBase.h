#pragma once

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Button;
}

// An activity entry on the yard screen: its button leads to the activity.
class ActivityEntryBase : public platform::Component {
    PLATFORM_COMPONENT(ActivityEntryBase)
public:
    platform::Ref<platform::Button> _button{};

    virtual void Init() {}
    virtual void OnClickEntry() {}
    virtual void OnEntryOpen() {}

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
};
