#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/foundation/profile/EquipType.h"
#include "game/foundation/util/SceneSingleton.h"
#include "game/meta/ItemIcons.h"

namespace eng {
class Sprite;
class Transform;
}  // namespace eng
class BaseItem;
struct ConfigItem;

// The battle's drops: it rolls a killed monster's drop slots, spawns the pickups from the "Item"
// pool under the item root and keeps the ones on the ground, lays out a fresh run's start, and
// drops a crate near the view every ten seconds. It also serves the item icons and the award
// popups the whole game uses.
class ItemManager : public SceneSingleton<ItemManager> {
  public:
    static constexpr std::string_view poolName = "Item";
    static constexpr std::string_view kItemsAtlas = ItemIcons::kAtlas;
    // The rows the drops name by id: a fresh run's energy gems and coin box, the crate.
    static constexpr int kStartEnergyItemId = 1;
    static constexpr int kStartEnergyItemCount = 5;
    static constexpr int kCrateItemId = 6;
    static constexpr int kStartCoinBoxItemId = 17;
    // The look every equipment pickup shares.
    static constexpr int kEquipItemResId = 2001;
    static constexpr float kCrateRadius = 5;

    // Per run: the captured pickups and those on the ground go back to the pool; a fresh run (no
    // saved battle time) gets its five gems around the character and the coin box above it. The
    // crate timer carries over.
    void Init();
    // The crate timer; it runs while the battle plays, boss fights included.
    void Tick(float delta);
    // Rolls a dying monster's drop slots at position: slot i drops createItemList[i] when a draw
    // from [0, 1] is at most createItemRateList[i]. Experience is added to the run at once;
    // anything else lands around position, a skill box carrying awardNum. A slot without an id
    // or an item row is skipped.
    void CreateItem(const std::vector<int>& createItemList, const std::vector<float>& createItemRateList,
                    eng::Vec3 position, int awardNum);
    // A pickup for the row from the pool, on the ground but not yet initialised (the caller calls
    // its Init and places it); null when the row has no look or its template is missing.
    BaseItem* Spawn(const ConfigItem& configItem);
    // A pickup of the row, initialised without an argument, at position as it is; a missing row
    // places nothing.
    void Place(int itemId, eng::Vec3 position);
    // Takes the pickup off the ground and out of the flight list, and back to the "Item" pool.
    void Despawn(BaseItem* item);

    // The coin roulette, queued half a second after a coin box is taken.
    void OpenCoinBoxDialog();

    // The sprite of that name in the item atlas; null (and looked for again next time) when the
    // atlas lacks it.
    static std::shared_ptr<eng::Sprite> ItemIcon(const std::string& iconName);
    // The fragment icon of a slot; the weapon's for any value that is no other slot.
    static std::shared_ptr<eng::Sprite> FragmentIcon(EquipType equipType);
    // The award popup for one item already granted: it opens at once and grants nothing.
    static void ShowAwardItemDialog(int itemId, int itemNum);
    // Grants the rows of a "|" list of item ids (rows with a count below 1 are skipped) and queues
    // one award popup listing them; nothing opens when nothing was granted.
    static void ShowAwardItemDialog(std::string_view itemIds, const std::string& title,
                                    const std::string& desc);
    // Whether equal ids of the kind add up in one cell of a list shown to the player.
    static bool IsMergeItemType(int itemType);

    void ReadFields(const eng::Fields& fields) override;

    // The pickups on the ground, in the order they fell.
    std::vector<eng::Weak<BaseItem>> DropItemList;
    // Scene object beside the manager: it lives as long as the manager does.
    eng::Transform* _ItemRoot = nullptr;
    float createBoxItem1Time = 10;
    float tempBoxItem1Time = 0;

  private:
    void CreateFreshRunItems();
    void CreateBoxItem1();
};
