#pragma once

#include <any>

#include "game/combat/BaseGameObject.h"
#include "game/foundation/profile/ItemType.h"

struct ConfigItem;

// A pickup on the ground, spawned by the drop manager from the template of its item row; the
// template carries the subclass of its kind. It is taken when the character's hit box touches
// it, when the pickup motion brings it in, or (a crate) when a player projectile hits it: the
// effect applies once, and the pickup goes back to the pool and plays its sound.
class BaseItem : public Damagedable {
  public:
    bool IsDamaged() override { return false; }
    bool OnDamaged(IDamage& /*damage*/, eng::Vec3 /*point*/) override { return true; }

    // Every use of a pooled pickup starts here: the row, the argument (a skill box's award
    // number), and the flags cleared.
    virtual void Init(const ConfigItem& configItem, std::any args = {});
    // Takes the pickup once: a second call in the same life (a touch and a fly-in, or a hit and
    // a touch in one step) does nothing. Its effect, then the sound.
    void Pickup();

    // Done springing away from the character; it now flies in.
    bool springBack = false;
    bool isPickup = false;
    ItemType itemType = ItemType::None;
    // Null until Init: a pickup without a row has no effect.
    const ConfigItem* _ConfigItem = nullptr;
    std::any Args;

  protected:
    // The effect of the kind; it ends by handing the pickup back to the pool unless the kind says
    // otherwise.
    virtual void Take() = 0;
    void ReturnToPool();
};
