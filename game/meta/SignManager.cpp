/*
 * A singleton that reports no sign-in reward, without reading any state.
 */
#include "game/meta/SignManager.h"

SignManager& SignManager::Instance() {
    static SignManager instance;
    return instance;
}

bool SignManager::HasSignReward() const {
    return false;
}
