/*
 * Advances the runtime by the same step each frame, however long the frame took to run, and keeps
 * rendering off except during the one frame a screenshot needs.
 */
#include "platform/host/HeadlessHost.h"

#include "platform/core/Runtime.h"
#include "platform/ui/ScreenRenderer.h"

namespace platform {

HeadlessHost::HeadlessHost(Runtime& runtime, double step, Vec2 screen) : m_runtime(runtime), m_step(step) {
    m_runtime.SetScreenSize(screen);
    m_runtime.SetRenderWanted(false);
    // Made now so that it hooks the frames that are drawn.
    m_runtime.Service<ScreenRenderer>();
}

bool HeadlessHost::Frame() {
    m_runtime.Tick(m_step);
    return true;
}

bool HeadlessHost::SaveScreenshot(const std::string& path) {
    m_runtime.SetRenderWanted(true);
    // The picture is of this new frame, so a screenshot moves time on by one step.
    Frame();
    m_runtime.SetRenderWanted(false);
    return m_runtime.Service<ScreenRenderer>().SaveScreenshot(path);
}

}  // namespace platform
