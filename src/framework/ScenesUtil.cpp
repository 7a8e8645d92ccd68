/*
 * Starts scene loads and notes on the singleton that one has finished and how long it took, for
 * callers that poll instead of holding the operation.
 */
#include "framework/ScenesUtil.h"

#include "platform/core/Bind.h"
#include "platform/core/Runtime.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(ScenesUtil);

AsyncOperationPtr ScenesUtil::LoadNewScene(const std::string& sceneName, bool additive, bool asyncLoad) {
    auto* self = Instance();
    auto& scenes = Runtime::Current().scenes();
    LoadSceneMode mode = additive ? LoadSceneMode::Additive : LoadSceneMode::Single;
    double started = Time::realtimeSinceStartup();
    if (!asyncLoad) {
        scenes.LoadScene(sceneName, mode);
        // A load made at once is marked finished before returning, with its time recorded as 0
        // rather than measured.
        self->m_SceneLoaded = true;
        self->m_loadTime = 0;
        return nullptr;
    }
    auto op = scenes.LoadSceneAsync(sceneName, mode);
    op->OnCompleted(Bind(self, [self, started] {
        self->m_SceneLoaded = true;
        self->m_loadTime = static_cast<float>(Time::realtimeSinceStartup() - started);
    }));
    return op;
}

bool ScenesUtil::SceneLoaded() {
    auto* self = Instance();
    bool loaded = self->m_SceneLoaded;
    // Reading clears the flag, so one caller should do the polling: a second would get false, and
    // two loads finished between calls count as one.
    self->m_SceneLoaded = false;
    return loaded;
}
