#pragma once

#include "engine/core/Component.h"

// Something in the battle that can be hurt: the character, the monsters, the pickups, the
// projectiles and the battle manager itself.
class Damagedable : public eng::Behaviour {};

// The base of the battle's own objects (the character, the monsters and the battle manager).
class BaseGameObject : public Damagedable {};
