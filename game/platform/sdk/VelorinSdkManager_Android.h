#pragma once

#include <jni.h>

#include <optional>
#include <string>

#include "game/platform/sdk/VelorinSdkManager.h"

// The bridge on Android: each operation calls the same-named method of the host activity
// through JNI (reports go to its GameAnalytics). A host that throws, lacks a method or has no
// activity yet gets the error logged, and the game the desktop answer, so a broken host costs
// features but never the process.
class VelorinSdkManager_Android : public VelorinSdkManager {
  public:
    // The engine's Android player class; its static field currentActivity holds the host activity.
    static constexpr const char* kPlayerClass = "org/nightswarm/engine/EnginePlayer";

    // Construct it where the app's classes are visible to FindClass (JNI_OnLoad, or a thread the
    // host started); the calls may then come from any attached or attachable thread.
    explicit VelorinSdkManager_Android(JavaVM* vm);
    ~VelorinSdkManager_Android() override;

    std::string GetDataConfig(const std::string& key) override;
    std::string GetAllDataConfig() override;
    void DataReport(const std::string& action, const std::string& param1, const std::string& param2) override;
    // None as well when the host answers null: the profile then keeps the id it has.
    std::optional<std::string> GetID() override;
    void AdInit() override;
    bool IsVideoAdReady() override;
    void LoadVideoAd() override;
    void ShowVideoAd() override;
    bool IsInterstitialAdReady() override;
    void LoadInterstitialAd() override;
    void ShowInterstitialAd() override;
    bool IsRewardInterstitialAdReady() override;
    void LoadRewardInterstitialAd() override;
    void ShowRewardInterstitialAd() override;
    void ShowBanner() override;
    void HideBanner() override;
    void LoginGoogle(bool isSilent) override;
    bool IsGoogleSignedIn() override;
    void ShowAllLeaderboardsUI() override;
    void PostScoreToLeaderboard(const std::string& leaderboardID, int score) override;
    void UnlockAchievement(const std::string& id) override;

  private:
    // A Java string result: a host that answers null gives none.
    using HostText = std::optional<std::string>;
    struct Done {};

    // One call of a host method; none when the call failed (already logged).
    template <class Result, class... Args>
    std::optional<Result> CallHost(const char* method, const char* signature, const Args&... args);
    JNIEnv* Env();

    JavaVM* vm_;
    jclass playerClass_ = nullptr;  // global reference
};
