#pragma once

#include "game/battle/BaseWeapon.h"

// The gun the character holds: the bullets leave its muzzle; it has no swing of its own.
class GunWeapon : public BaseWeapon {};
