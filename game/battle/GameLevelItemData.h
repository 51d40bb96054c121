#pragma once

#include "game/battle/GameLevelData.h"

struct ConfigGameLevel;

// A level as the level carousels show it: its row and its progress record.
class GameLevelItemData : public ItemData {
  public:
    const ConfigGameLevel* Config = nullptr;
    GameLevelData* Data = nullptr;

    GameLevelItemData(const ConfigGameLevel* config, GameLevelData* data) : Config(config), Data(data) {}
};
