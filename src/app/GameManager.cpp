#include "app/GameManager.h"

#include "accountbook/ChargeManager.h"
#include "app/DebugOptions.h"
#include "app/FunctionButtonPanel.h"
#include "data/GameConfig.h"
#include "economy/LotteryManager.h"
#include "framework/SoundManager.h"
#include "framework/UIManager.h"
#include "platform/core/Runtime.h"
#include "platform/services/DebugConsole.h"
#include "profile/ShareManager.h"
#include "yard/YardManager.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(GameManager);

bool GameManager::IsDebugMode() {
    return GameConfig::IsDebugMode();
}

void GameManager::Start() {
    InitManager();
    UIManager::ShowPanel<FunctionButtonPanel>();
    if (DebugOptions::Register(DebugConsole::Get())) DebugConsole::Get().Open();
}

void GameManager::InitManager() {
    UIManager::Instance()->Init();
    YardManager::Instance()->Init();
    ChargeManager::Instance()->Init();
    LotteryManager::Instance()->Init();
    ShareManager::Instance()->Init();
    SoundManager::Instance()->Init();
}

void GameManager::ReloadGame() {
    UIManager::Instance()->Dispose();
    YardManager::Instance()->Clean();
    Runtime::Current().scenes().LoadSceneAsync("Loading", LoadSceneMode::Single);
}
