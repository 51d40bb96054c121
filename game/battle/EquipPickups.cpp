/*
 * Draws equipment and fragment pickups and, when they are taken, adds them to the run's list
 * instead of granting them. Each Init runs the base set-up first and then looks up sprites by the
 * row's ResId; both Take methods end in KeepForSettlement, which lists the item, despawns the
 * pickup and saves.
 */
#include "game/battle/EquipPickups.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/GameLevelManager.h"
#include "game/battle/ItemManager.h"
#include "game/foundation/config/ConfigItem.h"
#include "game/foundation/config/ConfigItemRes.h"
#include "game/foundation/log/Log.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/meta/EquipManager.h"

namespace {

// Listed for the settlement; the save keeps the list for a run that is resumed later.
void KeepForSettlement(BaseItem& item, int num) {
    if (const ConfigItem* row = item._ConfigItem) {
        // The entry is built from the row and the count, before the pickup goes back, so it does
        // not refer to the pickup itself.
        GameLevelManager::Instance().PickUpItemData.emplace_back(row->Id, num, row);
        if (ItemManager* items = ItemManager::Instance()) items->Despawn(&item);
    }
    // Saved after the listing, so the saved list already holds this item.
    PlayerInfo::Instance().SaveData();
}

}  // namespace

void EquipItem::ReadFields(const eng::Fields& fields) {
    fields.Ref("equipRenderer", equipRenderer);
    fields.Ref("qualityRenderer", qualityRenderer);
}

void EquipItem::Init(const ConfigItem& configItem, std::any /*args*/) {
    BaseItem::Init(configItem);
    const auto look = EquipManager::Instance().EquipPieceLook(configItem.ResId);
    if (!look) return;
    // Icon and frame are set independently: a missing one leaves its renderer untouched and does
    // not hold back the other.
    if (equipRenderer && look->icon) equipRenderer->SetSprite(look->icon);
    if (qualityRenderer && look->qualityFrame) qualityRenderer->SetSprite(look->qualityFrame);
}

void EquipItem::Take() {
    KeepForSettlement(*this, 1);
}

void FragmentItem::ReadFields(const eng::Fields& fields) {
    fields.Ref("fragmentRenderer", fragmentRenderer);
}

void FragmentItem::Init(const ConfigItem& configItem, std::any /*args*/) {
    BaseItem::Init(configItem);
    configItemRes = ConfigItemRes::GetByKey(configItem.ResId);
    if (!configItemRes) return;
    auto sprite = ItemManager::ItemIcon(configItemRes->IconName);
    if (!sprite) {
        Log::Error("找不Sprites/Items目录下装备ICON：" + configItemRes->IconName);
        return;
    }
    if (fragmentRenderer) fragmentRenderer->SetSprite(sprite);
}

void FragmentItem::Take() {
    // Listed as one entry with the row's count: a row with Num 5 adds a single entry of 5, where
    // an equipment piece counts 1.
    KeepForSettlement(*this, _ConfigItem ? _ConfigItem->Num : 0);
}
