#include "platform/host/WindowHostFactory.h"

#include "platform/core/Log.h"

namespace platform {
namespace {

// Made on first use: the backend registers before main, in any order with other initialisers.
WindowHostFactory::Maker& Registered() {
    static WindowHostFactory::Maker maker;
    return maker;
}

}  // namespace

void WindowHostFactory::Register(Maker maker) {
    Registered() = std::move(maker);
}

std::unique_ptr<ScriptHost> WindowHostFactory::Open(Runtime& runtime, const std::string& title, int width,
                                                    int height) {
    if (!Registered()) {
        Log::Error("window host: no window backend is linked; run with --headless");
        return nullptr;
    }
    return Registered()(runtime, title, width, height);
}

}  // namespace platform
