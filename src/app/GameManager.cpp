/*
 * Brings up the main scene: Start initialises the managers, shows the tab bar panel and then
 * registers the debug options. InitManager also joins modules through callbacks: the lottery reads
 * the held time event through a lambda, and the yard's signals start the sign-in checks.
 * ReloadGame clears the panels and the yard and returns to the "Loading" scene, which loads "Main"
 * again when it is done.
 */
#include "app/GameManager.h"

#include "accountbook/ChargeManager.h"
#include "app/DebugOptions.h"
#include "app/FunctionButtonPanel.h"
#include "data/GameConfig.h"
#include "economy/LoginManager.h"
#include "economy/LotteryManager.h"
#include "framework/SoundManager.h"
#include "framework/UIManager.h"
#include "platform/core/Runtime.h"
#include "platform/services/DebugConsole.h"
#include "profile/ShareManager.h"
#include "yard/TimeEventManager.h"
#include "yard/TimeEventPopup.h"
#include "yard/YardManager.h"
#include "yard/YardPanel.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(GameManager);

bool GameManager::IsDebugMode() {
    return GameConfig::IsDebugMode();
}

void GameManager::Start() {
    InitManager();
    UIManager::ShowPanel<FunctionButtonPanel>();
    // The console opens only when Register returns true.
    if (DebugOptions::Register(DebugConsole::Get())) DebugConsole::Get().Open();
}

void GameManager::InitManager() {
    UIManager::Instance()->Init();
    YardManager::Instance()->Init();
    LoginManager::Instance()->Init();
    ConnectSignIn();
    ChargeManager::Instance()->Init();
    LotteryManager::Instance()->Init();
    // The card draw's event machine shows the timed event the user holds.
    LotteryManager::Instance()->userEventSource = [] {
        // Looked up on each call, so the lottery gets the event held at that moment, or null when
        // there is none.
        const auto& held = TimeEventManager::Instance()->userEvent;
        return held ? held->Data() : nullptr;
    };
    ShareManager::Instance()->Init();
    SoundManager::Instance()->Init();
}

void GameManager::ConnectSignIn() {
    auto* login = LoginManager::Instance();
    login->showTimeEventPopup = &TimeEventPopup::ShowIfDue;
    login->showMonthlyButton = [] {
        // With no yard panel to be found, the request is dropped.
        if (auto* screen = UIManager::GetUIPanel<YardPanel>()) screen->SetMonthlyButton(true);
    };
    // These end with this scene's manager, so a restart connects them once again.
    auto* yard = YardManager::Instance();
    yard->onCheckLogin.Connect(this, [] {
        // Nested callbacks, not three calls in a row: each check is handed the next one to run,
        // and the last gets an empty function, which ends the chain.
        LoginManager::CheckDailyLogin(
            [] { LoginManager::CheckMonthlyLogin([] { LoginManager::CheckTimeEvent({}); }); });
    });
    yard->onOpenMonthlyBonus.Connect(this, [] { LoginManager::OepnMonthlyLogin(); });
}

void GameManager::ReloadGame() {
    UIManager::Instance()->Dispose();
    YardManager::Instance()->Clean();
    Runtime::Current().scenes().LoadSceneAsync("Loading", LoadSceneMode::Single);
}
