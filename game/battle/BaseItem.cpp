/*
 * Carries a pooled pickup through one life: Init clears what the last use left, Pickup applies the
 * effect and sound once, and ReturnToPool ends it.
 */
#include "game/battle/BaseItem.h"

#include <utility>

#include "game/battle/ItemManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/config/ConfigItem.h"

void BaseItem::Init(const ConfigItem& configItem, std::any args) {
    // Only the row's address is kept, so the row must outlive the pickup's use.
    _ConfigItem = &configItem;
    Args = std::move(args);
    springBack = false;
    isPickup = false;
    itemType = static_cast<ItemType>(configItem.ItemType);
}

void BaseItem::Pickup() {
    if (isPickup) return;
    // Set before the effect, so nothing the effect sets off can take it a second time.
    isPickup = true;
    // Runs before the manager check, so the effect applies even without sound.
    Take();
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    if (itemType == ItemType::SkillEnergyItem)
        audio->PlayAudio(AudioType::Pick, 2, false, 1);
    else
        audio->PlayAudio(AudioType::Pick1, 1, false, 1);
}

void BaseItem::ReturnToPool() {
    if (ItemManager* items = ItemManager::Instance()) items->Despawn(this);
}
