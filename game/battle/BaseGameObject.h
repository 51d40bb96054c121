#pragma once

#include "engine/core/Component.h"

// Stand-in until the damage model lands: an empty base. It will be the base of everything in the
// battle that can be hit or picked up (the character, the monsters, the battle manager, the
// pickups and the projectiles), with IsDamaged and OnDamaged.
class Damagedable : public eng::Behaviour {};

// Stand-in until the damage model lands: an empty base. It will be the base of the battle's own
// objects (the character, the monsters and the battle manager), answering as one that is not
// damaged and takes every hit.
class BaseGameObject : public Damagedable {};
