#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/host/ScriptDriver.h"
#include "platform/host/ScriptHost.h"
#include "platform/host/sdl/WindowInput.h"

namespace platform {

// Runs the runtime in a resizable SDL window in real time: window events become input, the canvas
// follows the window's pixel size, and the drawn frame is presented only when it changed.
class WindowHost : public ScriptHost {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    explicit WindowHost(Runtime& runtime);
    ~WindowHost() override;
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // False (and a logged error) when no window could be opened.
    bool Open(const std::string& title, int width = kDefaultWidth, int height = kDefaultHeight);

    Runtime& runtime() override { return m_runtime; }
    // Handles the window's events, runs one frame of the real time passed and presents it.
    bool Frame() override;
    bool SaveScreenshot(const std::string& path) override;

private:
    struct Sdl;

    void PumpEvents();
    void UpdateSize();
    void Present();

    Runtime& m_runtime;
    std::unique_ptr<Sdl> m_sdl;
    WindowInput m_input;
    bool m_closed{false};
    bool m_exposed{true};
    uint64_t m_lastTicks{0};
    int m_presentedDraw{0};
};

}  // namespace platform
