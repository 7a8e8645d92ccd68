#include "platform/host/BuiltinScriptCommands.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <utility>

#include "platform/core/Clock.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/host/NodeGeometry.h"
#include "platform/host/NodeTreeDump.h"
#include "platform/host/ScriptContext.h"
#include "platform/host/ScriptHost.h"
#include "platform/host/ScriptLine.h"
#include "platform/host/ScriptValue.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"

namespace platform {
namespace {

using Kind = ScriptArgKind;

constexpr double kWaitForTimeout = 10.0;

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

bool Drag(ScriptContext& ctx, const ScriptLine& line) {
    constexpr double kDefaultSeconds = 0.25;
    Node* node = ctx.Lookup(line.Text(0));
    auto start = Target(ctx, line.Text(0));
    if (!start) return false;
    Vec2 delta = NodeGeometry::CanvasToScreen(
        *node, {static_cast<float>(line.Number(1)), static_cast<float>(line.Number(2))});
    double seconds = line.Number(3, kDefaultSeconds);

    Input& input = ctx.runtime().input();
    input.QueueMouseMove(*start);
    input.QueueMouseButton(true);
    if (!ctx.Frame()) return false;
    // Each move lands on the next frame: aim it where the pointer should be by then.
    const TimeState& time = ctx.runtime().time();
    double begin = time.unscaledTime;
    for (double done = 0; done < 1;) {
        double next = time.unscaledTime - begin + time.unscaledDeltaTime;
        done = seconds > 0 ? std::min(1.0, next / seconds) : 1.0;
        input.QueueMouseMove(*start + delta * static_cast<float>(done));
        if (!ctx.Frame()) return false;
    }
    input.QueueMouseButton(false);
    return ctx.Frame();
}

bool ExpectText(ScriptContext& ctx, const ScriptLine& line) {
    Node* node = ctx.RequireNode(line.Text(0));
    if (!node) return false;
    auto shown = NodeTreeDump::ShownText(*node);
    if (!shown) return ctx.Fail("'" + line.Text(0) + "' shows no text");
    if (*shown != line.Text(1)) return ctx.Fail("shows \"" + *shown + "\"");
    return true;
}

bool Type(ScriptContext& ctx, const ScriptLine& line) {
    ctx.runtime().input().QueueText(line.Text(0));
    return ctx.Frame();
}

bool PressKey(ScriptContext& ctx, const ScriptLine& line) {
    Key key = Key::Escape;
    for (auto& [name, k] : KeyNames())
        if (name == line.Text(0)) key = k;
    ctx.runtime().input().QueueKey(key, true);
    if (!ctx.Frame()) return false;
    ctx.runtime().input().QueueKey(key, false);
    return ctx.Frame();
}

bool Frames(ScriptContext& ctx, const ScriptLine& line) {
    for (long long i = 0; i < line.Count(0); ++i)
        if (!ctx.Frame()) return false;
    return true;
}

bool WaitFor(ScriptContext& ctx, const ScriptLine& line) {
    const std::string& path = line.Text(0);
    double timeout = line.Number(1, kWaitForTimeout);
    auto active = [&] {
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

bool Seed(ScriptContext&, const ScriptLine& line) {
    Random::InitState(static_cast<uint64_t>(line.Count(0)));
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
    return node != nullptr;
}

bool ExpectFile(ScriptContext& ctx, const ScriptLine& line) {
    auto path = ctx.DataPath(line.Text(0));
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return ctx.Fail("no file " + path.string());
    return true;
}

bool Quit(ScriptContext& ctx, const ScriptLine&) {
    ctx.runtime().RequestQuit();
    return ctx.Stop();
}

}  // namespace

std::vector<ScriptCommand> BuiltinScriptCommands::All() {
    using P = ScriptParam;
    const ScriptParam path = P::Required("PATH");
    return {
        {"tap", {path}, Tap},
        {"drag",
         {path, P::Required("DX", Kind::Number), P::Required("DY", Kind::Number),
          P::Optional("SECONDS", Kind::Duration)},
         Drag},
        {"type", {P::Required("TEXT", Kind::Text)}, Type},
        {"key", {P::OneOf("NAME", KeyChoices())}, PressKey},
        {"wait",
         {P::Required("SECONDS", Kind::Duration)},
         [](ScriptContext& ctx, const ScriptLine& line) { return ctx.Wait(line.Number(0)); }},
        {"frames", {P::Required("N", Kind::Count)}, Frames},
        {"waitfor", {path, P::Optional("SECONDS", Kind::Duration)}, WaitFor},
        {"clock", {P::Required("YYYY-MM-DD HH:MM[:SS]", Kind::DateTime)}, SetClock},
        {"advance", {P::Required("MINUTES", Kind::Number)}, Advance},
        {"seed", {P::Required("N", Kind::Count)}, Seed},
        {"shot", {P::Required("NAME")}, Shot},
        {"dump", {P::Required("FILE")}, Dump},
        {"expect-active", {path}, ExpectActive},
        {"expect-inactive", {path}, ExpectInactive},
        {"expect-text", {path, P::Required("TEXT", Kind::Text)}, ExpectText},
        {"expect-file", {P::Required("RELPATH")}, ExpectFile},
        {"quit", {}, Quit},
    };
}

}  // namespace platform
