/*
 * Show starts a routine that waits the given seconds and then calls ClosePanel.
 */
#include "framework/LoadingPanel.h"

PLATFORM_REGISTER_COMPONENT(LoadingPanel);

void LoadingPanel::Show(float time) {
    StartRoutine(CR_Close(time), "CR_Close");
}

platform::Routine LoadingPanel::CR_Close(float time) {
    co_await platform::Seconds{time};
    ClosePanel();
}
