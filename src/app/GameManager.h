#pragma once

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"

// The main scene's start: the interface managers in order, then the tab bar.
class GameManager : public platform::Component {
    PLATFORM_COMPONENT(GameManager)
public:
    void InitManager();
    // Debug builds, or an application identifier containing "ota".
    static bool IsDebugMode();
    // The restart after a language change: every panel goes, start-up runs again on the kept managers.
    static void ReloadGame();

protected:
    void Start() override;

private:
    // The yard's sign-in chain: the daily board, then the monthly one, then the event's popup.
    void ConnectSignIn();
};
