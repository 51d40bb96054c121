#include "game/battle/ItemManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/pool/PoolManager.h"
#include "game/battle/BaseItem.h"
#include "game/battle/PlayerManager.h"

void ItemManager::Init() {
    PlayerManager::Instance().ReturnAllItem();
    while (!DropItemList.empty()) {
        BaseItem* item = DropItemList.back().Get();
        DropItemList.pop_back();
        if (item) Despawn(item);
    }
}

void ItemManager::Tick(float /*delta*/) {}

void ItemManager::CreateItem(const std::vector<int>& /*itemIds*/, const std::vector<float>& /*rates*/,
                             eng::Vec3 /*position*/, int /*times*/) {}

void ItemManager::Despawn(BaseItem* item) {
    const auto it = std::find(DropItemList.begin(), DropItemList.end(), item);
    if (it != DropItemList.end()) DropItemList.erase(it);
    // A pickup taken by the hit box while in flight must leave the flight list too, or the next
    // use of this pooled copy would be pulled in from wherever it falls.
    PlayerManager::Instance().ForgetPickup(item);
    eng::PoolManager::Pools(poolName).Despawn(&item->gameObject());
}
