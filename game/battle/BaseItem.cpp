#include "game/battle/BaseItem.h"

#include "engine/core/Fields.h"
#include "game/battle/ItemManager.h"

void BaseItem::ReadFields(const eng::Fields& fields) {
    fields.Get("itemType", itemType);
}

void BaseItem::OnEnable() {
    // Every use of a pooled pickup starts on the ground.
    springBack = false;
    isPickup = false;
}

void BaseItem::Pickup() {
    if (isPickup) return;
    isPickup = true;
    if (ItemManager* items = ItemManager::Instance()) items->Despawn(this);
}
