/*
 * Gives code that is no component a place to run routines: a single host passes them to a driver
 * component on a node that outlives scene loads. Instance rebuilds the driver if a runtime reset
 * has cleared it.
 */
#include "profile/QxHost.h"

#include "platform/core/Node.h"
#include "platform/core/Runtime.h"
#include "profile/QxHostDriver.h"

using namespace platform;

QxHost& QxHost::Instance() {
    static QxHost host;
    // Subscribers belong to the runtime they subscribed in; its driver node is gone with it.
    static const bool resetRegistered = platform::Runtime::AddReset([] {
        host.OnUpdate.DisconnectAll();
        host.OnApplicationPause.DisconnectAll();
        host.m_driver = nullptr;
    });
    (void)resetRegistered;
    // Called each time, as the static parts above run once per process while the driver is lost at
    // each reset.
    host.Driver();
    return host;
}

QxHostDriver& QxHost::Driver() {
    if (QxHostDriver* driver = m_driver.get()) return *driver;
    Node* node = Node::New("QxHost");
    node->DontDestroyOnLoad();
    QxHostDriver* driver = node->AddComponent<QxHostDriver>();
    m_driver = driver;
    return *driver;
}

RoutineHandle QxHost::StartRoutine(Routine routine, std::string name) {
    return Driver().StartRoutine(std::move(routine), std::move(name));
}

void QxHost::StopRoutine(RoutineHandle routine) {
    Driver().StopRoutine(routine);
}

void QxHost::JustWait(float waitTime, std::function<void()> OnWaitFinish) {
    StartRoutine(CR_Wait(waitTime, std::move(OnWaitFinish)), "JustWait");
}

Routine QxHost::CR_Wait(float waitTime, std::function<void()> onWaitFinish) {
    co_await Seconds{waitTime};
    // An empty callback makes this a plain wait.
    if (onWaitFinish) onWaitFinish();
}

std::string QxHost::UrlEncode(std::string_view str) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string encoded;
    // Every byte, even a letter, becomes three characters: "a" (0x61) gives "%61".
    encoded.reserve(str.size() * 3);
    for (char c : str) {
        // As an unsigned byte: a sign-extended char would print as "ffffffe4".
        auto byte = static_cast<unsigned char>(c);
        encoded += '%';
        // High four bits first: 0xe4 gives e, then 4.
        encoded += kDigits[byte >> 4];
        encoded += kDigits[byte & 0x0f];
    }
    return encoded;
}
