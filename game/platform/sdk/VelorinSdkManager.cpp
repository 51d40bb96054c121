/*
 * Keeps the one bridge the game talks to, and gives the answers for a game without a host.
 * Instance() and SetInstance() both work on the slot owned by Current(); the operations below do
 * nothing or return a fixed value, except GetID(), which hashes the device id. The slot has no
 * lock, so a bridge must not be installed while another thread uses it.
 */
#include "game/platform/sdk/VelorinSdkManager.h"

#include <utility>

#include "engine/system/Device.h"
#include "game/platform/sdk/DeviceIdHash.h"

std::unique_ptr<VelorinSdkManager>& VelorinSdkManager::Current() {
    static std::unique_ptr<VelorinSdkManager> instance;
    return instance;
}

VelorinSdkManager& VelorinSdkManager::Instance() {
    auto& instance = Current();
    // After SetInstance(nullptr) the slot is empty, and the next call builds a new base object
    // here.
    if (!instance) instance = std::make_unique<VelorinSdkManager>();
    return *instance;
}

void VelorinSdkManager::SetInstance(std::unique_ptr<VelorinSdkManager> bridge) {
    // Destroys the previous bridge, so references from earlier Instance() calls dangle from here
    // on.
    Current() = std::move(bridge);
}

std::string VelorinSdkManager::GetDataConfig(const std::string&) {
    return "";
}

std::string VelorinSdkManager::GetAllDataConfig() {
    // The Android bridge falls back to this text when its host call fails.
    return "{ \"channel\":\"101\"}";
}

void VelorinSdkManager::DataReport(const std::string&, const std::string&, const std::string&) {}

std::optional<std::string> VelorinSdkManager::GetID() {
    return DeviceIdHash(eng::Device::DeviceId());
}

void VelorinSdkManager::SystemShare(const std::string&, const std::string&) {}

void VelorinSdkManager::AdInit() {}

bool VelorinSdkManager::IsVideoAdReady() {
    return false;
}

void VelorinSdkManager::LoadVideoAd() {}

void VelorinSdkManager::ShowVideoAd() {}

bool VelorinSdkManager::IsInterstitialAdReady() {
    return false;
}

void VelorinSdkManager::LoadInterstitialAd() {}

void VelorinSdkManager::ShowInterstitialAd() {}

bool VelorinSdkManager::IsRewardInterstitialAdReady() {
    return false;
}

void VelorinSdkManager::LoadRewardInterstitialAd() {}

void VelorinSdkManager::ShowRewardInterstitialAd() {}

void VelorinSdkManager::ShowBanner() {}

void VelorinSdkManager::HideBanner() {}

void VelorinSdkManager::LoginGoogle(bool) {}

bool VelorinSdkManager::IsGoogleSignedIn() {
    return false;
}

void VelorinSdkManager::ShowAllLeaderboardsUI() {}

void VelorinSdkManager::PostScoreToLeaderboard(const std::string&, int) {}

void VelorinSdkManager::UnlockAchievement(const std::string&) {}
