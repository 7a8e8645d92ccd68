/*
 * Turns SDL events into the runtime's input, in canvas pixels with y growing upwards. Mouse,
 * wheel, key and text events are queued as they arrive, while finger events only update a list
 * that EndFrame turns into one touch report. EndFrame therefore has to follow the frame's last
 * Handle call, and SetWindowSize has to be called on every resize for positions to stay right.
 */
#include "platform/host/sdl/WindowInput.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

namespace platform {
namespace {

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_SPACE:
            return Key::Space;
        default:
            break;
    }
    // The offset from F1 carries over to Key, so Key::F1 to Key::F12 must stay consecutive and in
    // order.
    if (code >= SDLK_F1 && code <= SDLK_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    return std::nullopt;
}

}  // namespace

void WindowInput::SetWindowSize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    // Sizes are kept at 1 or more because FromWindow divides by the window size.
    m_windowSize = {static_cast<float>(std::max(1, windowWidth)),
                    static_cast<float>(std::max(1, windowHeight))};
    m_pixelSize = {static_cast<float>(std::max(1, pixelWidth)), static_cast<float>(std::max(1, pixelHeight))};
}

Vec2 WindowInput::FromWindow(float x, float y) const {
    // Window coordinates name a pixel from the top; aim at its centre.
    Vec2 scale{m_pixelSize.x / m_windowSize.x, m_pixelSize.y / m_windowSize.y};
    // With a 540x960 window on 1080x1920 pixels the scale is 2, so the top left point (0, 0)
    // becomes (1, 1919).
    return {(x + 0.5f) * scale.x, m_pixelSize.y - (y + 0.5f) * scale.y};
}

// SDL gives finger positions as fractions of the window from its top left: on 1080x1920 pixels,
// (0.25, 0.25) becomes (270, 1440).
Vec2 WindowInput::FromNormalised(float x, float y) const {
    return {x * m_pixelSize.x, (1 - y) * m_pixelSize.y};
}

// Lifted fingers stay listed until their end is reported; skipping them keeps a new touch that
// reuses the same SDL id apart from the old one.
WindowInput::Finger* WindowInput::FindFinger(int64_t sdlId) {
    for (auto& f : m_fingers)
        if (f.sdlId == sdlId && !f.up) return &f;
    return nullptr;
}

// Gives the smallest id not in the list: with 0 and 2 taken it returns 1. A lifted finger holds
// its id until EndFrame removes it, so one report never has two fingers with the same id.
int WindowInput::FreeFingerId() const {
    for (int id = 0;; ++id)
        if (std::none_of(m_fingers.begin(), m_fingers.end(), [id](const Finger& f) { return f.id == id; }))
            return id;
}

// True means the event is of a kind handled here, even when it is dropped, such as a right click
// or a mouse event SDL made from a touch.
bool WindowInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return true;  // already a finger
            m_input.QueueMouseMove(
                FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return true;
            // The position goes in before the button, so the press or release lands where it
            // happened even if no motion event came first.
            m_input.QueueMouseMove(
                FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            m_input.QueueMouseButton(event.type == SDL_MOUSEBUTTONDOWN);
            return true;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return true;
            m_input.QueueScroll(static_cast<float>(event.wheel.y));
            return true;
        case SDL_FINGERDOWN: {
            Finger finger;
            finger.sdlId = event.tfinger.fingerId;
            finger.id = FreeFingerId();
            finger.position = finger.reported = FromNormalised(event.tfinger.x, event.tfinger.y);
            m_fingers.push_back(finger);
            m_touchesChanged = true;
            return true;
        }
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (Finger* finger = FindFinger(event.tfinger.fingerId)) {
                finger->position = FromNormalised(event.tfinger.x, event.tfinger.y);
                finger->up = event.type == SDL_FINGERUP;
                m_touchesChanged = true;
            }
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (auto key = KeyOf(event.key.keysym.sym)) {
                // A held key repeating counts as a fresh press, as text fields expect.
                if (event.key.repeat) m_input.QueueKey(*key, false);
                m_input.QueueKey(*key, event.type == SDL_KEYDOWN);
            }
            return true;
        case SDL_TEXTINPUT:
            m_input.QueueText(event.text.text);
            return true;
        case SDL_TEXTEDITING:
            m_input.QueueComposition(event.edit.text);
            return true;
        default:
            return false;
    }
}

void WindowInput::EndFrame() {
    // A frame without finger events queues no touch report, even while fingers rest on the screen.
    if (!m_touchesChanged) return;
    std::vector<Touch> touches;
    std::vector<int> ended;
    bool pending = false;
    for (auto& f : m_fingers) {
        TouchPhase phase = TouchPhase::Stationary;
        if (f.began) {
            // A finger lifted in the frame it went down still begins here and ends next frame.
            phase = TouchPhase::Began;
            // A new finger may have moved since it went down; resetting the reported position
            // makes its first movement zero.
            f.reported = f.position;
            f.began = false;
            // No further event will come for a finger that is already up, so this makes the next
            // EndFrame run and report its end.
            pending = pending || f.up;
        } else if (f.up) {
            phase = TouchPhase::Ended;
            ended.push_back(f.id);
        } else if (f.position != f.reported) {
            phase = TouchPhase::Moved;
        }
        // The movement is measured from the last report, so several motion events in one frame add
        // up to a single step.
        touches.push_back({f.id, f.position, f.position - f.reported, phase});
        f.reported = f.position;
    }
    // Ended fingers leave only after they are in the report, which frees their ids for new
    // touches.
    std::erase_if(m_fingers, [&](const Finger& f) { return std::ranges::find(ended, f.id) != ended.end(); });
    m_input.QueueTouches(std::move(touches));
    m_touchesChanged = pending;
}

}  // namespace platform
