/*
 * Turns events queued between frames into input state that stays fixed for a frame. BeginFrame
 * moves the queues into the current fields, finds down and up edges by comparing button and key
 * events with the held state, and then resets the queues. The primary-pointer getters use the
 * first touch, and fall back to the mouse only when there are no touches.
 */
#include "platform/core/Input.h"

namespace platform {

bool Input::PrimaryPointerDown() const {
    if (!m_touches.empty()) return m_touches.front().phase == TouchPhase::Began;
    return m_mouseDown;
}

bool Input::PrimaryPointerHeld() const {
    // A finger that ended stays listed for that frame, so it counts as up and no longer as held.
    if (!m_touches.empty())
        return m_touches.front().phase != TouchPhase::Ended &&
               m_touches.front().phase != TouchPhase::Canceled;
    return m_mouseHeld;
}

bool Input::PrimaryPointerUp() const {
    if (!m_touches.empty())
        return m_touches.front().phase == TouchPhase::Ended ||
               m_touches.front().phase == TouchPhase::Canceled;
    return m_mouseUp;
}

Vec2 Input::PrimaryPointerPosition() const {
    if (!m_touches.empty()) return m_touches.front().position;
    return m_mouse;
}

void Input::QueueMouseMove(Vec2 screen) {
    m_queuedMouse = screen;
    m_queuedMouseMoved = true;
}

void Input::QueueMouseButton(bool down) {
    // Events are kept in order rather than as a last state, so a quick click between two frames is
    // not lost.
    m_queuedButtons.push_back(down);
}
void Input::QueueScroll(float delta) {
    m_queuedScroll += delta;
}
void Input::QueueKey(Key key, bool down) {
    m_queuedKeys.emplace_back(key, down);
}
void Input::QueueText(const std::string& utf8) {
    m_queuedText += utf8;
}

void Input::QueueComposition(const std::string& utf8) {
    m_queuedComposition = utf8;
    // Marks that a composition was queued, since an empty text is a real update that clears the
    // old one.
    m_queuedCompositionSet = true;
}

void Input::QueueTouches(std::vector<Touch> touches) {
    m_queuedTouches = std::move(touches);
    // Tells an empty touch frame, which removes all fingers, from no new frame at all.
    m_touchFrameQueued = true;
}

void Input::BeginFrame() {
    if (m_queuedMouseMoved) m_mouse = m_queuedMouse;
    m_queuedMouseMoved = false;

    // A press and a release queued in one frame both count in that frame.
    m_mouseDown = m_mouseUp = false;
    for (bool down : m_queuedButtons) {
        if (down && !m_mouseHeld) m_mouseDown = true;
        if (!down && m_mouseHeld) m_mouseUp = true;
        m_mouseHeld = down;
    }
    if (m_mouseDown && m_mouseUp) m_mouseHeld = false;
    m_queuedButtons.clear();

    m_scroll = m_queuedScroll;
    m_queuedScroll = 0;

    m_keyDown.fill(false);
    m_keyUp.fill(false);
    for (auto [key, down] : m_queuedKeys) {
        size_t i = Index(key);
        // Only a change from the held state makes an edge, so repeated down events for a held key
        // give no second one.
        if (down && !m_keyHeld[i]) m_keyDown[i] = true;
        if (!down && m_keyHeld[i]) m_keyUp[i] = true;
        m_keyHeld[i] = down;
    }
    m_queuedKeys.clear();

    m_text = std::move(m_queuedText);
    // A moved-from string has unspecified contents, so it is cleared before new text is appended.
    m_queuedText.clear();
    if (m_queuedCompositionSet) m_composition = m_queuedComposition;
    m_queuedCompositionSet = false;

    if (m_touchFrameQueued) {
        m_touches = std::move(m_queuedTouches);
    } else {
        // Without a new frame, fingers that ended are gone and the others hold still.
        std::vector<Touch> kept;
        for (auto t : m_touches) {
            if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
            t.phase = TouchPhase::Stationary;
            t.deltaPosition = {};
            kept.push_back(t);
        }
        m_touches = std::move(kept);
    }
    m_queuedTouches.clear();
    m_touchFrameQueued = false;
}

}  // namespace platform
