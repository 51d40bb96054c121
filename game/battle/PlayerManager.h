#pragma once

#include "engine/core/Object.h"

class Character;

// Stand-in until the character and the pickups land: Init and Tick do nothing and no character
// is created. It will create the character once and tick it, its skills and the pickups' flight
// every battle step.
class PlayerManager {
  public:
    static PlayerManager& Instance();

    void Init();
    void Tick(float delta);

    eng::Weak<Character> character;  // null until the character lands
};
