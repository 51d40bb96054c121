#pragma once

#include <string>

#include "game/platform/ads/AdsManager.h"

// What every video button does when pressed: without a ready video it shows the "NoVideo" tip and
// asks nothing more; otherwise it shows the video for the placement. onResult gets the host's
// success flag; grant the reward only when it is true. Returns whether a video was requested.
bool RequestRewardVideo(AdsManager::AdCallback onResult, const std::string& videoAdType);

// The floating tip telling the player that no video can be watched right now.
void ShowNoVideoTip();
