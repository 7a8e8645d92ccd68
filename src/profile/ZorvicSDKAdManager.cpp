/*
 * Passes each advert request to the installed strategy, leaving the callback in the strategy's
 * delegate agent for the matching kind. Without a strategy the callback is dropped and not called,
 * so a caller must not wait for it.
 */
#include "profile/ZorvicSDKAdManager.h"

#include "platform/core/Runtime.h"

ZorvicSDKAdManager& ZorvicSDKAdManager::Instance() {
    // The static initialiser registers the reset once, however often Instance is called.
    static ZorvicSDKAdManager manager;
    // A strategy and the delegates it holds belong to the runtime that installed it.
    static const bool resetRegistered = platform::Runtime::AddReset([] { manager.Ad = nullptr; });
    (void)resetRegistered;
    return manager;
}

void ZorvicSDKAdManager::ShowVideo(ZorvicSDKDelegateAgent::AdDelegate callback) {
    if (!Ad) return;
    // The callback is stored before the advert is shown, so a strategy that reports during
    // ShowVideo already finds it. It replaces an earlier video callback.
    Ad->DelegateAgent().m_AdVideoDelegate = std::move(callback);
    Ad->ShowVideo();
}

void ZorvicSDKAdManager::ShowInterstitial(ZorvicSDKDelegateAgent::AdDelegate callback) {
    if (!Ad) return;
    Ad->DelegateAgent().m_AdInterstitialDelegate = std::move(callback);
    Ad->ShowInterstitial();
}

void ZorvicSDKAdManager::ShowBanner(ZorvicSDKDelegateAgent::AdDelegate callback) {
    if (!Ad) return;
    Ad->DelegateAgent().m_AdBannerDelegate = std::move(callback);
    Ad->ShowBanner();
}
