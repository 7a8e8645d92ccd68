#pragma once

#include <memory>
#include <optional>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/routine/Routine.h"
#include "platform/services/HttpResponse.h"

class ZorvicHttpState;

// Sends one request and lives until its answer: a connection failure or a time-out is tried once
// more, then the response is filled, the request's callback runs and the runner's object goes.
class ZorvicHttpStateRunner : public platform::Component {
    PLATFORM_COMPONENT(ZorvicHttpStateRunner)
public:
    std::shared_ptr<ZorvicHttpState> httpState;
    int needRetryCount{1};
    int retryCount{0};

    void Run(std::shared_ptr<ZorvicHttpState> state);

private:
    platform::Routine CR_Send();
    // The request in flight: its answer lands here, also when this runner is gone by then.
    std::shared_ptr<std::optional<platform::HttpResponse>> m_inFlight;
};
