#pragma once

#include "game/foundation/util/SceneSingleton.h"

// Stand-in until the monsters and waves land: Init and Tick do nothing. It will turn the level's
// wave table into monsters and keep the live ones.
class MonsterManager : public SceneSingleton<MonsterManager> {
  public:
    void Init();
    void Tick(float delta);
};
