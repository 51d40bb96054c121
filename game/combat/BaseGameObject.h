#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// A hit's amount as the damageable objects hand it around.
class IDamage {
  public:
    virtual ~IDamage() = default;
    virtual int GetValue() const = 0;
    virtual void SetValue(int value) = 0;
};

// Something in the battle that can be hurt or picked up: the character, the monsters, the pickups,
// the projectiles and the battle manager itself. Contact code finds one on the other collider and
// then asks what it is.
class Damagedable : public eng::Behaviour {
  public:
    virtual bool IsDamaged() = 0;
    virtual bool OnDamaged(IDamage& damage, eng::Vec3 point) = 0;
};

// The base of the battle's own objects (the character, the monsters and the battle manager); the
// skill controllers take one as their owner.
class BaseGameObject : public Damagedable {
  public:
    bool IsDamaged() override { return false; }
    bool OnDamaged(IDamage& /*damage*/, eng::Vec3 /*point*/) override { return true; }
};
