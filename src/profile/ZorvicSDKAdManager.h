#pragma once

#include <memory>

#include "profile/AdStrategy.h"
#include "profile/ZorvicSDKDelegateAgent.h"

// The advert front. Without a strategy (every build) the show calls do nothing.
class ZorvicSDKAdManager {
public:
    static ZorvicSDKAdManager& Instance();

    std::shared_ptr<AdStrategy> Ad;

    void Init() {}
    void ShowVideo(ZorvicSDKDelegateAgent::AdDelegate callback);
    void ShowInterstitial(ZorvicSDKDelegateAgent::AdDelegate callback);
    void ShowBanner(ZorvicSDKDelegateAgent::AdDelegate callback);
};
