#pragma once

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ZorvicSDKAdManager;
class ZorvicStatisticsManager;

// The SDK layer's start, placed in a scene: the advert front, the analytics front and, in debug
// mode, the debug console. The first copy stays for the run; later copies remove themselves.
class ZorvicSDKManager : public platform::Component {
    PLATFORM_COMPONENT(ZorvicSDKManager)
public:
    static ZorvicSDKManager* Instance() { return _instance.get(); }

    ZorvicSDKAdManager* adManager{nullptr};
    ZorvicStatisticsManager* statisticsManager{nullptr};

    // Nothing reports crashes yet.
    void ReportCrash() {}

protected:
    void Awake() override;

private:
    void InitSDK();

    static inline platform::Ref<ZorvicSDKManager> _instance{};
};
