#pragma once

#include <memory>

#include "profile/ZorvicSDKDelegateAgent.h"

// One advert provider. The base shows nothing; no build configures a provider.
class AdStrategy {
public:
    virtual ~AdStrategy() = default;

    virtual void InitAdSDK() {}
    virtual bool IsVideoReady() { return false; }
    virtual void ShowVideo() {}
    virtual void ShowInterstitial() {}
    virtual void ShowBanner() {}

    // Made on first use.
    ZorvicSDKDelegateAgent& DelegateAgent();

private:
    std::unique_ptr<ZorvicSDKDelegateAgent> m_delegateAgent;
};
