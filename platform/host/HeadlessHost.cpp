#include "platform/host/HeadlessHost.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace platform {

HeadlessHost::HeadlessHost(Runtime& runtime, double step, Vec2 screen) : m_runtime(runtime), m_step(step) {
    m_runtime.SetScreenSize(screen);
    m_runtime.SetRenderWanted(false);
}

bool HeadlessHost::Frame() {
    m_runtime.Tick(m_step);
    return true;
}

bool HeadlessHost::SaveScreenshot(const std::string& path) {
    m_runtime.SetRenderWanted(true);
    Frame();
    m_runtime.SetRenderWanted(false);
    Log::Error("headless host: no screen renderer to save " + path);
    return false;
}

}  // namespace platform
