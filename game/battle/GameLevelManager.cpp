#include "game/battle/GameLevelManager.h"

GameLevelManager& GameLevelManager::Instance() {
    static GameLevelManager instance;
    return instance;
}

void GameLevelManager::UpdateGamelevelAward() {}
