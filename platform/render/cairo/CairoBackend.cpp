#include "platform/render/cairo/CairoBackend.h"

#include "platform/render/cairo/CairoSurface.h"

namespace platform {
namespace {

// Every program that links this library (whole, as the build does) draws with it.
const bool kInstalled = [] {
    static CairoBackend backend;
    RenderBackend::Install(backend);
    return true;
}();

}  // namespace

std::unique_ptr<SurfaceBackend> CairoBackend::MakeSurface(int width, int height) {
    return std::make_unique<CairoSurface>(width, height);
}

}  // namespace platform
