#include "platform/host/HostEnvironment.h"

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"

namespace platform {

void HostEnvironment::Install(const HostOptions& options, Runtime&) {
    if (options.seed) Random::InitState(*options.seed);
    if (options.clock) Clock::Set(*options.clock, Clock::Flow::WithRuntime);
}

}  // namespace platform
