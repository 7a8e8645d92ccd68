#pragma once

#include <functional>
#include <string>

#include "profile/AdState.h"

// The callbacks of the advert in progress, one per advert kind.
class ZorvicSDKDelegateAgent {
public:
    using AdDelegate = std::function<void(AdState state, const std::string& message)>;

    AdDelegate m_AdVideoDelegate;
    AdDelegate m_AdInterstitialDelegate;
    AdDelegate m_AdBannerDelegate;
};
