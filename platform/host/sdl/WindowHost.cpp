#include "platform/host/sdl/WindowHost.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/host/WindowHostFactory.h"
#include "platform/host/sdl/SdlServices.h"
#include "platform/render/RenderSurface.h"
#include "platform/services/Clipboard.h"
#include "platform/ui/ScreenRenderer.h"

namespace platform {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// Longer pauses (a dragged window, a debugger) count as one long frame, not a jump.
constexpr double kLongestFrame = 0.25;

// Every program that links this library (whole, as the build does) opens its windows with SDL.
const bool kRegistered = [] {
    WindowHostFactory::Register(
        [](Runtime& runtime, const std::string& title, int width, int height) -> std::unique_ptr<ScriptHost> {
            auto window = std::make_unique<WindowHost>(runtime);
            bool sized = width > 0 && height > 0;
            if (!window->Open(title, sized ? width : WindowHost::kDefaultWidth,
                              sized ? height : WindowHost::kDefaultHeight))
                return nullptr;
            return window;
        });
    return true;
}();

}  // namespace

struct WindowHost::Sdl {
    bool initialised{false};
    SDL_Window* window{nullptr};
    SDL_Renderer* renderer{nullptr};
    SDL_Texture* texture{nullptr};
    int textureWidth{0};
    int textureHeight{0};

    ~Sdl() {
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (initialised) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

WindowHost::WindowHost(Runtime& runtime)
    : m_runtime(runtime), m_sdl(std::make_unique<Sdl>()), m_input(runtime.input()) {}

WindowHost::~WindowHost() {
    // The system clipboard goes with the video subsystem.
    if (m_sdl->initialised) m_runtime.Service<Clipboard>().SetBackend(nullptr);
}

bool WindowHost::Open(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("window host: no video: ") + SDL_GetError());
        return false;
    }
    m_sdl->initialised = true;
    // Frames are drawn on the CPU: presenting them by a plain copy keeps a GL driver (tens of MB)
    // out of the process. The loop paces itself, so nothing waits for a vertical sync.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    m_sdl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                     height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_sdl->window) {
        Log::Error(std::string("window host: no window: ") + SDL_GetError());
        return false;
    }
    m_sdl->renderer = SDL_CreateRenderer(m_sdl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!m_sdl->renderer) m_sdl->renderer = SDL_CreateRenderer(m_sdl->window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!m_sdl->renderer) {
        Log::Error(std::string("window host: no renderer: ") + SDL_GetError());
        return false;
    }
    SdlServices::Install(m_runtime);
    m_runtime.Service<ScreenRenderer>();
    SDL_StartTextInput();
    UpdateSize();
    m_lastTicks = SDL_GetPerformanceCounter();
    return true;
}

void WindowHost::UpdateSize() {
    int windowWidth = 0, windowHeight = 0, pixelWidth = 0, pixelHeight = 0;
    SDL_GetWindowSize(m_sdl->window, &windowWidth, &windowHeight);
    if (SDL_GetRendererOutputSize(m_sdl->renderer, &pixelWidth, &pixelHeight) != 0) {
        pixelWidth = windowWidth;
        pixelHeight = windowHeight;
    }
    m_input.SetWindowSize(windowWidth, windowHeight, pixelWidth, pixelHeight);
    m_runtime.SetScreenSize(
        {static_cast<float>(std::max(1, pixelWidth)), static_cast<float>(std::max(1, pixelHeight))});
}

void WindowHost::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            m_closed = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateSize();
            m_exposed = true;
        } else {
            m_input.Handle(event);
        }
    }
    m_input.EndFrame();
}

bool WindowHost::Frame() {
    if (!m_sdl->window) return false;
    PumpEvents();
    if (m_closed) {
        m_runtime.RequestQuit();
        return false;
    }
    uint64_t now = SDL_GetPerformanceCounter();
    double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    double delta = std::clamp(static_cast<double>(now - m_lastTicks) / frequency, 0.0, kLongestFrame);
    m_lastTicks = now;

    // The screen renderer redraws only when something changed, so asking every frame is free.
    m_runtime.SetRenderWanted(true);
    m_runtime.Tick(delta);
    Present();

    double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
    if (spent < kFrameSeconds) SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000.0));
    return true;
}

void WindowHost::Present() {
    ScreenRenderer& screen = m_runtime.Service<ScreenRenderer>();
    if (screen.drawCount() == m_presentedDraw && !m_exposed) return;
    m_presentedDraw = screen.drawCount();
    m_exposed = false;

    const RenderSurface& frame = screen.frame();
    Sdl& sdl = *m_sdl;
    if (!sdl.texture || sdl.textureWidth != frame.width() || sdl.textureHeight != frame.height()) {
        if (sdl.texture) SDL_DestroyTexture(sdl.texture);
        // The surface's premultiplied ARGB32 is SDL's ARGB8888: 32-bit words in native byte order.
        sdl.texture = SDL_CreateTexture(sdl.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                        frame.width(), frame.height());
        sdl.textureWidth = frame.width();
        sdl.textureHeight = frame.height();
        if (!sdl.texture) {
            Log::Error(std::string("window host: no frame texture: ") + SDL_GetError());
            return;
        }
        SDL_SetTextureBlendMode(sdl.texture, SDL_BLENDMODE_NONE);
    }
    SDL_UpdateTexture(sdl.texture, nullptr, frame.pixels(), frame.stride());
    SDL_SetRenderDrawColor(sdl.renderer, 0, 0, 0, 255);
    SDL_RenderClear(sdl.renderer);
    SDL_RenderCopy(sdl.renderer, sdl.texture, nullptr, nullptr);
    SDL_RenderPresent(sdl.renderer);
}

bool WindowHost::SaveScreenshot(const std::string& path) {
    // Every window frame is drawn when it changed: the picture is the one just presented.
    if (!Frame()) return false;
    return m_runtime.Service<ScreenRenderer>().SaveScreenshot(path);
}

}  // namespace platform
