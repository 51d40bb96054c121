#include "game/battle/PlayerManager.h"

#include "game/battle/Character.h"

PlayerManager& PlayerManager::Instance() {
    static PlayerManager instance;
    return instance;
}

void PlayerManager::Init() {}

void PlayerManager::Tick(float /*delta*/) {}
