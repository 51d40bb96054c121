#pragma once

#include "game/battle/BaseGameObject.h"

// Stand-in until the character lands: it has no life, movement, skills or hit box, and Revive
// does nothing. It will be the player's hero on the field: walking by the joystick, running the
// player's skills, hurt by what touches its hit box, and dying into a revive decision.
class Character : public BaseGameObject {
  public:
    // Will bring it back to life at lifeRate of its full life.
    void Revive(float lifeRate);
};
