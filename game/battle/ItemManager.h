#pragma once

#include "game/foundation/util/SceneSingleton.h"

// The battle's drops: rolls drop slots, spawns pickups and keeps the ones on the ground.
class ItemManager : public SceneSingleton<ItemManager> {
  public:
    void Init();
    void Tick(float delta);
};
