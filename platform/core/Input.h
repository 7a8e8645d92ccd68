#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId{0};
    Vec2 position{};       // screen pixels, origin lower-left
    Vec2 deltaPosition{};  // since the previous frame
    TouchPhase phase{TouchPhase::Began};
};

enum class Key {
    Escape,
    Return,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Tab,
    Home,
    End,
    Space,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

// One frame of input. Hosts and scripts queue events between frames; BeginFrame makes them this
// frame's state. The mouse counts as one pointer; touches are separate fingers.
class Input {
public:
    // --- this frame ---------------------------------------------------------------------------
    Vec2 mousePosition() const { return m_mouse; }
    bool GetMouseButton() const { return m_mouseHeld; }
    bool GetMouseButtonDown() const { return m_mouseDown; }
    bool GetMouseButtonUp() const { return m_mouseUp; }
    float mouseScrollDelta() const { return m_scroll; }
    int touchCount() const { return static_cast<int>(m_touches.size()); }
    const Touch& GetTouch(int index) const { return m_touches.at(static_cast<size_t>(index)); }
    const std::vector<Touch>& touches() const { return m_touches; }
    bool GetKey(Key key) const { return m_keyHeld[Index(key)]; }
    bool GetKeyDown(Key key) const { return m_keyDown[Index(key)]; }
    bool GetKeyUp(Key key) const { return m_keyUp[Index(key)]; }
    // Text typed this frame (UTF-8) and the IME composition in progress.
    const std::string& inputString() const { return m_text; }
    const std::string& compositionString() const { return m_composition; }
    // The primary pointer (first touch or the mouse) went down this frame.
    bool PrimaryPointerDown() const;
    // The primary pointer is held down / was let go this frame.
    bool PrimaryPointerHeld() const;
    bool PrimaryPointerUp() const;
    Vec2 PrimaryPointerPosition() const;

    // --- queued for the next frame -----------------------------------------------------------
    void QueueMouseMove(Vec2 screen);
    void QueueMouseButton(bool down);
    void QueueScroll(float delta);
    void QueueKey(Key key, bool down);
    void QueueText(const std::string& utf8);
    void QueueComposition(const std::string& utf8);
    // A whole frame of touches (injected multi-touch); replaces any queued touch frame.
    void QueueTouches(std::vector<Touch> touches);

    void BeginFrame();

private:
    static size_t Index(Key key) { return static_cast<size_t>(key); }

    Vec2 m_mouse{};
    bool m_mouseHeld{false};
    bool m_mouseDown{false};
    bool m_mouseUp{false};
    float m_scroll{0};
    std::vector<Touch> m_touches;
    std::array<bool, static_cast<size_t>(Key::Count)> m_keyHeld{};
    std::array<bool, static_cast<size_t>(Key::Count)> m_keyDown{};
    std::array<bool, static_cast<size_t>(Key::Count)> m_keyUp{};
    std::string m_text;
    std::string m_composition;

    Vec2 m_queuedMouse{};
    bool m_queuedMouseMoved{false};
    std::vector<bool> m_queuedButtons;
    float m_queuedScroll{0};
    std::vector<std::pair<Key, bool>> m_queuedKeys;
    std::string m_queuedText;
    std::string m_queuedComposition;
    bool m_queuedCompositionSet{false};
    bool m_touchFrameQueued{false};
    std::vector<Touch> m_queuedTouches;
};

}  // namespace platform
