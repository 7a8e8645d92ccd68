/*
 * Sets up the managers and then shows the tab bar, in that order because the panel is shown
 * through the UIManager that InitManager prepares. ReloadGame disposes of the UI before it loads
 * the "Loading" scene.
 */
#include "framework/GameManager.h"

#include "accountbook/ChargeManager.h"
#include "framework/FunctionButtonPanel.h"
#include "framework/SoundManager.h"
#include "framework/UIManager.h"
#include "platform/core/Runtime.h"
#include "platform/services/Application.h"
#include "platform/services/DebugConsole.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(GameManager);

bool GameManager::IsDebugMode() {
    // An identifier containing "ota" counts as debug even when the build is not one.
    return Application::identifier().find("ota") != std::string_view::npos || Application::isDebugBuild();
}

void GameManager::Start() {
    InitManager();
    UIManager::ShowPanel<FunctionButtonPanel>();
    if (IsDebugMode()) DebugConsole::Get().Open();
}

void GameManager::InitManager() {
    UIManager::Instance()->Init();
    ChargeManager::Instance()->Init();
    SoundManager::Instance()->Init();
}

void GameManager::ReloadGame() {
    UIManager::Instance()->Dispose();
    Runtime::Current().scenes().LoadSceneAsync("Loading", LoadSceneMode::Single);
}
