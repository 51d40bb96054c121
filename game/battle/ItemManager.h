#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/foundation/util/SceneSingleton.h"

class BaseItem;

// Stand-in until the drops land: it keeps the pickups on the ground and takes the calls the battle
// makes, but rolls no drops and spawns nothing. It will be the battle's drops: rolling drop slots,
// spawning pickups and keeping the ones on the ground.
class ItemManager : public SceneSingleton<ItemManager> {
  public:
    // Per run: the captured pickups and those on the ground go back to the pool.
    void Init();
    void Tick(float delta);
    // Rolls a dying monster's drop slots `times` times at `position`; no pickups exist yet.
    void CreateItem(const std::vector<int>& itemIds, const std::vector<float>& rates, eng::Vec3 position,
                    int times);
    // Takes the pickup off the ground and out of the flight list, and back to the "Item" pool.
    void Despawn(BaseItem* item);

    // The pickups on the ground, in the order they fell.
    std::vector<eng::Weak<BaseItem>> DropItemList;

    static constexpr std::string_view poolName = "Item";
};
