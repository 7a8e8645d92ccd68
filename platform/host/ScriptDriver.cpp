/*
 * Runs the lines in order on one shared context and turns the first failure into a result that
 * names its file and line.
 */
#include "platform/host/ScriptDriver.h"

#include "platform/core/Runtime.h"
#include "platform/host/ScriptCommands.h"
#include "platform/host/ScriptContext.h"
#include "platform/host/ScriptHost.h"

namespace platform {

ScriptDriver::ScriptDriver(ScriptHost& host, ScriptSettings settings)
    : m_host(host), m_settings(std::move(settings)) {}

ScriptResult ScriptDriver::Run(const Script& script) {
    ScriptContext context(m_host, m_settings);
    for (const ScriptLine& line : script.lines) {
        // Catches a quit requested before the first line or by a command that still returned true.
        if (m_host.runtime().quitRequested()) break;
        const ScriptCommand* command = ScriptCommands::Find(line.command);
        if (!command) context.Fail("unknown command '" + line.command + "'");
        if (command && command->run(context, line)) continue;
        // False without a failure is a stop, which ends with the default, successful result.
        if (!context.failed()) break;
        return {
            false, line.number,
            line.file + ":" + std::to_string(line.number) + ": " + line.source + ": " + context.failure()};
    }
    return {};
}

}  // namespace platform
