#include "game/platform/ads/RewardVideoButton.h"

#include <utility>

#include "game/foundation/localization/Localization.h"
#include "game/foundation/log/Log.h"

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
    // The screen manager cannot float tips yet, so the text goes to the log until it can.
    const std::string text = Localization::GetString("NoVideo");
    Log::Info([&] { return "Tip: " + text; });
}
