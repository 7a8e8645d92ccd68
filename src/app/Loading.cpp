/*
 * Carries start-up from the loading screen to the main scene. Start prepares the resources
 * manager, settles the language and starts CR_Loading, which moves the bar a step per frame until
 * moveRate is exactly 1. InitManager then sets up the configuration and the data managers.
 * Offline, the user data load at once; in Online mode the routine ends at Login, and OnLoginOver
 * takes over when the result is 0. Both roads meet in CheckPolicy, which starts the LoadScene
 * routine.
 */
#include "app/Loading.h"

#include <algorithm>

#include "data/ConfigManager.h"
#include "data/GameConfig.h"
#include "data/Lang.h"
#include "data/StoreJson.h"
#include "framework/ResourcesManager.h"
#include "framework/TutorialManager.h"
#include "framework/UILoadingHandle.h"
#include "journal/NotepadManager.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Bind.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Runtime.h"
#include "platform/services/Application.h"
#include "platform/services/Preferences.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/IOSTool.h"
#include "profile/PolicyPanel.h"
#include "profile/UserInfoManager.h"
#include "profile/ZorvicConst.h"
#include "profile/ZorvicServer.h"
#include "profile/ZorvicStatisticsManager.h"
#include "yard/AchievementManager.h"
#include "yard/TimeEventManager.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(Loading);

void Loading::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("progress", progress);
    v.Field("progressImage", progressImage);
    v.Field("handle", handle);
    v.Field("tip", tip);
    v.Field("policy", policy);
    v.Field("logo_en", logo_en);
    v.Field("logo_zh", logo_zh);
}

void Loading::Awake() {
    // Both logos stay off until SetDefaultLang knows the language and turns on the one that fits.
    if (logo_en) logo_en->SetActive(false);
    if (logo_zh) logo_zh->SetActive(false);
}

void Loading::Start() {
    if (progress) progress->SetActive(true);
    if (policy) policy->node()->SetActive(false);
    // Must come before the routine below, which calls PreLoad on this manager and reads its rate.
    ResourcesManager::Instance()->Init();
    SetDefaultLang();
    StartRoutine(CR_Loading(), "CR_Loading");
}

void Loading::SetDefaultLang() {
    // A code that is already set wins; the device's language is consulted only when there is none.
    if (Lang::CurLangCode().empty()) {
        switch (Application::systemLanguage()) {
            case SystemLanguage::Chinese:
            case SystemLanguage::ChineseSimplified:
                Lang::SetLangCode("zh");
                break;
            case SystemLanguage::Japanese:
                Lang::SetLangCode("jp");
                break;
            case SystemLanguage::ChineseTraditional:
                Lang::SetLangCode("zh-TW");
                break;
            default:
                Lang::SetLangCode("en");
                break;
        }
    }
    std::string code = Lang::CurLangCode();
    bool chineseLogo = code.find("zh") != std::string::npos || code.find("ja") != std::string::npos;
    if (logo_zh) logo_zh->SetActive(chineseLogo);
    if (logo_en) logo_en->SetActive(!chineseLogo);
    Log::Info("<color=#88ff00>Set system language to " + Lang::CurLangName() + "</color>");
}

void Loading::CommonStep(float target) {
    // The bar never runs backwards: a target at or below the fill shown leaves moveRate as it is.
    if (target > moveRate) {
        // Caps the speed at a quarter of the bar per unit of delta time. With seconds, a full bar
        // takes about 4 s even if every asset is ready at once. Near the end the step is cut
        // short: at 0.99 with target 1 and a 0.1 s frame, the step of 0.025 exceeds the 0.01 left,
        // so moveRate becomes exactly 1.
        float step = Time::deltaTime() * 0.25f;
        // Landing exactly on the target keeps the full-bar test exact whatever the frame time.
        moveRate = step >= target - moveRate ? target : moveRate + step;
    }
    if (progressImage) progressImage->SetFillAmount(moveRate);
    if (handle) handle->SetProgress(moveRate);
    if (tip) tip->SetText(ResourcesManager::Instance()->Tip());
}

Routine Loading::CR_Loading() {
    auto* resources = ResourcesManager::Instance();
    resources->PreLoad();
    if (tip) tip->SetText(resources->Tip());
    moveRate = 0;
    CommonStep(resources->PreLoadRate());
    co_await NextFrame{};
    while (true) {
        float target = resources->PreLoadRate();
        // Tests the fill shown, not the preload rate, so the bar has to catch up before start-up
        // goes on. The exact comparison works because CommonStep assigns the target itself on
        // arrival. It runs before the step, so the full bar is set one frame ahead of the manager
        // setup below.
        if (moveRate == 1.0f) {
            // A failed setup ends the routine for good: no user data are loaded and no scene
            // change is started.
            if (!InitManager()) co_return;
            if (GameConfig::Network == GameConfig::NetworkType::Online) {
                // The routine ends without waiting for the answer; OnLoginOver does the loading
                // and the policy step that the offline road does below.
                Login();
                co_return;
            }
            LoadUserData();
            CheckPolicy();
            co_return;
        }
        CommonStep(target);
        co_await NextFrame{};
    }
}

bool Loading::InitManager() {
    // The source has to be in place before Init is called below. A missing asset gives nullopt,
    // which stays distinct from a configuration with empty text, and the text is copied into a
    // string so that the result does not depend on the local asset handle.
    ConfigManager::SetSource([]() -> std::optional<std::string> {
        auto asset = ResourcesManager::Instance()->GetConfigAsset("config");
        if (!asset) return std::nullopt;
        return std::string(asset->text());
    });
    // Everything after reads the tables: without them start-up stops here.
    if (!ConfigManager::Instance().Init()) return false;
    UserInfoManager::Instance()->Init();
    NotepadManager::Instance()->Init();
    // Before the profile loads: progress reported while it is built counts only from here.
    AchievementManager::Instance()->Init();
    TimeEventManager::Instance()->Init();
    ZorvicStatisticsManager::Instance().platformHandler().InitPlatformAnalytics();
    // The tutorial code reports its steps through this callback and needs no knowledge of the
    // statistics manager; key, step and finish flag go out as parameters of one event.
    TutorialManager::SetEventSender([](const std::string& key, int step, bool isFinish) {
        ZorvicStatisticsManager::Instance().GameAnalytics(ZorvicConst::Event::TUTORIAL,
                                                          {{ZorvicConst::Param::NAME, key},
                                                           {ZorvicConst::Param::STEP, step},
                                                           {ZorvicConst::Param::FINISH, isFinish}});
    });
    return true;
}

void Loading::LoadUserData() {
    UserInfoManager::Instance()->LoadData();
    // This is the user manager's own Login, run in both modes after the profile has loaded; the
    // cloud login is Loading::Login.
    UserInfoManager::Instance()->Login();
    NotepadManager::Instance()->LoadData();
}

void Loading::CheckPolicy() {
    // Read, and whatever it says the start goes on.
    Preferences::Get().GetInt(POLICY_USER_SERVICE, 0);
    IOSTool::ATTracking();
    StartRoutine(LoadScene(), "LoadScene");
}

void Loading::AcceptPolicy() {
    // Written under the key that CheckPolicy reads, before the scene load is started.
    Preferences::Get().SetInt(POLICY_USER_SERVICE, 1);
    StartRoutine(LoadScene(), "LoadScene");
}

void Loading::Login() {
    auto* server = ZorvicServer::Instance();
    server->Initialize();
    // Passed as a function, so the default notebooks are written to JSON when the server asks for
    // them. It is set before the login starts, so that it is in place for whatever the login
    // needs.
    server->SetDefaultBooks([] { return StoreJson::Write(*NotepadManager::DefaultBooks()); });
    server->LoginAnonymously(Bind(this, &Loading::OnLoginOver));
}

void Loading::OnLoginOver(int result) {
    if (result != 0) {
        // No retry and no message: the loading screen stays.
        Log::Warning("Loading: the cloud login ended with code " + std::to_string(result));
        return;
    }
    // From here the Online road is the same as the offline one in CR_Loading, so a new start-up
    // step after the user data belongs in both places or in CheckPolicy.
    LoadUserData();
    CheckPolicy();
}

Routine Loading::LoadScene() {
    auto op = Runtime::Current().scenes().LoadSceneAsync("Main", LoadSceneMode::Single);
    co_await op;
}
