/*
 * Provides the steps commands are made of on top of the host's frames, and remembers how the run
 * ended. Waits run frames and measure the runtime's unscaled time. Failing and stopping both
 * return false, so a command can pass the result straight on; the driver tells them apart by
 * failed().
 */
#include "platform/host/ScriptContext.h"

#include "platform/core/Node.h"
#include "platform/core/Runtime.h"
#include "platform/host/ScriptHost.h"

namespace platform {
namespace {

std::string Quoted(std::string_view path) {
    std::string quoted(1, '\'');
    quoted.append(path).push_back('\'');
    return quoted;
}

// Half a microsecond: sums of frame steps land a hair short of round waits.
constexpr double kTimeSlack = 5e-7;

}  // namespace

ScriptContext::ScriptContext(ScriptHost& host, ScriptSettings settings)
    : m_host(host), m_settings(std::move(settings)) {}

Runtime& ScriptContext::runtime() {
    return m_host.runtime();
}

bool ScriptContext::Frame() {
    // A quit requested during the frame just run counts too, so a wait does not go on to another
    // frame.
    if (!m_host.Frame() || runtime().quitRequested()) return Stop();
    return true;
}

bool ScriptContext::Wait(double seconds) {
    double start = runtime().time().unscaledTime;
    // With a step of 0.1, ten frames can add up to 0.9999999999999999; the slack ends a wait of 1
    // there and not after an eleventh frame. A wait of 0 runs none.
    while (runtime().time().unscaledTime - start + kTimeSlack < seconds)
        if (!Frame()) return false;
    return true;
}

bool ScriptContext::WaitUntil(const std::function<bool()>& done, double timeout, std::string timeoutMessage) {
    double start = runtime().time().unscaledTime;
    // The condition is asked before the timeout, so one met by the last frame still succeeds, and
    // a timeout of 0 tests once without running a frame.
    while (!done()) {
        if (runtime().time().unscaledTime - start + kTimeSlack >= timeout)
            return Fail(std::move(timeoutMessage));
        if (!Frame()) return false;
    }
    return true;
}

Node* ScriptContext::Lookup(std::string_view path) const {
    // 'Canvas/Main/Button' gives the root name 'Canvas' and the rest 'Main/Button'; without a
    // slash the root itself is the match.
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (first.empty()) return nullptr;

    Node* inactive = nullptr;
    // Roots may share a name, so the search goes on past one that lacks the rest of the path or
    // whose match is inactive. The first inactive match is kept across all scenes as the fallback.
    auto search = [&](const Scene& scene) -> Node* {
        for (auto& root : scene.roots()) {
            if (root->name() != first || root->IsDestroyed()) continue;
            Node* found = rest.empty() ? root.get() : root->Find(rest);
            if (!found || found->IsDestroyed()) continue;
            if (found->activeInHierarchy()) return found;
            if (!inactive) inactive = found;
        }
        return nullptr;
    };
    SceneManager& scenes = m_host.runtime().scenes();
    for (auto& scene : scenes.loadedScenes())
        if (Node* n = search(*scene)) return n;
    if (Node* n = search(scenes.persistentScene())) return n;
    return inactive;
}

Node* ScriptContext::RequireNode(std::string_view path) {
    Node* node = Lookup(path);
    if (!node) Fail("no node at " + Quoted(path));
    return node;
}

Node* ScriptContext::RequireActive(std::string_view path) {
    Node* node = RequireNode(path);
    if (node && !node->activeInHierarchy()) {
        Fail(Quoted(path) + " is not active");
        return nullptr;
    }
    return node;
}

std::filesystem::path ScriptContext::OutputPath(std::string_view name, std::string_view extension) const {
    std::filesystem::path path = m_settings.shotsDir.empty()
                                     ? std::filesystem::path(name)
                                     : std::filesystem::path(m_settings.shotsDir) / name;
    // Whatever follows the last dot is an extension: 'step1.5' already has one and gets nothing
    // added.
    if (!path.has_extension()) path += extension;
    return path;
}

std::filesystem::path ScriptContext::DataPath(std::string_view relative) const {
    return std::filesystem::path(m_settings.dataDir) / relative;
}

bool ScriptContext::Fail(std::string message) {
    // The first failure is kept, so a later one cannot hide the cause. The text must not be empty,
    // because failed() tests for that.
    if (m_failure.empty()) m_failure = message.empty() ? "failed" : std::move(message);
    return false;
}

bool ScriptContext::Stop() {
    m_stopped = true;
    return false;
}

}  // namespace platform
