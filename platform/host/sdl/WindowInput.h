#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Input.h"

union SDL_Event;

namespace platform {

// Turns a window's SDL events into platform input: screen pixels with the origin at the
// lower-left, the mouse as one pointer, fingers with small ids and per-frame phases, keys (Escape
// and the phone's back button as Escape), typed text and the IME composition.
class WindowInput {
public:
    explicit WindowInput(Input& input) : m_input(input) {}

    // The window's size in window coordinates and in pixels (they differ on high-density screens).
    void SetWindowSize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
    // False when the event is no input.
    bool Handle(const SDL_Event& event);
    // Queues this frame's touches; call once after the frame's events, before the runtime ticks.
    void EndFrame();

private:
    struct Finger {
        int64_t sdlId{0};
        int id{0};
        Vec2 position{};
        Vec2 reported{};   // where the last frame saw it
        bool began{true};  // down, not reported yet
        bool up{false};
    };

    Vec2 FromWindow(float x, float y) const;
    Vec2 FromNormalised(float x, float y) const;
    Finger* FindFinger(int64_t sdlId);
    int FreeFingerId() const;

    Input& m_input;
    Vec2 m_windowSize{1, 1};
    Vec2 m_pixelSize{1, 1};
    std::vector<Finger> m_fingers;
    bool m_touchesChanged{false};
};

}  // namespace platform
