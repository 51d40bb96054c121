#pragma once

#include "game/foundation/util/SceneSingleton.h"

// Turns the level's wave table into monsters and keeps the live ones.
class MonsterManager : public SceneSingleton<MonsterManager> {
  public:
    void Init();
    void Tick(float delta);
};
