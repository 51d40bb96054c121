#pragma once

#include "engine/core/Object.h"

class Character;

// Creates the character once and ticks it, its skills and the pickups' flight every battle step.
class PlayerManager {
  public:
    static PlayerManager& Instance();

    void Init();
    void Tick(float delta);

    eng::Weak<Character> character;
};
