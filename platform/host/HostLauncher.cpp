#include "platform/host/HostLauncher.h"

#include <malloc.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/host/CommandLine.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/HostEnvironment.h"
#include "platform/host/ScriptParser.h"
#include "platform/host/WindowHostFactory.h"

namespace platform {

int HostLauncher::Run(int argc, const char* const* argv, const HostOptions& application, const Setup& setup) {
    std::string error;
    auto options = CommandLine::Parse(argc, argv, error, application);
    if (!options) {
        std::fprintf(stderr, "app: %s\n%s", error.c_str(), CommandLine::Usage().c_str());
        return kUsage;
    }
    if (options->help) {
        std::fputs(CommandLine::Usage().c_str(), stdout);
        return kOk;
    }
    return Run(*options, setup);
}

int HostLauncher::Run(const HostOptions& options, const Setup& setup) {
    // Pixel buffers (textures, frames, screenshots) go back to the system when they are freed. By
    // default the C library raises this threshold at the first large free and from then on keeps
    // such buffers in its heap, where the peak only grows.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    std::optional<Script> script;
    if (!options.scriptPath.empty()) {
        std::string error;
        script = ScriptParser::ParseFile(options.scriptPath, error);
        if (!script) {
            Log::Error(error);
            return kFailed;
        }
    }

    Runtime runtime;
    HostEnvironment::Install(options, runtime);
    ScriptSettings settings{options.dataDir, options.shotsDir};

    // The host comes first: it fixes the screen size the first scene is laid out for.
    std::unique_ptr<ScriptHost> host;
    if (options.headless) {
        Vec2 screen = options.width > 0
                          ? Vec2{static_cast<float>(options.width), static_cast<float>(options.height)}
                          : HeadlessHost::kDefaultScreen;
        host = std::make_unique<HeadlessHost>(runtime, options.step, screen);
    } else {
        host = WindowHostFactory::Open(runtime, options.windowTitle, options.width, options.height);
        if (!host) return kFailed;
    }
    if (!setup(runtime, options)) {
        Log::Error("app: the first scene could not be built");
        return kFailed;
    }
    ScriptResult result = host->Run(script ? &*script : nullptr, settings);
    if (!result.ok) {
        Log::Error(result.message);
        return kFailed;
    }
    return kOk;
}

}  // namespace platform
