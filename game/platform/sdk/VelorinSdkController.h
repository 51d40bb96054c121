#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/platform/sdk/HostMessageDispatcher.h"

// Receives what the host reports back (ad and sign-in results) and sets up logging for the
// platform. It sits on an object of the first scene and lives for the whole process.
class VelorinSdkController : public eng::Behaviour {
  public:
    // Null until the controller has been created.
    static VelorinSdkController* Instance() { return instance_; }

    // Raised with true exactly when the host's result text is "1".
    static inline eng::Event<bool> VideoADCallBackEvent;
    static inline eng::Event<bool> RewardInterstitialADCallBackEvent;
    static inline eng::Event<bool> GoogleLoginEvent;

    VelorinSdkController();

    void Awake() override;
    void Start() override;
    // Host messages posted since the last frame are handled here, on the main thread.
    void Update(float dt) override;
    void OnDestroy() override;

    void OnVideoADCallBack(const std::string& str);
    void OnRewardInterstitialADCallBack(const std::string& str);
    void OnGoogleLogin(const std::string& str);

  private:
    static inline VelorinSdkController* instance_ = nullptr;
    HostMessageDispatcher messages_;
};

// Makes the controller available to scenes by its class name.
void RegisterSdkComponents();
