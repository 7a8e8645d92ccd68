#pragma once

#include <string>

#include "framework/Singleton.h"
#include "platform/core/AsyncOperation.h"

// Scene loading for code that wants the operation back; start-up does not use it.
class ScenesUtil : public Singleton<ScenesUtil> {
    PLATFORM_COMPONENT(ScenesUtil)
public:
    bool m_SceneLoaded{false};
    float m_loadTime{0};

    // The loading operation when asynchronous; nothing when loaded at once.
    static platform::AsyncOperationPtr LoadNewScene(const std::string& sceneName, bool additive,
                                                    bool asyncLoad);
    // Whether a scene finished loading since the last call.
    static bool SceneLoaded();
    static float LoadingTime() { return Instance()->m_loadTime; }
};
