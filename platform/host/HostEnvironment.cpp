/*
 * Hands the run's options to the runtime's services and to static settings; a seed, clock, folder
 * or language that was not given leaves the existing value alone.
 */
#include "platform/host/HostEnvironment.h"

#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/services/Application.h"
#include "platform/services/Gallery.h"

namespace platform {

void HostEnvironment::Install(const HostOptions& options, Runtime& runtime) {
    // Scenes come from the shipped assets; the catalogue reads its index when first asked.
    runtime.Service<AssetCatalogue>().InstallSceneBuilder();
    Application::SetIdentity(options.identifier, options.dataFolderName);
    // The test is on the optional and not on its value, so a seed of 0 counts as given.
    if (options.seed) Random::InitState(*options.seed);
    if (options.clock) Clock::Set(*options.clock, Clock::Flow::WithRuntime);
    if (!options.dataDir.empty()) Application::SetDataPath(options.dataDir);
    Application::SetDeviceModel(options.deviceModel);
    if (!options.galleryDir.empty()) runtime.Service<Gallery>().SetFolder(options.galleryDir);
    if (!options.language.empty())
        Application::SetSystemLanguage(Application::LanguageFromLocale(options.language));
}

ScriptSettings HostEnvironment::Settings(const HostOptions& options) {
    // Asks Application for the data folder instead of taking options.dataDir, which may be empty.
    return {Application::persistentDataPath(), options.shotsDir};
}

}  // namespace platform
