/*
 * Feeds hand-built SDL events to WindowInput and checks what Input then reports for the frame.
 * Events gathered by Handle become readable only after NextFrame, so each test sends its events,
 * steps a frame and then asks. Positions come out in pixels with y pointing up, while SDL gives
 * window units or fractions with y pointing down.
 */
#include "platform/host/sdl/WindowInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

namespace platform {
namespace {

// A half-size window on a double-density screen: 540 × 960 window units, 1080 × 1920 pixels.
class HostWindowInput : public ::testing::Test {
protected:
    void SetUp() override { m_window.SetWindowSize(540, 960, 1080, 1920); }

    static SDL_Event Event(Uint32 type) {
        SDL_Event e;
        // SDL_Event is a union; zeroing all of it gives the fields a test leaves alone a known
        // value.
        std::memset(&e, 0, sizeof e);
        e.type = type;
        return e;
    }
    void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e = Event(type);
        // Motion and button events use different members of the union, so the type decides which
        // one is filled.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y, e.motion.which = which;
        } else {
            e.button.x = x, e.button.y = y, e.button.button = button, e.button.which = which;
        }
        m_window.Handle(e);
    }
    // SDL gives finger positions as fractions of the window, 0 to 1 from the top left, not in
    // window units.
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e = Event(type);
        e.tfinger.fingerId = id, e.tfinger.x = x, e.tfinger.y = y;
        m_window.Handle(e);
    }
    void Key(Uint32 type, SDL_Keycode code, bool repeat = false) {
        SDL_Event e = Event(type);
        e.key.keysym.sym = code, e.key.repeat = repeat;
        m_window.Handle(e);
    }
    // EndFrame comes first so that the window's gathered events are handed over before Input opens
    // the frame the test reads.
    void NextFrame() {
        m_window.EndFrame();
        m_input.BeginFrame();
    }

    // m_window is built on m_input, so m_input must be declared before it.
    Input m_input;
    WindowInput m_window{m_input};
};

TEST_F(HostWindowInput, MouseLandsInPixelsFromTheLowerLeft) {
    Mouse(SDL_MOUSEBUTTONDOWN, 0, 0);
    NextFrame();
    EXPECT_TRUE(m_input.GetMouseButtonDown());
    // The centre of the window unit counts: (0 + 0.5) * 2 = 1 across, and 1920 - 1 = 1919 up.
    EXPECT_EQ(m_input.mousePosition(), (Vec2{1, 1919}));

    Mouse(SDL_MOUSEMOTION, 270, 480);
    Mouse(SDL_MOUSEMOTION, 10, 10, 0, SDL_TOUCH_MOUSEID);  // made up from a finger: ignored
    Mouse(SDL_MOUSEBUTTONUP, 300, 300, SDL_BUTTON_RIGHT);  // only the left button is the pointer
    NextFrame();
    EXPECT_EQ(m_input.mousePosition(), (Vec2{541, 959}));
    // The right button's release left the pointer both held and unmoved.
    EXPECT_TRUE(m_input.GetMouseButton());

    Mouse(SDL_MOUSEBUTTONUP, 539, 959);
    NextFrame();
    EXPECT_TRUE(m_input.GetMouseButtonUp());
    EXPECT_EQ(m_input.mousePosition(), (Vec2{1079, 1}));
}

TEST_F(HostWindowInput, FingersGetSmallIdsAndPhasesPerFrame) {
    struct Expect {
        int id;
        TouchPhase phase;
        Vec2 position;
        Vec2 delta;
    };
    auto check = [&](std::vector<Expect> expected, const char* frame) {
        // A wrong count leaves the lambda here, before GetTouch is asked for an index that does
        // not exist.
        ASSERT_EQ(m_input.touchCount(), static_cast<int>(expected.size())) << frame;
        for (size_t i = 0; i < expected.size(); ++i) {
            const Touch& t = m_input.GetTouch(static_cast<int>(i));
            EXPECT_EQ(t.fingerId, expected[i].id) << frame;
            EXPECT_EQ(t.phase, expected[i].phase) << frame;
            EXPECT_EQ(t.position, expected[i].position) << frame;
            EXPECT_EQ(t.deltaPosition, expected[i].delta) << frame;
        }
    };

    Finger(SDL_FINGERDOWN, 901, 0.25f, 0.75f);
    NextFrame();
    // 0.25 * 1080 = 270 across and (1 - 0.75) * 1920 = 480 up; fingers get no half-unit shift as
    // the mouse does.
    check({{0, TouchPhase::Began, {270, 480}, {}}}, "first finger down");

    Finger(SDL_FINGERMOTION, 901, 0.5f, 0.5f);
    Finger(SDL_FINGERDOWN, 77, 1.0f, 0.0f);
    NextFrame();
    check({{0, TouchPhase::Moved, {540, 960}, {270, 480}}, {1, TouchPhase::Began, {1080, 1920}, {}}},
          "move and a second finger");

    NextFrame();
    check({{0, TouchPhase::Stationary, {540, 960}, {}}, {1, TouchPhase::Stationary, {1080, 1920}, {}}},
          "nothing happened");

    Finger(SDL_FINGERUP, 901, 0.5f, 0.5f);
    NextFrame();
    // A lifted finger stays listed for one frame as Ended, with no movement.
    check({{0, TouchPhase::Ended, {540, 960}, {}}, {1, TouchPhase::Stationary, {1080, 1920}, {}}},
          "first finger up");

    // A quick tap: down and up between two frames still begins, then ends; it reuses the free id.
    Finger(SDL_FINGERDOWN, 902, 0.0f, 1.0f);
    Finger(SDL_FINGERUP, 902, 0.0f, 1.0f);
    NextFrame();
    // The up is held back a frame so that Began is seen. The touch reuses id 0 yet comes second:
    // the list follows arrival, not id.
    check({{1, TouchPhase::Stationary, {1080, 1920}, {}}, {0, TouchPhase::Began, {0, 0}, {}}}, "tap down");
    NextFrame();
    check({{1, TouchPhase::Stationary, {1080, 1920}, {}}, {0, TouchPhase::Ended, {0, 0}, {}}}, "tap up");
    NextFrame();
    check({{1, TouchPhase::Stationary, {1080, 1920}, {}}}, "after the tap");
}

TEST_F(HostWindowInput, KeysTextAndComposition) {
    Key(SDL_KEYDOWN, SDLK_AC_BACK);
    Key(SDL_KEYDOWN, SDLK_BACKSPACE);
    Key(SDL_KEYDOWN, SDLK_q);  // no key of ours: only its text counts
    SDL_Event text = Event(SDL_TEXTINPUT);
    std::strcpy(text.text.text, "猫");
    m_window.Handle(text);
    SDL_Event edit = Event(SDL_TEXTEDITING);
    std::strcpy(edit.edit.text, "ねこ");
    m_window.Handle(edit);
    NextFrame();
    EXPECT_TRUE(m_input.GetKeyDown(platform::Key::Escape));
    EXPECT_TRUE(m_input.GetKeyDown(platform::Key::Backspace));
    EXPECT_EQ(m_input.inputString(), "猫");
    EXPECT_EQ(m_input.compositionString(), "ねこ");

    Key(SDL_KEYDOWN, SDLK_BACKSPACE, true);
    NextFrame();
    // No key-up came between, so the repeat alone makes it count as down again, while Escape is
    // merely held.
    EXPECT_TRUE(m_input.GetKeyDown(platform::Key::Backspace)) << "a repeat presses again";
    EXPECT_FALSE(m_input.GetKeyDown(platform::Key::Escape));
    EXPECT_TRUE(m_input.GetKey(platform::Key::Escape));

    // The press came from the Back key; both codes drive the same Escape, so this releases it.
    Key(SDL_KEYUP, SDLK_ESCAPE);
    NextFrame();
    EXPECT_TRUE(m_input.GetKeyUp(platform::Key::Escape));
    // Typed text lasts one frame only.
    EXPECT_EQ(m_input.inputString(), "");
}

}  // namespace
}  // namespace platform
