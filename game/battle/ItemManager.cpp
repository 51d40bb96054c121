/*
 * Puts pickups into the battle and takes them out again, and serves item icons and award popups.
 * Drops, the start layout and the timed crate all go through Spawn, which takes a copy from the
 * pool and enters it in DropItemList; the caller then runs the item's Init and sets its position.
 * Despawn is the way back and also clears the flight list held by PlayerManager. The icon and
 * popup functions are independent of that list.
 */
#include "game/battle/ItemManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/pool/PoolManager.h"
#include "engine/system/Random.h"
#include "game/battle/BaseItem.h"
#include "game/battle/BattlePools.h"
#include "game/battle/CameraManager.h"
#include "game/battle/Character.h"
#include "game/battle/MapManager.h"
#include "game/battle/PlayerManager.h"
#include "game/foundation/config/ConfigItem.h"
#include "game/foundation/config/ConfigItemRes.h"
#include "game/foundation/localization/Localization.h"
#include "game/foundation/log/Log.h"
#include "game/foundation/profile/ItemCellData.h"
#include "game/foundation/profile/ItemType.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/foundation/profile/SaturatingMath.h"
#include "game/foundation/ui/UIManager.h"
#include "game/foundation/util/NumberText.h"
#include "game/foundation/util/Utils.h"
#include "game/meta/AwardItemData.h"
#include "game/meta/ItemIcons.h"
#include "game/meta/ShopManager.h"

namespace {

// The first pickup of a monster lies (almost) on it, the others scatter a little around it.
constexpr float kFirstDropDistance = 0.01f;
constexpr float kScatterMin = 0.1f;
constexpr float kScatterMax = 0.5f;

// Keeps a scattered point inside the level's walk rectangle, so a drop near the border stays
// within reach.
eng::Vec3 InsideWalk(eng::Vec2 point) {
    return {MapManager::ClampWalkX(point.x), MapManager::ClampWalkY(point.y), 0};
}

}  // namespace

void ItemManager::ReadFields(const eng::Fields& fields) {
    fields.Ref("_ItemRoot", _ItemRoot);
}

void ItemManager::Init() {
    // Captured pickups go back first, then the loop empties what is left on the ground.
    PlayerManager::Instance().ReturnAllItem();
    while (!DropItemList.empty()) {
        BaseItem* item = DropItemList.back().Get();
        // The entry is popped before Despawn, so the loop ends even when the weak reference is
        // empty, and Despawn's own search simply finds nothing to erase.
        DropItemList.pop_back();
        if (item) Despawn(item);
    }
    // A resumed run found its start laid out already.
    if (PlayerInfo::Instance().CurrentGameTime() == 0) CreateFreshRunItems();
}

void ItemManager::CreateFreshRunItems() {
    const Character* hero = PlayerManager::Instance().GetCharacter();
    // Without a character the start is laid out around the origin.
    const eng::Vec2 at = hero ? hero->transform().position().xy() : eng::Vec2{};
    for (int i = 0; i < kStartEnergyItemCount; ++i) {
        const eng::Vec2 p = Utils::GetRandomPosition(at, 1);
        Place(kStartEnergyItemId, {p.x, p.y, 0});
    }
    Place(kStartCoinBoxItemId, {at.x, at.y + 1, 0});
}

void ItemManager::Tick(float delta) {
    tempBoxItem1Time += delta;
    // The comparison is strict and the overshoot is dropped: with steps of 0.5 and a limit of 10,
    // the crate comes on step 21 at 10.5, and the count starts again from 0.
    if (tempBoxItem1Time <= createBoxItem1Time) return;
    CreateBoxItem1();
    tempBoxItem1Time = 0;
}

void ItemManager::CreateBoxItem1() {
    // The crate is placed around the camera's centre rather than the character, then clamped to
    // the walk rectangle.
    Place(kCrateItemId, InsideWalk(Utils::GetRandomPosition(CameraManager::Center(), kCrateRadius)));
}

void ItemManager::CreateItem(const std::vector<int>& createItemList,
                             const std::vector<float>& createItemRateList, eng::Vec3 position, int awardNum) {
    int spawned = 0;
    // The rate list sets the number of slots, so ids beyond its end are never looked at. Each slot
    // draws for itself, and one kill may drop several things or none: with rates 1 and 0.25, slot
    // 0 always drops, while slot 1 drops on a draw of 0.2 but not on 0.6.
    for (std::size_t i = 0; i < createItemRateList.size(); ++i) {
        if (eng::Random::Range(0.0f, 1.0f) > createItemRateList[i]) continue;
        if (i >= createItemList.size()) {
            Log::Warning("drop slot " + NumberText::Integer(static_cast<int>(i)) +
                         " has a rate but no item id");
            continue;
        }
        const ConfigItem* row = ConfigItem::GetByKey(createItemList[i]);
        if (!row) {
            Log::Warning("drop slot " + NumberText::Integer(static_cast<int>(i)) +
                         " names an item without a row:" + NumberText::Integer(createItemList[i]));
            continue;
        }
        const auto type = static_cast<ItemType>(row->ItemType);
        // Experience has no pickup and does not count in spawned, so the first real pickup after
        // it still gets the spot closest to the monster.
        if (type == ItemType::EXPItem) {
            PlayerInfo& profile = PlayerInfo::Instance();
            profile.SetCurrentExp(SaturatingAdd(profile.CurrentExp(), row->Num));
            continue;
        }
        BaseItem* item = Spawn(*row);
        if (!item) continue;
        // The count travels as an int inside std::any, so the receiver must read it back as
        // exactly an int. Other kinds get an empty any.
        item->Init(*row, type == ItemType::BoxItem2 ? std::any(awardNum) : std::any());
        const float distance =
            spawned == 0 ? kFirstDropDistance : eng::Random::Range(kScatterMin, kScatterMax);
        item->transform().SetPosition(InsideWalk(Utils::GetRandomPosition(position.xy(), distance)));
        // Counts only pickups that were really spawned; a slot that failed does not use up the
        // near spot.
        ++spawned;
    }
}

void ItemManager::Place(int itemId, eng::Vec3 position) {
    const ConfigItem* row = ConfigItem::GetByKey(itemId);
    if (!row) {
        Log::Warning("item row is missing:" + NumberText::Integer(itemId));
        return;
    }
    BaseItem* item = Spawn(*row);
    if (!item) return;
    // The item is already in DropItemList here, since Spawn enters it before returning.
    item->Init(*row);
    item->transform().SetPosition(position);
}

BaseItem* ItemManager::Spawn(const ConfigItem& configItem) {
    // Equipment ignores its own ResId and takes the shared look.
    const int resId = static_cast<ItemType>(configItem.ItemType) == ItemType::EquipItem ? kEquipItemResId
                                                                                        : configItem.ResId;
    const ConfigItemRes* res = ConfigItemRes::GetByKey(resId);
    if (!res) {
        Log::Warning("item " + NumberText::Integer(configItem.Id) +
                     " has no look row:" + NumberText::Integer(resId));
        return nullptr;
    }
    eng::Pool& pool = eng::PoolManager::Pools(poolName);
    const std::string_view name = TemplateName(res->Path);
    // The sub-pool must exist before a copy can be asked for by name.
    if (!EnsureSubPool(pool, name, res->Path)) return nullptr;
    eng::GameObject* object = pool.Spawn(name, _ItemRoot);
    if (!object) {
        Log::Info([&] { return "tran is null itemName:" + std::string(name); });
        return nullptr;
    }
    auto* item = object->GetComponent<BaseItem>();
    if (!item) {
        Log::Error("pickup template has no pickup component:" + res->Path);
        // The copy is already out of the pool at this point, so it is handed back rather than left
        // in the scene without an owner.
        pool.Despawn(object);
        return nullptr;
    }
    // Entered only after all checks have passed, so a failed spawn leaves no trace in the list.
    DropItemList.emplace_back(item);
    return item;
}

// The item must not be null, as its game object is used at the end. It need not be in
// DropItemList: Init removes the entry before calling this.
void ItemManager::Despawn(BaseItem* item) {
    const auto it = std::find(DropItemList.begin(), DropItemList.end(), item);
    if (it != DropItemList.end()) DropItemList.erase(it);
    // A pickup taken by the hit box while in flight must leave the flight list too, or the next
    // use of this pooled copy would be pulled in from wherever it falls.
    PlayerManager::Instance().ForgetPickup(item);
    eng::PoolManager::Pools(poolName).Despawn(&item->gameObject());
}

void ItemManager::OpenCoinBoxDialog() {
    if (UIManager* ui = UIManager::Instance()) ui->OpenQueueUI(UIID::CoinBoxDialog);
}

std::shared_ptr<eng::Sprite> ItemManager::ItemIcon(const std::string& iconName) {
    return ItemIcons::Icon(iconName);
}

std::shared_ptr<eng::Sprite> ItemManager::FragmentIcon(EquipType equipType) {
    switch (equipType) {
        case EquipType::Wrister:
            return ItemIcon("SuiPianWrister");
        case EquipType::Ring:
            return ItemIcon("SuiPianRing");
        case EquipType::Cloth:
            return ItemIcon("SuiPianCloth");
        case EquipType::Belt:
            return ItemIcon("SuiPianBelt");
        case EquipType::Shoe:
            // This name ends in Shoes although the enumerator is Shoe, so the names cannot be
            // built from the enumerators.
            return ItemIcon("SuiPianShoes");
        default:
            return ItemIcon("SuiPianWeapon");
    }
}

void ItemManager::ShowAwardItemDialog(int itemId, int itemNum) {
    const ConfigItem* row = ConfigItem::GetByKey(itemId);
    UIManager* ui = UIManager::Instance();
    // The row goes into the award cell, so an unknown id opens nothing.
    if (!row || !ui) return;
    AwardItemData award({ItemCellData(itemId, itemNum, row)}, Localization::GetString("AwardTitle"), "",
                        {0, 0});
    ui->OpenUI(UIID::AwardItemDialog, "AwardItemData", std::move(award));
}

void ItemManager::ShowAwardItemDialog(std::string_view itemIds, const std::string& title,
                                      const std::string& desc) {
    std::vector<ItemCellData> granted;
    for (int id : Utils::StrToIntList(itemIds)) {
        const ConfigItem* row = ConfigItem::GetByKey(id);
        if (!row || row->Num < 1) continue;
        // The grant comes before any popup and does not depend on one: without a UIManager the
        // player still receives the items. An id that the parsed list repeats is granted again and
        // gets a cell of its own.
        ShopManager::Instance().GetAward(row->ItemType, row->Num, row->ResId);
        granted.emplace_back(id, row->Num, row);
    }
    if (granted.empty()) return;
    if (UIManager* ui = UIManager::Instance())
        ui->OpenQueueUI(UIID::AwardItemDialog, "AwardItemData",
                        AwardItemData(std::move(granted), title, desc, {0, 0}));
}

bool ItemManager::IsMergeItemType(int itemType) {
    // Any number outside the listed kinds, including one that matches no enumerator, reaches the
    // default and keeps its own cells.
    switch (static_cast<ItemType>(itemType)) {
        case ItemType::CoinItem:
        case ItemType::EXPItem:
        case ItemType::GemItem:
        case ItemType::FragmentItem:
        case ItemType::EnergyItem:
            return true;
        default:
            return false;
    }
}
