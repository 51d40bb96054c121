#pragma once

#include <functional>
#include <string>

// The game's one front to the host's ad service. Each rewarded video hands the host's result to
// the requester that asked last, at most once.
class AdsManager {
  public:
    using AdCallback = std::function<void(bool)>;

    // Placement ids, reported with every video request. The shop passes its offer's item type.
    static constexpr const char* RewardCoin = "100";
    static constexpr const char* AllSkill = "101";
    static constexpr const char* DoubleCoins = "102";
    static constexpr const char* Revive = "103";
    static constexpr const char* Offline = "104";
    static constexpr const char* ChangeSkill = "105";
    static constexpr const char* ShopCoin = "4";
    static constexpr const char* ShopGem = "11";
    static constexpr const char* ShopEnery = "13";
    static constexpr const char* ShopBox = "14";
    static constexpr const char* ShopSuperBox = "15";

    static AdsManager& Instance();

    AdsManager() = default;
    // Leaves the host's result events, so no result can reach a manager that is gone.
    ~AdsManager();
    AdsManager(const AdsManager&) = delete;
    AdsManager& operator=(const AdsManager&) = delete;

    // Starts the host's ad service on the first call only.
    void Init();

    // The placement does not change the answer; callers pass "".
    bool IsRewardVideoReady(const std::string& videoAdType);
    // Replaces any pending callback without calling it. With no video ready it only asks the host
    // to load one, and the callback stays pending. Either way the request is reported.
    void ShowRewardVideo(AdCallback callback, const std::string& videoAdType);
    void SdkVideoAdCallBack(bool success);

    void ShowInterstitialAd();
    // Asks the host to load one first when none is ready yet.
    bool IsRewardInterstitialAdReady();
    void ShowRewardInterstitialAd(AdCallback callback);
    void SdkRewardInterstitialAdCallBack(bool success);
    void ShowBanner();
    void HideBanner();

  private:
    bool hasInit = false;
    AdCallback currentVideoAdCallback;
    AdCallback currentRewardInterstitialAdCallback;
};
