#include "platform/host/HostEnvironment.h"

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/services/Application.h"

namespace platform {

void HostEnvironment::Install(const HostOptions& options, Runtime&) {
    if (options.seed) Random::InitState(*options.seed);
    if (options.clock) Clock::Set(*options.clock, Clock::Flow::WithRuntime);
    if (!options.dataDir.empty()) Application::SetDataPath(options.dataDir);
    if (!options.language.empty())
        Application::SetSystemLanguage(Application::LanguageFromLocale(options.language));
}

ScriptSettings HostEnvironment::Settings(const HostOptions& options) {
    return {Application::persistentDataPath(), options.shotsDir};
}

}  // namespace platform
