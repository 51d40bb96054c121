#pragma once

#include "game/battle/BaseGameObject.h"

// The player's character in the battle.
class Character : public BaseGameObject {
  public:
    // Back to life at lifeRate of the full life.
    void Revive(float lifeRate);
};
