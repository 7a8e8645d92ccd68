/*
 * Starts the SDK layer when its component awakes, keeping one instance across scenes. The instance
 * is recorded before InitSDK runs, so code called from there can already reach it.
 */
#include "profile/ZorvicSDKManager.h"

#include "data/GameConfig.h"
#include "platform/core/Node.h"
#include "platform/services/DebugConsole.h"
#include "profile/ZorvicDebug.h"
#include "profile/ZorvicSDKAdManager.h"
#include "profile/ZorvicStatisticsManager.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(ZorvicSDKManager);

void ZorvicSDKManager::Awake() {
    // A second copy leaves before InitSDK, so its manager pointers stay null and the start-up work
    // is not repeated.
    if (ZorvicSDKManager* existing = _instance.get(); existing && existing != this) {
        node()->Destroy();
        return;
    }
    _instance = this;
    node()->DontDestroyOnLoad();
    InitSDK();
}

void ZorvicSDKManager::InitSDK() {
    ZorvicDebug::Log("初始化SDK");
    adManager = &ZorvicSDKAdManager::Instance();
    statisticsManager = &ZorvicStatisticsManager::Instance();
    // Release builds have neither the console nor its options.
    if (!GameConfig::IsDebugMode()) return;
    ZorvicDebug::Log("启动调试控制台");
    DebugConsole::Get().Open();
}
