#pragma once

#include "game/foundation/profile/ItemData.h"

struct ConfigGameLevelMonster;
struct ConfigMonster;

// One wave entry of a run: where the wave stands, kept with the profile so a run can resume.
class MonsterData : public ItemData {
  public:
    bool isEnterGame = false;   // made its first appearance
    bool isTip = false;         // its announcement was shown
    bool isLerpCamera = false;  // its camera size change was started
    float tempCreateTime = 0;   // seconds since the last placement
    int configGameLevelMonsterId = 0;
    int configMonsterId = 0;
    int HP = 0;  // a boss's remaining life as last recorded
    const ConfigGameLevelMonster* gamelevelMonster = nullptr;
    const ConfigMonster* configMonster = nullptr;
};
