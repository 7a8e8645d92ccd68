/*
 * Plays a script through a driver made for that call, or runs bare frames; a quit requested
 * beforehand means neither starts.
 */
#include "platform/host/ScriptHost.h"

#include "platform/core/Runtime.h"
#include "platform/host/ScriptDriver.h"

namespace platform {

ScriptResult ScriptHost::Run(const Script* script, const ScriptSettings& settings) {
    if (script) return ScriptDriver(*this, settings).Run(*script);
    while (!runtime().quitRequested() && Frame()) {
    }
    return {};
}

}  // namespace platform
