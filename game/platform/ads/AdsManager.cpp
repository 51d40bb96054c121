/*
 * Puts the host's ad calls behind one singleton and routes results back to game code. A rewarded
 * request stores its callback, subscribes a member handler to the matching VelorinSdkController
 * event and tells the host to show the ad. When the host's result raises that event, the handler
 * unsubscribes, takes the stored callback and runs it with the success flag. Rewarded videos and
 * rewarded interstitials share these steps but keep separate callbacks, so one of each can be
 * pending. Plain interstitials and banners report nothing back to the requester.
 */
#include "game/platform/ads/AdsManager.h"

#include <utility>

#include "engine/core/Event.h"
#include "engine/system/Log.h"
#include "game/platform/sdk/EventManager.h"
#include "game/platform/sdk/VelorinSdkController.h"
#include "game/platform/sdk/VelorinSdkManager.h"

namespace {

using Handler = void (AdsManager::*)(bool);
using BridgeQuery = bool (VelorinSdkManager::*)();
using BridgeCall = void (VelorinSdkManager::*)();

// Shows a ready ad with the handler subscribed exactly once; without one, only asks for a load.
void ShowWhenReady(AdsManager* self, eng::Event<bool>& result, Handler handler, BridgeQuery isReady,
                   BridgeCall show, BridgeCall load) {
    if ((VelorinSdkManager::Instance().*isReady)()) {
        // Remove comes first because an earlier ad may still be waiting for its result; a second
        // subscription would make one result run the handler twice. On a first request there is
        // nothing to remove.
        result.Remove(self, handler);
        result.Add(self, handler);
        (VelorinSdkManager::Instance().*show)();
    } else {
        (VelorinSdkManager::Instance().*load)();
    }
}

// The pending callback is taken before it runs, so a callback that asks for the next ad keeps
// that new request pending instead of having it cleared on return.
void Finish(AdsManager* self, eng::Event<bool>& result, Handler handler, const char* logPrefix,
            AdsManager::AdCallback& pending, bool success) {
    eng::Log::Info(std::string(logPrefix) + (success ? "True" : "False"));
    // Unsubscribing must also come before the callback: a callback that shows another ad
    // subscribes the same handler again, and a later Remove would drop that new subscription.
    result.Remove(self, handler);
    AdsManager::AdCallback callback = std::exchange(pending, nullptr);
    if (callback) callback(success);
}

}  // namespace

AdsManager& AdsManager::Instance() {
    static AdsManager instance;
    return instance;
}

AdsManager::~AdsManager() {
    VelorinSdkController::VideoADCallBackEvent.Remove(this, &AdsManager::SdkVideoAdCallBack);
    VelorinSdkController::RewardInterstitialADCallBackEvent.Remove(
        this, &AdsManager::SdkRewardInterstitialAdCallBack);
}

void AdsManager::Init() {
    if (hasInit) return;
    // Set before the host call, so a nested Init during AdInit returns at once.
    hasInit = true;
    VelorinSdkManager::Instance().AdInit();
}

bool AdsManager::IsRewardVideoReady(const std::string&) {
    return VelorinSdkManager::Instance().IsVideoAdReady();
}

void AdsManager::ShowRewardVideo(AdCallback callback, const std::string& videoAdType) {
    // Stored before the ad is shown, so a result that arrives during the show call already finds
    // its callback.
    currentVideoAdCallback = std::move(callback);
    ShowWhenReady(this, VelorinSdkController::VideoADCallBackEvent, &AdsManager::SdkVideoAdCallBack,
                  &VelorinSdkManager::IsVideoAdReady, &VelorinSdkManager::ShowVideoAd,
                  &VelorinSdkManager::LoadVideoAd);
    EventManager::DataReport(EventManager::ACTION_VIDEO_PLAY, videoAdType, "");
}

void AdsManager::SdkVideoAdCallBack(bool success) {
    Finish(this, VelorinSdkController::VideoADCallBackEvent, &AdsManager::SdkVideoAdCallBack,
           "SdkVideoAdCallBack success:", currentVideoAdCallback, success);
}

void AdsManager::ShowInterstitialAd() {
    // Without a ready ad this call shows nothing; the load it starts can only serve a later call.
    if (VelorinSdkManager::Instance().IsInterstitialAdReady()) {
        VelorinSdkManager::Instance().ShowInterstitialAd();
    } else {
        VelorinSdkManager::Instance().LoadInterstitialAd();
    }
}

bool AdsManager::IsRewardInterstitialAdReady() {
    if (!VelorinSdkManager::Instance().IsRewardInterstitialAdReady()) {
        VelorinSdkManager::Instance().LoadRewardInterstitialAd();
    }
    // Asked again rather than returning false, so a load that completes at once counts in this
    // same call.
    return VelorinSdkManager::Instance().IsRewardInterstitialAdReady();
}

void AdsManager::ShowRewardInterstitialAd(AdCallback callback) {
    currentRewardInterstitialAdCallback = std::move(callback);
    ShowWhenReady(this, VelorinSdkController::RewardInterstitialADCallBackEvent,
                  &AdsManager::SdkRewardInterstitialAdCallBack,
                  &VelorinSdkManager::IsRewardInterstitialAdReady,
                  &VelorinSdkManager::ShowRewardInterstitialAd, &VelorinSdkManager::LoadRewardInterstitialAd);
}

void AdsManager::SdkRewardInterstitialAdCallBack(bool success) {
    Finish(this, VelorinSdkController::RewardInterstitialADCallBackEvent,
           &AdsManager::SdkRewardInterstitialAdCallBack,
           "SdkRewardInterstitialAdCallBack success:", currentRewardInterstitialAdCallback, success);
}

void AdsManager::ShowBanner() {
    VelorinSdkManager::Instance().ShowBanner();
}

void AdsManager::HideBanner() {
    VelorinSdkManager::Instance().HideBanner();
}
