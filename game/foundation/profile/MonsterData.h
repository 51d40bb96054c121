#pragma once

#include <string>
#include <string_view>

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

    // The three flags as 1 or 0, the timer, the wave row, the monster row and HP: 1,0,0,2.5,101,3,0.
    std::string ToString() const override;
    // Looks both rows up once every field has been read.
    void FromString(std::string_view text) override;
};
