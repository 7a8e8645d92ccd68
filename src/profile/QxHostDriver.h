#pragma once

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"

// The per-frame component of the routine host's node.
class QxHostDriver : public platform::Component {
    PLATFORM_COMPONENT(QxHostDriver)
public:
    // The host calls this when the application is sent to the background (true) or comes back.
    void OnApplicationPause(bool paused);

protected:
    void Update() override;
};
