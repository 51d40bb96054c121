#include "game/battle/Character.h"

void Character::Revive(float /*lifeRate*/) {}
