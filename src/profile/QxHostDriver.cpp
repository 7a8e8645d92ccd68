/*
 * Forwards the component's frame updates and pause changes to the signals of QxHost.
 */
#include "profile/QxHostDriver.h"

#include "profile/QxHost.h"

PLATFORM_REGISTER_COMPONENT(QxHostDriver);

void QxHostDriver::Update() {
    QxHost::Instance().OnUpdate.Raise();
}

void QxHostDriver::OnApplicationPause(bool paused) {
    QxHost::Instance().OnApplicationPause.Raise(paused);
}
