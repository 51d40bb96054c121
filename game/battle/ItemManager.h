#pragma once

#include "game/foundation/util/SceneSingleton.h"

// Stand-in until the drops land: Init and Tick do nothing. It will be the battle's drops: rolling
// drop slots, spawning pickups and keeping the ones on the ground.
class ItemManager : public SceneSingleton<ItemManager> {
  public:
    void Init();
    void Tick(float delta);
};
