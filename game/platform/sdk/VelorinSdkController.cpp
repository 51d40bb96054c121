/*
 * Turns host messages into game events on the main thread. The constructor maps method names to
 * handlers, Update drains the shared queue through them, and each handler raises a static event
 * with a success flag, which is how an ad result reaches AdsManager. Awake sets up logging before
 * Start asks the host for the user id. The events are static, so subscribers need no controller
 * instance.
 */
#include "game/platform/sdk/VelorinSdkController.h"

#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/system/Device.h"
#include "engine/system/Log.h"
#include "game/foundation/log/ConsoleLogHelper.h"
#include "game/foundation/log/DefaultLogHelper.h"
#include "game/foundation/log/Log.h"
#include "game/foundation/log/PlayerData.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/platform/sdk/HostMessageQueue.h"
#include "game/platform/sdk/VelorinSdkManager.h"

namespace {

// Success is exactly the text "1"; anything else, the empty text included, is a failure.
void Relay(const char* logPrefix, const std::string& str, const eng::Event<bool>& event) {
    Log::Info([&] { return logPrefix + str; });
    // The comparison is exact, so "true" or "1 " counts as a failure.
    event(str == "1");
}

}  // namespace

VelorinSdkController::VelorinSdkController() {
    // These names must equal the method text the host sends, as a message with any other name is
    // dropped. The handlers capture this, and the dispatcher holding them is a member, so they go
    // away together with the controller.
    messages_.On("OnVideoADCallBack", [this](const std::string& str) { OnVideoADCallBack(str); });
    messages_.On("OnRewardInterstitialADCallBack",
                 [this](const std::string& str) { OnRewardInterstitialADCallBack(str); });
    messages_.On("OnGoogleLogin", [this](const std::string& str) { OnGoogleLogin(str); });
}

void VelorinSdkController::Awake() {
    instance_ = this;
    // Keeps the object across scene changes; without it the queue would no longer be drained after
    // the first scene.
    eng::DontDestroyOnLoad(&gameObject());
    if (eng::Device::GetPlatform() == eng::Platform::Android) {
        Log::SetHelper(std::make_unique<DefaultLogHelper>());
    } else {
        Log::SetHelper(std::make_unique<ConsoleLogHelper>());
    }
    Log::IsEnable = PlayerData::IsDebug;
}

void VelorinSdkController::Start() {
    // Straight to the platform log: this line must show whatever the log switch says.
    eng::Log::Info("VelorinSdkController Start 000");
    // On Android the bridge attaches this thread to the host's VM on its first call, here.
    const auto userId = VelorinSdkManager::Instance().GetID();
    // When the host gives no id, the user id in PlayerInfo is left untouched.
    if (userId) PlayerInfo::Instance().SetUserId(*userId);
}

void VelorinSdkController::Update(float) {
    // Ad and sign-in subscribers run inside this call, so slow work in them delays the frame.
    messages_.DrainFrom(HostMessageQueue::Instance());
}

void VelorinSdkController::OnDestroy() {
    // Clears the pointer only if it is still this controller, so destroying an older one does not
    // unset a newer one.
    if (instance_ == this) instance_ = nullptr;
}

void VelorinSdkController::OnVideoADCallBack(const std::string& str) {
    Relay("OnVideoADCallBack str:", str, VideoADCallBackEvent);
}

void VelorinSdkController::OnRewardInterstitialADCallBack(const std::string& str) {
    Relay("OnRewardInterstitialADCallBack str:", str, RewardInterstitialADCallBackEvent);
}

void VelorinSdkController::OnGoogleLogin(const std::string& str) {
    Relay("GoogleLoginEvent str:", str, GoogleLoginEvent);
}

void RegisterSdkComponents() {
    eng::ComponentRegistry::Register<VelorinSdkController>("VelorinSdkController");
}
