#include "platform/render/RenderBackend.h"

#include <atomic>

#include "platform/core/Log.h"

namespace platform {
namespace {

// Set before main by the backend's static initialiser, read from any thread afterwards.
std::atomic<RenderBackend*> g_backend{nullptr};
std::atomic<bool> g_missingLogged{false};

}  // namespace

void RenderBackend::Install(RenderBackend& backend) {
    g_backend = &backend;
}

RenderBackend* RenderBackend::Get() {
    RenderBackend* backend = g_backend;
    if (!backend && !g_missingLogged.exchange(true))
        Log::Error("render: no drawing backend is linked; surfaces stay empty and texts measure nothing");
    return backend;
}

}  // namespace platform
