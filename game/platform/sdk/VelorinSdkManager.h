#pragma once

#include <memory>
#include <optional>
#include <string>

// Everything the game asks of the host application. This base answers for a game running
// without a host (desktop): no ads, no analytics, a fixed configuration. The Android build
// installs a bridge that forwards each operation to the host activity.
class VelorinSdkManager {
  public:
    virtual ~VelorinSdkManager() = default;

    // Read it for every single operation and keep no reference: the bridge may be replaced.
    static VelorinSdkManager& Instance();
    // Installs the bridge Instance() gives from then on; null goes back to this base.
    static void SetInstance(std::unique_ptr<VelorinSdkManager> bridge);

    virtual std::string GetDataConfig(const std::string& key);
    // The host's whole configuration as JSON text.
    virtual std::string GetAllDataConfig();
    virtual void DataReport(const std::string& action, const std::string& param1, const std::string& param2);
    // The user id; none when the host has no id to give.
    virtual std::optional<std::string> GetID();
    virtual void SystemShare(const std::string& strTitle, const std::string& url);
    virtual void AdInit();
    virtual bool IsVideoAdReady();
    virtual void LoadVideoAd();
    // The result arrives later as the host message OnVideoADCallBack.
    virtual void ShowVideoAd();
    virtual bool IsInterstitialAdReady();
    virtual void LoadInterstitialAd();
    virtual void ShowInterstitialAd();
    virtual bool IsRewardInterstitialAdReady();
    virtual void LoadRewardInterstitialAd();
    // The result arrives later as the host message OnRewardInterstitialADCallBack.
    virtual void ShowRewardInterstitialAd();
    virtual void ShowBanner();
    virtual void HideBanner();
    // The result arrives later as the host message OnGoogleLogin.
    virtual void LoginGoogle(bool isSilent);
    virtual bool IsGoogleSignedIn();
    virtual void ShowAllLeaderboardsUI();
    virtual void PostScoreToLeaderboard(const std::string& leaderboardID, int score);
    virtual void UnlockAchievement(const std::string& id);

  private:
    static std::unique_ptr<VelorinSdkManager>& Current();
};
