#include "game/foundation/profile/PlayerInfo.h"

PlayerInfo& PlayerInfo::Instance() {
    static PlayerInfo instance;
    return instance;
}

void PlayerInfo::SaveData() { ++saveCount_; }

void PlayerInfo::ResetGameData() {
    currentGameTime_ = 0;
    currentKilled_ = 0;
}

void PlayerInfo::SettleGameData() { ResetGameData(); }
