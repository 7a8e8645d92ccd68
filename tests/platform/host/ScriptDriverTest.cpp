/*
 * Plays short scripts against a headless runtime and checks the outcome on the nodes, clock,
 * input, gallery and written files. Play parses the text and hands the script to HeadlessHost,
 * which steps the runtime in 1/64 second frames until the script ends, fails or quits. The runtime
 * lives as long as one test, so scene, time and frame count carry over from one Play to the next,
 * while script line numbers start again at 1. Probe components sit in the scene and record what
 * the script made the input do.
 */
#include "platform/host/ScriptDriver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/ScriptParser.h"
#include "platform/render/ImageCodec.h"
#include "platform/services/Gallery.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/ScreenRenderer.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Records what the input of each frame held.
class InputProbe : public Component {
public:
    // Grows over all frames, so text typed by several lines ends up joined in order.
    std::string text;
    std::vector<Key> keysDown;
    int frames{0};

protected:
    void Update() override {
        ++frames;
        const Input& input = Runtime::Current().input();
        text += input.inputString();
        for (Key key : {Key::Escape, Key::Return, Key::Backspace, Key::Left})
            if (input.GetKeyDown(key)) keysDown.push_back(key);
    }
};

// Shows its node's first child once `after` seconds have passed.
class DelayedShow : public Component {
public:
    double after{0.5};

protected:
    void Update() override {
        if (Runtime::Current().time().unscaledTime >= after) node()->GetChild(0)->SetActive(true);
    }
};

// A headless runtime with a temporary data folder (holding pages/p1.json) and shots folder.
class ScriptRunFixture : public ::testing::Test {
protected:
    // The 1/64 step makes frame counts easy to derive: a quarter second is 16 frames, one second
    // is 64.
    explicit ScriptRunFixture(Vec2 screen = HeadlessHost::kDefaultScreen)
        : m_host(m_runtime, 1.0 / 64.0, screen) {
        // mkdtemp writes the chosen name over the X's, so the pattern has to be a writable array
        // and not a literal.
        char pattern[] = "/tmp/host-driver-XXXXXX";
        if (mkdtemp(pattern)) m_dir = pattern;
        fs::create_directories(m_dir / "data" / "pages");
        std::ofstream(m_dir / "data" / "pages" / "p1.json") << "{}";
    }
    // A script's clock command changes the clock outside the runtime, so the system clock is put
    // back before the next test.
    ~ScriptRunFixture() override {
        Clock::UseSystem();
        fs::remove_all(m_dir);
    }

    ScriptResult Play(std::string_view text) {
        std::string error;
        auto script = ScriptParser::Parse(text, "t.script", error);
        EXPECT_TRUE(script) << error;
        if (!script) return {false, 0, error};
        return m_host.Run(&*script, {(m_dir / "data").string(), (m_dir / "shots").string()});
    }
    void ExpectFailure(const std::string& text, int line, const std::string& message) {
        ScriptResult result = Play(text);
        EXPECT_FALSE(result.ok) << text;
        EXPECT_EQ(result.line, line) << text;
        EXPECT_EQ(result.message, message);
    }

    Runtime m_runtime;
    HeadlessHost m_host;
    fs::path m_dir;
};

class HostScriptDriver : public ScriptRunFixture {
protected:
    void SetUp() override {
        Node* canvas = Node::New("Canvas");
        canvas->rectTransform().SetSizeDelta({1080, 1920});
        // With no parent, this places the canvas centre at (540, 960), so its lower-left corner
        // falls on the origin.
        canvas->rectTransform().SetAnchoredPosition({540, 960});
        Node* main = Node::New("Main", canvas);
        main->rectTransform().SetSizeDelta({400, 200});
        main->rectTransform().SetAnchoredPosition({100, 50});
        m_probe = main->AddComponent<InputProbe>();
        Node::New("Hidden", main)->SetActive(false);
        Node* later = Node::New("Later", canvas);
        later->AddComponent<DelayedShow>();
        Node::New("Popup", later)->SetActive(false);
    }

    InputProbe* m_probe{nullptr};
};

TEST_F(HostScriptDriver, TimeCommandsStepVirtualTime) {
    ASSERT_TRUE(Play("frames 3").ok);
    EXPECT_EQ(m_runtime.time().frameCount, 3);
    ASSERT_TRUE(Play("wait 1\nwait 0").ok);
    // wait 1 takes 64 frames of 1/64 second and wait 0 takes none, giving 67 frames in total with
    // the first 3.
    EXPECT_EQ(m_runtime.time().frameCount, 3 + 64);
    EXPECT_DOUBLE_EQ(m_runtime.time().unscaledTime, 67.0 / 64.0);
}

TEST_F(HostScriptDriver, WaitForReturnsOnceTheNodeIsActiveOrFailsAfterTheTimeOut) {
    // Popup appears at 0.5 seconds, so a limit of 0.25 runs out first. The second call goes on
    // from that time and has only about another quarter second to wait.
    ScriptResult early = Play("waitfor Canvas/Later/Popup 0.25");
    EXPECT_FALSE(early.ok);
    EXPECT_EQ(early.message,
              "t.script:1: waitfor Canvas/Later/Popup 0.25: 'Canvas/Later/Popup' not active after 0.25 s");
    ASSERT_TRUE(Play("waitfor Canvas/Later/Popup").ok);
    EXPECT_TRUE(m_runtime.scenes().FindNode("Canvas/Later/Popup"));
    EXPECT_NEAR(m_runtime.time().unscaledTime, 0.5, 1.0 / 64.0);
    long frames = m_runtime.time().frameCount;
    ASSERT_TRUE(Play("waitfor Canvas/Later/Popup").ok);
    EXPECT_EQ(m_runtime.time().frameCount, frames) << "an active node needs no frame";
}

TEST_F(HostScriptDriver, ExpectationsPassOrFailNamingTheLine) {
    struct Case {
        std::string line;
        std::string failure;  // empty: passes
    };
    // A hidden node and a missing node give different messages, and a missing one fails
    // expect-inactive too. A folder does not count as a file.
    const Case cases[] = {
        {"expect-active Canvas/Main", ""},
        {"expect-active Canvas", ""},
        {"expect-active Canvas/Main/Hidden", "'Canvas/Main/Hidden' is not active"},
        {"expect-active Canvas/Nope", "no node at 'Canvas/Nope'"},
        {"expect-active Nope/Main", "no node at 'Nope/Main'"},
        {"expect-inactive Canvas/Main/Hidden", ""},
        {"expect-inactive Canvas/Main", "'Canvas/Main' is active"},
        {"expect-inactive Canvas/Gone", "no node at 'Canvas/Gone'"},
        {"expect-file pages/p1.json", ""},
        {"expect-file pages", "no file "},
        {"expect-file pages/p2.json", "no file "},
        {"tap Canvas/Main/Hidden", "'Canvas/Main/Hidden' is not active"},
        {"drag Canvas/Nope 1 1", "no node at 'Canvas/Nope'"},
    };
    for (const Case& c : cases) {
        ScriptResult result = Play("frames 1\n" + c.line);
        EXPECT_EQ(result.ok, c.failure.empty()) << c.line;
        if (c.failure.empty()) continue;
        EXPECT_EQ(result.line, 2);
        std::string prefix = "t.script:2: " + c.line + ": " + c.failure;
        // Just the start is compared, because the message for a missing file goes on with more
        // than the table holds.
        EXPECT_EQ(result.message.substr(0, prefix.size()), prefix);
    }
}

TEST_F(HostScriptDriver, TypedTextAndKeysReachTheInputOnTheirOwnFrames) {
    ASSERT_TRUE(Play("type \"héllo 世界\"\nkey Escape\nkey Return\ntype !").ok);
    EXPECT_EQ(m_probe->text, "héllo 世界!");
    EXPECT_EQ(m_probe->keysDown, (std::vector<Key>{Key::Escape, Key::Return}));
    EXPECT_FALSE(m_runtime.input().GetKey(Key::Return)) << "keys are released again";
}

TEST_F(HostScriptDriver, ClockIsSetAndAdvancedAndRunsOnWithFrames) {
    ASSERT_TRUE(Play("clock 2024-12-31 23:30\nadvance 45").ok);
    EXPECT_EQ(Clock::Now(), DateTime::Make(2025, 1, 1, 0, 15));
    ASSERT_TRUE(Play("wait 2").ok);
    EXPECT_EQ(Clock::Now(), DateTime::Make(2025, 1, 1, 0, 15, 2));
    ASSERT_TRUE(Play("advance -15.5").ok);
    // advance takes minutes, with fractions and a minus sign allowed: 00:15:02 less 15 minutes 30
    // seconds is 23:59:32 on the day before.
    EXPECT_EQ(Clock::Now(), DateTime::Make(2024, 12, 31, 23, 59, 32));
}

// `seed` is registered by the application; the driver finds it among the registered commands.
TEST_F(HostScriptDriver, SeedRestartsTheRandomSourceAtItsLine) {
    ASSERT_TRUE(Play("seed 42").ok);
    // Braces evaluate their elements from left to right, so the two draws are stored in drawing
    // order.
    std::vector<uint64_t> first{Random::NextBits(), Random::NextBits()};
    ASSERT_TRUE(Play("seed 42").ok);
    EXPECT_EQ((std::vector<uint64_t>{Random::NextBits(), Random::NextBits()}), first);
    ASSERT_TRUE(Play("seed 43").ok);
    EXPECT_NE(Random::NextBits(), first[0]);
}

TEST_F(HostScriptDriver, DumpWritesTheTreeWithCanvasRects) {
    ASSERT_TRUE(Play("frames 1\ndump tree").ok);
    std::ifstream in(m_dir / "shots" / "tree.json");
    ASSERT_TRUE(in);
    auto json = nlohmann::json::parse(in);
    const auto& canvas = json["scenes"][0]["roots"][0];
    EXPECT_EQ(canvas["path"], "Canvas");
    EXPECT_EQ(canvas["rect"], nlohmann::json({0, 0, 1080, 1920}));
    const auto& main = canvas["children"][0];
    EXPECT_EQ(main["path"], "Canvas/Main");
    EXPECT_EQ(main["active"], true);
    // Main's centre (640, 1010) less half its size of 400 by 200 gives the corner (440, 910); the
    // rect lists that corner, then width and height.
    EXPECT_EQ(main["rect"], nlohmann::json({440, 910, 400, 200}));
    EXPECT_EQ(main["children"][0]["name"], "Hidden");
    EXPECT_EQ(main["children"][0]["active"], false);
}

TEST_F(HostScriptDriver, QuitEndsTheRunBeforeLaterLines) {
    // The last line names a node that does not exist and would fail the run if it were reached.
    ScriptResult result = Play("frames 2\nquit\nexpect-active Canvas/Nope");
    EXPECT_TRUE(result.ok) << result.message;
    EXPECT_TRUE(m_runtime.quitRequested());
    EXPECT_EQ(m_runtime.time().frameCount, 2);
}

TEST_F(HostScriptDriver, RuntimeQuitDuringAWaitEndsTheRunNormally) {
    class Quitter : public Component {
    protected:
        void Update() override {
            // wait 5 would take 320 frames; the request in frame 10 has to cut it short, and the
            // run still counts as a success.
            if (Runtime::Current().time().frameCount == 10) Runtime::Current().RequestQuit();
        }
    };
    Node::New("Quitter")->AddComponent<Quitter>();
    ScriptResult result = Play("wait 5\nexpect-active Canvas/Nope");
    EXPECT_TRUE(result.ok) << result.message;
    EXPECT_EQ(m_runtime.time().frameCount, 10);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// Counts drag events and where the pointer went, in screen pixels.
class DragProbe : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    int begins{0};
    int drags{0};
    int ends{0};
    Vec2 press{};
    Vec2 release{};

    void OnBeginDrag(const PointerEventData& data) override {
        ++begins;
        press = data.pressPosition;
    }
    void OnDrag(const PointerEventData&) override { ++drags; }
    void OnEndDrag(const PointerEventData& data) override {
        ++ends;
        release = data.position;
    }
};

// A half-size screen (540 × 960 pixels) showing a 1080 × 1920 canvas: a button with a label, a
// covered image, an empty spot, a drag pad and a text field.
class HostScriptPointer : public ScriptRunFixture {
protected:
    HostScriptPointer() : ScriptRunFixture({540, 960}) {}

    void SetUp() override {
        Node* canvas = Node::New("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();

        Node* button = Place("Button", canvas, {0, 400}, {400, 150});
        button->AddComponent<Image>();
        // The label lies on top of its button, so a tap aimed at it must still reach the Button on
        // the parent.
        Node* label = Place("Label", button, {}, {300, 100});
        m_label = label->AddComponent<Text>();
        m_label->SetText("Tap me");
        button->AddComponent<Button>()->onClick.Connect([this] {
            ++m_clicks;
            m_label->SetText("Tapped " + std::to_string(m_clicks));
        });

        // Siblings created later lie on top, so Cover hides the centre of Under, though Under,
        // being 300 wide against 200, still shows around it.
        Place("Under", canvas, {}, {300, 300})->AddComponent<Image>();
        Place("Cover", canvas, {}, {200, 200})->AddComponent<Image>();
        // Has no Image or other component to take the pointer, and lies clear of the other nodes.
        Place("Empty", canvas, {300, -300}, {50, 50});

        Node* pad = Place("Pad", canvas, {0, -500}, {600, 300});
        pad->AddComponent<Image>();
        m_drag = pad->AddComponent<DragProbe>();

        Node* field = Place("Field", canvas, {0, 700}, {600, 120});
        field->AddComponent<Image>();
        Text* fieldText = Place("Text", field, {}, {580, 100})->AddComponent<Text>();
        field->AddComponent<InputField>()->SetTextComponent(fieldText);
    }

    // Positions are offsets from the parent's centre in canvas units: Button at (0, 400) has its
    // centre at (540, 1360) on the canvas.
    static Node* Place(const char* name, Node* parent, Vec2 position, Vec2 size) {
        Node* node = Node::New(name, parent);
        node->rectTransform().SetAnchoredPosition(position);
        node->rectTransform().SetSizeDelta(size);
        return node;
    }

    Text* m_label{nullptr};
    int m_clicks{0};
    DragProbe* m_drag{nullptr};
};

TEST_F(HostScriptPointer, TapClicksThroughTheEventSystemAndTextIsChecked) {
    // A tap is finished, click handler included, before the next line runs, so the label can be
    // checked right away.
    ScriptResult result = Play(
        "frames 1\n"
        "expect-text Canvas/Button/Label \"Tap me\"\n"
        "tap Canvas/Button\n"
        "expect-text Canvas/Button/Label \"Tapped 1\"\n"
        "tap Canvas/Button/Label\n");
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(m_clicks, 2);
    ExpectFailure("expect-text Canvas/Button/Label \"Tapped 3\"", 1,
                  "t.script:1: expect-text Canvas/Button/Label \"Tapped 3\": shows \"Tapped 2\"");
    // The button's own node is asked; the text of its child label does not count.
    ExpectFailure("expect-text Canvas/Button x", 1,
                  "t.script:1: expect-text Canvas/Button x: 'Canvas/Button' shows no text");
}

TEST_F(HostScriptPointer, TapFailsWhereThePointerWouldNotReachTheNode) {
    ExpectFailure("frames 1\ntap Canvas/Under", 2,
                  "t.script:2: tap Canvas/Under: 'Canvas/Under' is covered by 'Canvas/Cover'");
    ExpectFailure("tap Canvas/Empty", 1,
                  "t.script:1: tap Canvas/Empty: nothing at the centre of 'Canvas/Empty' takes the pointer");
    EXPECT_TRUE(Play("tap Canvas/Cover").ok);
    EXPECT_EQ(m_clicks, 0);
}

TEST_F(HostScriptPointer, DragMovesByCanvasUnitsOverItsDuration) {
    long before = m_runtime.time().frameCount;
    // 200 and -100 canvas units are 100 and -50 pixels, so the pointer goes from (270, 230) to
    // (370, 180).
    ASSERT_TRUE(Play("drag Canvas/Pad 200 -100 0.25").ok);
    EXPECT_EQ(m_drag->begins, 1);
    EXPECT_EQ(m_drag->ends, 1);
    // Canvas units are two pixels each here; the pad's centre is at (270, 230) pixels.
    EXPECT_EQ(m_drag->press, (Vec2{270, 230}));
    EXPECT_EQ(m_drag->release, (Vec2{370, 180}));
    long frames = m_runtime.time().frameCount - before;
    // 0.25 seconds is 16 frames of moves, with one more for the press and one for the release; the
    // upper bound leaves room for one extra.
    EXPECT_GE(frames, 16 + 2) << "press, a quarter second of moves, release";
    EXPECT_LE(frames, 17 + 2);
    EXPECT_GE(m_drag->drags, 15);
}

// What the pointers held on each frame that had any.
class PointerProbe : public Component {
public:
    std::vector<std::vector<Touch>> touchFrames;
    std::vector<Vec2> mouseHeld;
    int mouseDowns{0};
    int mouseUps{0};

protected:
    void Update() override {
        const Input& input = Runtime::Current().input();
        // touchFrames only grows on frames with touches, so its first entry is the start of a
        // gesture however many idle frames came before.
        if (input.touchCount() > 0) touchFrames.push_back(input.touches());
        if (input.GetMouseButton()) mouseHeld.push_back(input.mousePosition());
        mouseDowns += input.GetMouseButtonDown();
        mouseUps += input.GetMouseButtonUp();
    }
};

TEST_F(HostScriptPointer, PinchAndTwistMoveTwoFingersAboutTheCentreAndLiftThem) {
    auto* probe = Node::New("Probe")->AddComponent<PointerProbe>();
    auto distance = [](const std::vector<Touch>& t) { return Vec2::Distance(t[0].position, t[1].position); };
    // The pad's centre is at (270, 230) pixels; each finger starts 150 units (75 pixels) out.
    ASSERT_TRUE(Play("pinch Canvas/Pad 2 0.25").ok);
    ASSERT_GE(probe->touchFrames.size(), 3u);
    const auto& first = probe->touchFrames.front();
    const auto& last = probe->touchFrames.back();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].phase, TouchPhase::Began);
    EXPECT_EQ(first[0].position, (Vec2{345, 230}));
    EXPECT_EQ(first[1].position, (Vec2{195, 230}));
    EXPECT_EQ(last[0].phase, TouchPhase::Ended);
    // The fingers start 150 pixels apart, and the factor 2 must bring them to 300.
    EXPECT_NEAR(distance(last), 300, 1e-3);
    EXPECT_EQ(probe->touchFrames[1][0].phase, TouchPhase::Moved);
    EXPECT_GT(distance(probe->touchFrames[2]), distance(probe->touchFrames[1]));

    // Clearing ends the use of first and last, which refer into this vector.
    probe->touchFrames.clear();
    ASSERT_TRUE(Play("twist Canvas/Pad 90 0.25").ok);
    // A turn keeps the fingers 150 pixels apart; after 90 degrees the first has gone from 75 right
    // of the centre to 75 above it, (270, 305).
    for (const auto& frame : probe->touchFrames) EXPECT_NEAR(distance(frame), 150, 1e-3);
    EXPECT_NEAR(probe->touchFrames.back()[0].position.x, 270, 1e-3);
    EXPECT_NEAR(probe->touchFrames.back()[0].position.y, 305, 1e-3) << "a positive turn is counter-clockwise";
    EXPECT_EQ(m_runtime.input().touchCount(), 0) << "the fingers are gone when the line ends";
}

TEST_F(HostScriptPointer, StrokePressesAlongCanvasPointsFromTheCentre) {
    auto* probe = Node::New("Probe")->AddComponent<PointerProbe>();
    ASSERT_TRUE(Play("stroke Canvas/Pad 0,0 100,0 100,-50").ok);
    // Each point is held for one frame, and halving the offsets gives the pixels: 100,-50 lands at
    // (270 + 50, 230 - 25) = (320, 205).
    EXPECT_EQ(probe->mouseHeld, (std::vector<Vec2>{{270, 230}, {320, 230}, {320, 205}}));
    EXPECT_EQ(probe->mouseDowns, 1);
    EXPECT_EQ(probe->mouseUps, 1);
    // Malformed points are refused while parsing, before anything runs, so Parse is called
    // directly.
    std::string error;
    EXPECT_FALSE(ScriptParser::Parse("stroke Canvas/Pad 0,0 1;2", "t.script", error));
    EXPECT_NE(error.find("'1;2' is not a point X,Y (stroke PATH X,Y ...)"), std::string::npos) << error;
}

TEST_F(HostScriptPointer, PickAnswersTheNextGalleryPickFromThePicturesFolder) {
    Gallery& gallery = m_runtime.Service<Gallery>();
    gallery.SetFolder((m_dir / "data" / "pages").string());
    // pick queues answers ahead of time, and each later PickImage takes the next one in script
    // order. A name is looked up in the gallery's folder, where p1.json serves although it holds
    // no image.
    ASSERT_TRUE(Play("pick p1.json\npick cancel").ok);
    std::vector<std::string> answers;
    for (int i = 0; i < 2; ++i) {
        gallery.PickImage([&](const std::string& path) { answers.push_back(path); });
        m_runtime.Tick(1.0 / 64);
    }
    EXPECT_EQ(answers, (std::vector<std::string>{(m_dir / "data" / "pages" / "p1.json").string(), ""}));
    ExpectFailure(
        "pick nothing.png", 1,
        "t.script:1: pick nothing.png: no picture " + (m_dir / "data" / "pages" / "nothing.png").string());
}

TEST_F(HostScriptPointer, TypedTextAndKeysEditTheFocusedField) {
    // Backspace removes 好, Left steps back over 你, and the ! goes in at the caret: hi 你好 becomes
    // hi 你, then hi !你.
    ASSERT_TRUE(Play("tap Canvas/Field\ntype \"hi 你好\"\nkey Backspace\nkey Left\ntype !").ok);
    ASSERT_TRUE(Play("expect-text Canvas/Field \"hi !你\"").ok);
}

TEST_F(HostScriptPointer, HeadlessDrawsOnlyForScreenshots) {
    ScreenRenderer& screen = m_runtime.Service<ScreenRenderer>();
    ASSERT_TRUE(Play("frames 5\ntap Canvas/Button").ok);
    EXPECT_EQ(screen.drawCount(), 0);
    ASSERT_TRUE(Play("shot first\nframes 3\nshot again.png").ok);
    EXPECT_EQ(screen.drawCount(), 1) << "nothing changed between the shots";
    auto first = ImageCodec::LoadFile((m_dir / "shots" / "first.png").string());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width(), 540);
    EXPECT_EQ(first->height(), 960);
    EXPECT_TRUE(fs::is_regular_file(m_dir / "shots" / "again.png"));

    // A plain file stands where the shot needs a folder, so the write has to fail. The path is
    // absolute and is used as given, not placed under shots.
    std::ofstream(m_dir / "blocker") << "a file where a folder should be";
    std::string bad = (m_dir / "blocker" / "x").string();
    ExpectFailure("shot " + bad, 1, "t.script:1: shot " + bad + ": could not write " + bad + ".png");
}

TEST_F(HostScriptPointer, DumpCarriesTheShownText) {
    ASSERT_TRUE(Play("tap Canvas/Button\ndump ui.json").ok);
    std::ifstream in(m_dir / "shots" / "ui.json");
    auto json = nlohmann::json::parse(in);
    const auto& button = json["scenes"][0]["roots"][0]["children"][0];
    EXPECT_EQ(button["path"], "Canvas/Button");
    // Rects stay in canvas units on the half-size screen: centre (540, 1360) less half of 400 by
    // 150 gives (340, 1285).
    EXPECT_EQ(button["rect"], nlohmann::json({340, 1285, 400, 150}));
    EXPECT_FALSE(button.contains("text"));
    EXPECT_EQ(button["children"][0]["text"], "Tapped 1");
}

}  // namespace
}  // namespace platform
