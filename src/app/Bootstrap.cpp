/*
 * Supplies the host's identity and takes a runtime to its first scene. Start settles the network
 * mode, then the assets and translation paths, and loads the scene last, so that the scene finds
 * them in place.
 */
#include "app/Bootstrap.h"

#include "data/GameConfig.h"
#include "data/Localization.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/services/Application.h"
#include "profile/CloudSettings.h"

using namespace platform;

HostOptions Bootstrap::HostDefaults() {
    HostOptions options;
    options.identifier = "com.zorvic.pawjournal";
    options.dataFolderName = "pawjournal";
    options.windowTitle = "pawjournal";
    return options;
}

bool Bootstrap::Start(Runtime& runtime) {
    // Online only when the settings name a backend; the shipped application has none.
    GameConfig::Network =
        CloudSettings::Read() ? GameConfig::NetworkType::Online : GameConfig::NetworkType::Offline;
    auto& catalogue = runtime.Service<AssetCatalogue>();
    catalogue.InstallSceneBuilder();
    Localization::Get().SetTableFolder(catalogue.roots().assets + "/lang");
    // The tables come from the assets, while the language file lives with the application's data.
    Localization::Get().SetStoreFile(Application::DataFile("language.txt"));
    // On failure the network mode and paths set above stay set.
    if (!runtime.scenes().LoadScene("Loading")) {
        Log::Error("the loading scene is missing");
        return false;
    }
    return true;
}
