#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/host/ScriptSettings.h"

namespace platform {

class Node;
class Runtime;
class ScriptHost;

// What a command sees while it runs: the host, its runtime, the script's folders, and the steps
// commands are made of (frames, waits, node look-ups, failure).
class ScriptContext {
public:
    ScriptContext(ScriptHost& host, ScriptSettings settings);

    ScriptHost& host() { return m_host; }
    Runtime& runtime();
    const ScriptSettings& settings() const { return m_settings; }

    // Runs one frame; false when the run has to end (the runtime asked to quit, the window closed).
    bool Frame();
    // Runs frames until `seconds` of unscaled time have passed.
    bool Wait(double seconds);
    // Runs frames until `done` holds, checking before each frame; fails with `timeoutMessage`
    // once `timeout` seconds passed without it.
    bool WaitUntil(const std::function<bool()>& done, double timeout, std::string timeoutMessage);

    // The node at a path from a scene root, inactive ones included (an active match first).
    Node* Lookup(std::string_view path) const;
    // As Lookup, failing the line when there is no such node.
    Node* RequireNode(std::string_view path);
    // As RequireNode, failing the line too when the node is not active in the hierarchy.
    Node* RequireActive(std::string_view path);

    // `name` in the shots folder; `extension` added when the name has none.
    std::filesystem::path OutputPath(std::string_view name, std::string_view extension) const;
    // `relative` under the data folder.
    std::filesystem::path DataPath(std::string_view relative) const;

    // Ends the run as a failure of the current line. Returns false, for `return ctx.Fail(...)`.
    bool Fail(std::string message);
    // Ends the run without failure (quit). Returns false.
    bool Stop();
    bool failed() const { return !m_failure.empty(); }
    const std::string& failure() const { return m_failure; }
    bool stopped() const { return m_stopped; }

private:
    ScriptHost& m_host;
    ScriptSettings m_settings;
    std::string m_failure;
    bool m_stopped{false};
};

}  // namespace platform
