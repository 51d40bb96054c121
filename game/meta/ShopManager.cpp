/*
 * Applies rewards to the player's profile. GetAward picks the profile call by item kind and then
 * saves, once per call; GetItemId is a separate static lookup that touches no profile data.
 */
#include "game/meta/ShopManager.h"

#include <memory>

#include "game/foundation/profile/EquipItemData.h"
#include "game/foundation/profile/ItemType.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/foundation/profile/SaturatingMath.h"

ShopManager& ShopManager::Instance() {
    static ShopManager instance;
    return instance;
}

void ShopManager::GetAward(int itemType, int ItemNum, int id) {
    PlayerInfo& profile = PlayerInfo::Instance();
    switch (static_cast<ItemType>(itemType)) {
        case ItemType::CoinItem:
            profile.AddCoins(ItemNum);
            break;
        case ItemType::GemItem:
            profile.AddGems(ItemNum);
            break;
        case ItemType::EnergyItem:
            profile.AddEnergy(ItemNum);
            break;
        case ItemType::EXPItem:
            // The saturating sum stops a large reward from overflowing the int and turning the
            // experience negative.
            profile.SetPlayerExp(SaturatingAdd(profile.PlayerExp(), ItemNum));
            break;
        case ItemType::EquipItem:
            // One piece per grant, whatever the count.
            profile.AddEquipToBackpack(std::make_shared<EquipItemData>(id, 1));
            break;
        case ItemType::FragmentItem:
            profile.SetItemData(id, ItemNum);
            break;
        case ItemType::ReviveItem:
            // The id argument is ignored here: revive items are stored under one fixed id, unlike
            // fragments, which use the id passed in.
            profile.SetItemData(kReviveItemId, ItemNum);
            break;
        default:
            break;
    }
    profile.SaveData();
}

// Only the kind decides the result: coins give 8 whatever the count, while experience, equipment
// and fragments fall through to 0.
int ShopManager::GetItemId(int itemType, int /*ItemNum*/, int /*id*/) {
    switch (static_cast<ItemType>(itemType)) {
        case ItemType::CoinItem:
            return 8;
        case ItemType::GemItem:
            return 19;
        case ItemType::EnergyItem:
            return 32;
        case ItemType::ReviveItem:
            return kReviveItemId;
        default:
            return 0;
    }
}

bool ShopManager::HasRedpoint() const {
    return false;
}
