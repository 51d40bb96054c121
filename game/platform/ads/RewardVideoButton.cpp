/*
 * Joins the readiness check, the tip and the ad request, so a callback is handed to AdsManager
 * only when a video is ready.
 */
#include "game/platform/ads/RewardVideoButton.h"

#include <utility>

#include "game/foundation/localization/Localization.h"
#include "game/foundation/ui/UIManager.h"

bool RequestRewardVideo(AdsManager::AdCallback onResult, const std::string& videoAdType) {
    AdsManager& ads = AdsManager::Instance();
    if (!ads.IsRewardVideoReady("")) {
        ShowNoVideoTip();
        return false;
    }
    ads.ShowRewardVideo(std::move(onResult), videoAdType);
    return true;
}

void ShowNoVideoTip() {
    // Without a UI manager the tip is skipped silently.
    if (UIManager* ui = UIManager::Instance()) ui->OpenTip(Localization::GetString("NoVideo"));
}
