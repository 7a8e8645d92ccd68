/*
 * Carries out the script commands and binds each name and parameter list to its handler in one
 * table. Pointer commands resolve a node to a screen point, queue input on the runtime and call
 * ctx.Frame() between press, movement and release, so that these fall on separate frames. Handlers
 * return false as soon as a frame or check fails. File checks flush pending saves first, so that
 * they judge what is on disk.
 */
#include "platform/host/BuiltinScriptCommands.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <utility>

#include "platform/core/Clock.h"
#include "platform/core/Node.h"
#include "platform/core/Runtime.h"
#include "platform/host/NodeGeometry.h"
#include "platform/host/NodeTreeDump.h"
#include "platform/host/ScriptContext.h"
#include "platform/host/ScriptHost.h"
#include "platform/host/ScriptLine.h"
#include "platform/host/ScriptValue.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/Gallery.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"

namespace platform {
namespace {

using Kind = ScriptArgKind;

// Seconds that waitfor allows when the script names no timeout.
constexpr double kWaitForTimeout = 10.0;

// Both the choices offered for the key command and the lookup in PressKey come from this table, so
// a key added here works in both.
const std::vector<std::pair<std::string, Key>>& KeyNames() {
    static const std::vector<std::pair<std::string, Key>> names = {
        {"Escape", Key::Escape}, {"Return", Key::Return}, {"Backspace", Key::Backspace},
        {"Delete", Key::Delete}, {"Left", Key::Left},     {"Right", Key::Right},
        {"Up", Key::Up},         {"Down", Key::Down},     {"Tab", Key::Tab},
        {"Home", Key::Home},     {"End", Key::End},       {"Space", Key::Space},
    };
    return names;
}

std::vector<std::string> KeyChoices() {
    std::vector<std::string> choices;
    for (auto& [name, key] : KeyNames()) choices.push_back(name);
    return choices;
}

// The point a pointer command aims at; null when the node is missing, inactive or covered.
std::optional<Vec2> Target(ScriptContext& ctx, const std::string& path) {
    // The top raycast hit must be the node itself or something below it. A button whose label
    // takes the hit therefore passes, while a panel lying over the button makes the command fail
    // and is named in the message. Canvases are updated first so that the centre is measured on
    // the current layout.
    Node* node = ctx.RequireActive(path);
    if (!node) return std::nullopt;
    Canvas::ForceUpdateCanvases();
    Vec2 centre = NodeGeometry::ScreenCentre(*node);
    auto hits = ctx.runtime().Service<EventSystem>().RaycastAll(centre);
    Node* top = hits.empty() ? nullptr : hits.front().node.get();
    if (!top) {
        ctx.Fail("nothing at the centre of '" + path + "' takes the pointer");
        return std::nullopt;
    }
    if (top != node && !top->IsChildOf(node)) {
        ctx.Fail("'" + path + "' is covered by '" + top->Path() + "'");
        return std::nullopt;
    }
    return centre;
}

// Press and release are queued on either side of a frame, so the button is seen held for one frame
// before it goes up.
bool Tap(ScriptContext& ctx, const ScriptLine& line) {
    auto point = Target(ctx, line.Text(0));
    if (!point) return false;
    Input& input = ctx.runtime().input();
    input.QueueMouseMove(*point);
    input.QueueMouseButton(true);
    if (!ctx.Frame()) return false;
    input.QueueMouseButton(false);
    return ctx.Frame();
}

// Frames until `seconds` have passed, queueing `step(done)` before each, done rising to 1. Each
// step lands on the next frame: it is aimed where the pointer should be by then.
bool Over(ScriptContext& ctx, double seconds, const std::function<void(double done)>& step) {
    // Held by reference because the loop relies on the times moving on with each frame. With 0.25
    // seconds and steady frames of 0.1, done runs 0.4, 0.8, 1.0, so three frames pass. The cap
    // makes the last step land exactly on the end, and a duration of 0 gives a single step at 1.
    const TimeState& time = ctx.runtime().time();
    double begin = time.unscaledTime;
    for (double done = 0; done < 1;) {
        double next = time.unscaledTime - begin + time.unscaledDeltaTime;
        done = seconds > 0 ? std::min(1.0, next / seconds) : 1.0;
        step(done);
        if (!ctx.Frame()) return false;
    }
    return true;
}

bool Drag(ScriptContext& ctx, const ScriptLine& line) {
    constexpr double kDefaultSeconds = 0.25;
    // Looked up separately because Target returns only a point. The node is not used until Target
    // has succeeded for the same path, which rules out a missing one.
    Node* node = ctx.Lookup(line.Text(0));
    auto start = Target(ctx, line.Text(0));
    if (!start) return false;
    // DX and DY are canvas units, while the pointer moves in screen units, so the offset is
    // converted once, before the drag can move the node.
    Vec2 delta = NodeGeometry::CanvasToScreen(
        *node, {static_cast<float>(line.Number(1)), static_cast<float>(line.Number(2))});
    double seconds = line.Number(3, kDefaultSeconds);

    Input& input = ctx.runtime().input();
    // The press gets a frame of its own at the start point, so the drag begins there and not at
    // the first moved position.
    input.QueueMouseMove(*start);
    input.QueueMouseButton(true);
    if (!ctx.Frame()) return false;
    if (!Over(ctx, seconds,
              [&](double done) { input.QueueMouseMove(*start + delta * static_cast<float>(done)); }))
        return false;
    // Over has already queued the end point and run its frame, so the release happens there.
    input.QueueMouseButton(false);
    return ctx.Frame();
}

// How far each of two fingers starts from the node's centre, in canvas units.
constexpr float kFingerReach = 150;
constexpr double kGestureSeconds = 0.5;

// Two fingers, the second mirroring the first about `centre`: `offset(t)` is the first finger's
// screen offset from the centre at t in 0..1. They touch down, move for `seconds`, and lift.
bool TwoFingers(ScriptContext& ctx, Vec2 centre, const std::function<Vec2(double)>& offset, double seconds) {
    // Each queued touch carries its movement since the previous one, which is why the last
    // positions are kept here. They start at offset(0), so the Began touches report no movement.
    // The Ended touches repeat the last positions for the same reason.
    Input& input = ctx.runtime().input();
    Vec2 last[2]{centre + offset(0), centre - offset(0)};
    auto queue = [&](Vec2 first, TouchPhase phase) {
        // The second finger is the first one reflected through the centre: with the centre at
        // (400, 300) and the first finger at (550, 300), it is at (250, 300).
        Vec2 now[2]{first, centre - (first - centre)};
        std::vector<Touch> touches;
        for (int i = 0; i < 2; ++i) touches.push_back({i, now[i], now[i] - last[i], phase});
        last[0] = now[0];
        last[1] = now[1];
        input.QueueTouches(std::move(touches));
    };
    queue(last[0], TouchPhase::Began);
    if (!ctx.Frame()) return false;
    if (!Over(ctx, seconds, [&](double done) { queue(centre + offset(done), TouchPhase::Moved); }))
        return false;
    queue(last[0], TouchPhase::Ended);
    if (!ctx.Frame()) return false;
    // The lifted fingers are gone on the frame after.
    return ctx.Frame();
}

bool Pinch(ScriptContext& ctx, const ScriptLine& line) {
    Node* node = ctx.Lookup(line.Text(0));
    auto centre = Target(ctx, line.Text(0));
    if (!centre) return false;
    double scale = line.Number(1);
    // At 0 both fingers would end on the centre, and below 0 they would pass through it and change
    // sides.
    if (scale <= 0) return ctx.Fail("the scale must be above 0");
    Vec2 reach = NodeGeometry::CanvasToScreen(*node, {kFingerReach, 0});
    // The finger distance grows linearly from 1 to the scale. For scale 2 the reach goes from 150
    // canvas units through 225 halfway to 300; for 0.5 it shrinks to 75.
    auto offset = [&](double t) { return reach * static_cast<float>(1 + (scale - 1) * t); };
    return TwoFingers(ctx, *centre, offset, line.Number(2, kGestureSeconds));
}

bool Twist(ScriptContext& ctx, const ScriptLine& line) {
    Node* node = ctx.Lookup(line.Text(0));
    auto centre = Target(ctx, line.Text(0));
    if (!centre) return false;
    double degrees = line.Number(1);
    Vec2 reach = NodeGeometry::CanvasToScreen(*node, {kFingerReach, 0});
    auto offset = [&](double t) {
        // Counter-clockwise for positive degrees, as y points up.
        double a = degrees * t * 3.14159265358979323846 / 180.0;
        // Rotates the starting reach about the centre, keeping its length. For 90 degrees and a
        // reach of (150, 0), the finger is near (106, 106) halfway and at (0, 150) at the end.
        float c = static_cast<float>(std::cos(a)), s = static_cast<float>(std::sin(a));
        return Vec2{reach.x * c - reach.y * s, reach.x * s + reach.y * c};
    };
    return TwoFingers(ctx, *centre, offset, line.Number(2, kGestureSeconds));
}

// Draws through points given in canvas units from the node's centre, one frame for each. Unlike
// tap and drag it makes no raycast, so the node has to be active but may be covered.
bool Stroke(ScriptContext& ctx, const ScriptLine& line) {
    Node* node = ctx.RequireActive(line.Text(0));
    if (!node) return false;
    Canvas::ForceUpdateCanvases();
    Vec2 centre = NodeGeometry::ScreenCentre(*node);
    Input& input = ctx.runtime().input();
    for (size_t i = 1; i < line.args.size(); ++i) {
        input.QueueMouseMove(centre + NodeGeometry::CanvasToScreen(*node, line.Point(i)));
        // Argument 0 is the path, so index 1 is the first point. The button goes down only after
        // the move there has been queued, which keeps the stroke from starting at the pointer's
        // old place.
        if (i == 1) input.QueueMouseButton(true);
        if (!ctx.Frame()) return false;
    }
    input.QueueMouseButton(false);
    return ctx.Frame();
}

// Prepares the answer for the next pick, so the script must run this before the step that opens
// the gallery. An empty path stands for a cancelled pick.
bool Pick(ScriptContext& ctx, const ScriptLine& line) {
    Gallery& gallery = ctx.runtime().Service<Gallery>();
    if (line.Text(0) == "cancel") {
        gallery.AnswerNext("");
        return true;
    }
    std::filesystem::path file(line.Text(0));
    if (file.is_relative()) file = std::filesystem::path(gallery.folder()) / file;
    // The error_code overload reports an unreadable path as not being a file, so the command fails
    // with a message and no exception is thrown.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return ctx.Fail("no picture " + file.string());
    gallery.AnswerNext(file.string());
    return true;
}

bool ExpectText(ScriptContext& ctx, const ScriptLine& line) {
    Node* node = ctx.RequireNode(line.Text(0));
    if (!node) return false;
    auto shown = NodeTreeDump::ShownText(*node);
    // A node that shows no text at all fails differently from one showing an empty string, which
    // can match an empty expected text. The comparison is exact, including case and spaces.
    if (!shown) return ctx.Fail("'" + line.Text(0) + "' shows no text");
    if (*shown != line.Text(1)) return ctx.Fail("shows \"" + *shown + "\"");
    return true;
}

bool Type(ScriptContext& ctx, const ScriptLine& line) {
    ctx.runtime().input().QueueText(line.Text(0));
    return ctx.Frame();
}

bool PressKey(ScriptContext& ctx, const ScriptLine& line) {
    // The key's parameter is limited to names from KeyNames, so the loop is expected to replace
    // this starting value.
    Key key = Key::Escape;
    for (auto& [name, k] : KeyNames())
        if (name == line.Text(0)) key = k;
    ctx.runtime().input().QueueKey(key, true);
    if (!ctx.Frame()) return false;
    ctx.runtime().input().QueueKey(key, false);
    return ctx.Frame();
}

bool Frames(ScriptContext& ctx, const ScriptLine& line) {
    // A count of 0 runs no frame and succeeds.
    for (long long i = 0; i < line.Count(0); ++i)
        if (!ctx.Frame()) return false;
    return true;
}

bool WaitFor(ScriptContext& ctx, const ScriptLine& line) {
    const std::string& path = line.Text(0);
    double timeout = line.Number(1, kWaitForTimeout);
    auto active = [&] {
        // The path is looked up afresh on each check, so a node created or replaced during the
        // wait is found and no pointer is kept across frames.
        Node* node = ctx.Lookup(path);
        return node && node->activeInHierarchy();
    };
    return ctx.WaitUntil(active, timeout,
                         "'" + path + "' not active after " + ScriptValue::Format(timeout) + " s");
}

bool SetClock(ScriptContext&, const ScriptLine& line) {
    Clock::Set(line.Time(0), Clock::Flow::WithRuntime);
    return true;
}

bool Advance(ScriptContext&, const ScriptLine& line) {
    // Advancing the system clock starts a set one that keeps running with the frames.
    if (!Clock::IsSet()) Clock::Set(Clock::Now(), Clock::Flow::WithRuntime);
    Clock::AdvanceMinutes(line.Number(0));
    return true;
}

bool Shot(ScriptContext& ctx, const ScriptLine& line) {
    auto path = ctx.OutputPath(line.Text(0), ".png");
    // A failure to create the folder is not reported here; it shows when the screenshot cannot be
    // written.
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (!ctx.host().SaveScreenshot(path.string())) return ctx.Fail("could not write " + path.string());
    return true;
}

bool Dump(ScriptContext& ctx, const ScriptLine& line) {
    auto path = ctx.OutputPath(line.Text(0), ".json");
    if (!NodeTreeDump::Write(ctx.runtime().scenes(), path.string()))
        return ctx.Fail("could not write " + path.string());
    return true;
}

bool ExpectActive(ScriptContext& ctx, const ScriptLine& line) {
    return ctx.RequireActive(line.Text(0)) != nullptr;
}

bool ExpectInactive(ScriptContext& ctx, const ScriptLine& line) {
    Node* node = ctx.RequireNode(line.Text(0));
    if (node && node->activeInHierarchy()) return ctx.Fail("'" + line.Text(0) + "' is active");
    // A missing node fails too: being absent does not count as inactive.
    return node != nullptr;
}

bool ExpectFile(ScriptContext& ctx, const ScriptLine& line) {
    auto path = ctx.DataPath(line.Text(0));
    // What the run saved, as the disk will hold it.
    AtomicFile::Flush();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return ctx.Fail("no file " + path.string());
    return true;
}

bool ExpectNoFile(ScriptContext& ctx, const ScriptLine& line) {
    auto path = ctx.DataPath(line.Text(0));
    AtomicFile::Flush();
    std::error_code ec;
    // symlink_status does not follow links, so a link to nothing still counts as present, and so
    // does a directory. ExpectFile, in contrast, follows links and accepts only regular files.
    if (std::filesystem::exists(std::filesystem::symlink_status(path, ec)))
        return ctx.Fail("there is " + path.string());
    return true;
}

// Only what lies inside the data folder: no absolute path, no "..".
bool Remove(ScriptContext& ctx, const ScriptLine& line) {
    std::filesystem::path relative(line.Text(0));
    bool inside = !relative.empty() && relative.is_relative();
    // Any ".." part is refused, even in "a/../b", which would stay inside the folder.
    for (const auto& part : relative) inside = inside && part != "..";
    if (!inside) return ctx.Fail("'" + line.Text(0) + "' is not a path inside the data folder");
    // A save on its way would bring it back.
    AtomicFile::Flush();
    std::error_code ec;
    std::filesystem::remove_all(ctx.DataPath(line.Text(0)), ec);
    // Removing something that does not exist sets no error, so the command succeeds then. A
    // directory goes with its contents.
    if (ec) return ctx.Fail("could not remove " + ctx.DataPath(line.Text(0)).string() + ": " + ec.message());
    return true;
}

bool Quit(ScriptContext& ctx, const ScriptLine&) {
    ctx.runtime().RequestQuit();
    return ctx.Stop();
}

}  // namespace

std::vector<ScriptCommand> BuiltinScriptCommands::All() {
    using P = ScriptParam;
    // Handlers read arguments by position, so the order of the parameters below must match the
    // indices they use: drag reads DX as 1, DY as 2 and SECONDS as 3. An optional parameter needs
    // a default in its handler.
    const ScriptParam path = P::Required("PATH");
    return {
        {"tap", {path}, Tap},
        {"drag",
         {path, P::Required("DX", Kind::Number), P::Required("DY", Kind::Number),
          P::Optional("SECONDS", Kind::Duration)},
         Drag},
        {"pinch", {path, P::Required("SCALE", Kind::Number), P::Optional("SECONDS", Kind::Duration)}, Pinch},
        {"twist",
         {path, P::Required("DEGREES", Kind::Number), P::Optional("SECONDS", Kind::Duration)},
         Twist},
        {"stroke", {path, P::Repeated("X,Y", Kind::Point)}, Stroke},
        {"pick", {P::Required("FILE|cancel")}, Pick},
        {"type", {P::Required("TEXT", Kind::Text)}, Type},
        {"key", {P::OneOf("NAME", KeyChoices())}, PressKey},
        {"wait",
         {P::Required("SECONDS", Kind::Duration)},
         [](ScriptContext& ctx, const ScriptLine& line) { return ctx.Wait(line.Number(0)); }},
        {"frames", {P::Required("N", Kind::Count)}, Frames},
        {"waitfor", {path, P::Optional("SECONDS", Kind::Duration)}, WaitFor},
        {"clock", {P::Required("YYYY-MM-DD HH:MM[:SS]", Kind::DateTime)}, SetClock},
        {"advance", {P::Required("MINUTES", Kind::Number)}, Advance},
        {"shot", {P::Required("NAME")}, Shot},
        {"dump", {P::Required("FILE")}, Dump},
        {"expect-active", {path}, ExpectActive},
        {"expect-inactive", {path}, ExpectInactive},
        {"expect-text", {path, P::Required("TEXT", Kind::Text)}, ExpectText},
        {"expect-file", {P::Required("RELPATH")}, ExpectFile},
        {"expect-no-file", {P::Required("RELPATH")}, ExpectNoFile},
        {"remove", {P::Required("RELPATH")}, Remove},
        {"quit", {}, Quit},
    };
}

}  // namespace platform
