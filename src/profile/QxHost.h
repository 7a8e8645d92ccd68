#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/routine/Routine.h"

class QxHostDriver;

// Runs routines and timed waits for code that has no component of its own, on a node of its own
// named "QxHost" that survives scene loads (made again when a new runtime starts).
class QxHost {
public:
    static QxHost& Instance();

    // Empty unless someone subscribes.
    platform::Signal<> OnUpdate;
    platform::Signal<bool> OnApplicationPause;

    // Runs at once up to the routine's first wait, like a component's routine.
    platform::RoutineHandle StartRoutine(platform::Routine routine, std::string name = {});
    void StopRoutine(platform::RoutineHandle routine);
    // Calls OnWaitFinish, when set, after waitTime seconds of game time.
    void JustWait(float waitTime, std::function<void()> OnWaitFinish);

    // Every UTF-8 byte as "%" and two lower-case hexadecimal digits.
    static std::string UrlEncode(std::string_view str);

private:
    QxHostDriver& Driver();
    static platform::Routine CR_Wait(float waitTime, std::function<void()> onWaitFinish);

    platform::Ref<QxHostDriver> m_driver;
};
