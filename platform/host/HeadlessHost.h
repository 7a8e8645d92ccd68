#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/host/ScriptDriver.h"
#include "platform/host/ScriptHost.h"

namespace platform {

// Runs the runtime without a window: a fixed frame step of virtual time, a fixed screen size, and
// drawing only for the frames whose picture is asked for.
class HeadlessHost : public ScriptHost {
public:
    static constexpr double kDefaultStep = 1.0 / 64.0;
    static constexpr Vec2 kDefaultScreen{1080, 1920};

    explicit HeadlessHost(Runtime& runtime, double step = kDefaultStep, Vec2 screen = kDefaultScreen);

    Runtime& runtime() override { return m_runtime; }
    bool Frame() override;
    bool SaveScreenshot(const std::string& path) override;

private:
    Runtime& m_runtime;
    double m_step{kDefaultStep};
};

}  // namespace platform
