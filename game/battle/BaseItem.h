#pragma once

#include "game/battle/ItemType.h"
#include "game/combat/BaseGameObject.h"

// Stand-in until the pickups are built: the pooled pickup on the ground with only what the pickup
// motion and the hit box use. Taking it hands it back to the drop manager.
class BaseItem : public Damagedable {
  public:
    bool IsDamaged() override { return false; }
    bool OnDamaged(IDamage& /*damage*/, eng::Vec3 /*point*/) override { return true; }

    // Takes the pickup once.
    virtual void Pickup();

    void ReadFields(const eng::Fields& fields) override;
    void OnEnable() override;

    ItemType itemType = ItemType::None;
    // Done springing away from the character; it now flies in.
    bool springBack = false;
    bool isPickup = false;
};
