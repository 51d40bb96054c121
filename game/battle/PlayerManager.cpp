/*
 * Runs the character and the flight of pickups to it, one battle step at a time. A pickup starts
 * in ItemManager's DropItemList, where it may be pulled closer; once near enough it moves to
 * pickupItemList, springs away, flies back and is taken. Entries of both lists can read null, so
 * each is checked before use. Tick does nothing until Init has made the character.
 */
#include "game/battle/PlayerManager.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/battle/BaseItem.h"
#include "game/battle/Character.h"
#include "game/battle/EffectManager.h"
#include "game/battle/ItemManager.h"
#include "game/combat/SkillManager.h"
#include "game/foundation/log/Log.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/foundation/profile/PlayerInfoKey.h"
#include "game/foundation/util/NumberText.h"

namespace {

float Distance(const BaseItem& item, eng::Vec2 to) {
    return eng::Vec2::Distance(item.transform().position().xy(), to);
}

// Moves the pickup by `step` along the line to `to` (negative: away from it), on the ground plane.
void MoveToward(BaseItem& item, eng::Vec2 to, float step) {
    // Only x and y count; z is set to 0 on every move. At speed 4 and a delta of 0.02 the step is
    // 0.08 units.
    const eng::Vec2 p = item.transform().position().xy();
    const eng::Vec2 v = (to - p).Normalized() * step;
    item.transform().SetPosition({p.x + v.x, p.y + v.y, 0});
}

bool FliesInAfterBoss(ItemType type) {
    return type == ItemType::EquipItem || type == ItemType::FragmentItem || type == ItemType::CoinItem;
}

}  // namespace

PlayerManager& PlayerManager::Instance() {
    static PlayerManager instance;
    return instance;
}

// Both callbacks capture this, which holds because the one instance is a function static that
// lives until the process exits.
PlayerManager::PlayerManager() {
    // The player-level reward records live in the save file for the whole process.
    PlayerInfo::Instance().RegisterEntry(
        PlayerInfo::Key::PlayerInfoData, [this] { return playerInfoData.ToString(); },
        [this](std::string_view text) { playerInfoData.FromString(text); });
}

void PlayerManager::Init() {
    // The reference is weak: a character that still exists is reused, and one that is gone is made
    // again.
    if (!character) CreateCharacter();
    Character* hero = character.Get();
    // Without its character there is no run to set up (the missing template was logged).
    if (!hero) return;
    hero->Init();
    SkillManager& skills = SkillManager::Instance();
    // This object outlives a run, so Init can come again; removing first leaves one subscription
    // instead of one more per run.
    skills.onSkillChanged.Remove(this, &PlayerManager::onSkillChanged);
    skills.onSkillChanged.Add(this, &PlayerManager::onSkillChanged);
    detectingRadius = PlayerInfo::Instance().PlayerMagnet();
    // Each run starts without the wide pull on equipment, fragments and coins.
    autoMagnetEquip = false;
    if (EffectManager* effects = EffectManager::Instance()) effects->Init();
    Log::Info(
        [this] { return "`````````````````````detectingRadius:" + NumberText::Float(detectingRadius); });
}

void PlayerManager::CreateCharacter() {
    auto prototype = eng::Resources::Load<eng::Template>(kCharacterTemplate);
    if (!prototype) {
        Log::Error("character template is missing:" + std::string(kCharacterTemplate));
        return;
    }
    eng::GameObject* object = eng::Instantiate(*prototype);
    object->transform().SetPosition({0, 0, 0});
    character = object->GetComponent<Character>();
    // On either failure character stays null, and Init and Tick then return early.
    if (!character) Log::Error("character template has no Character:" + std::string(kCharacterTemplate));
}

void PlayerManager::onSkillChanged(SkillType type, float /*num*/) {
    // The event's number is ignored: the full radius is read again from PlayerInfo, so repeated
    // changes can't add up wrongly here.
    if (type != SkillType::MagnetRate) return;
    detectingRadius = PlayerInfo::Instance().PlayerMagnet();
    Log::Info(
        [this] { return "``````onSkillChanged detectingRadius:" + NumberText::Float(detectingRadius); });
}

void PlayerManager::Tick(float delta) {
    Character* hero = character.Get();
    if (!hero) return;
    // The character goes first, so the pickup distances below use its new position. Capture
    // precedes FlyCaptured, so a pickup caught in this step also starts its spring in it.
    hero->Tick(delta);
    MagnetGround(delta);
    Capture();
    FlyCaptured(delta);
}

// Uses character without a null check, relying on Tick having made it, as do Capture and
// FlyCaptured.
void PlayerManager::MagnetGround(float delta) {
    ItemManager* items = ItemManager::Instance();
    if (!items) return;
    const eng::Vec2 to = character->transform().position().xy();
    auto& ground = items->DropItemList;
    for (auto i = ground.size(); i-- > 0;) {
        BaseItem* item = ground[i].Get();
        if (!item) continue;
        const float d = Distance(*item, to);
        // With the default radii, a gem at 0.4 is pulled and one at 0.6 stays; inside 0.3 Capture
        // takes over. The despawn test comes second, so a gem within the magnet radius is never
        // dropped for distance.
        if (item->itemType == ItemType::SkillEnergyItem && d > pickupRadius && d < detectingRadius) {
            MoveToward(*item, to, magnetspeed * delta);
            Log::Info("MagnetEnergyItem 11111111111111");
        } else if (d > kDespawnDistance) {
            items->Despawn(item);
        }
    }
    if (!autoMagnetEquip) return;
    // The types here exclude energy gems, so no pickup is pulled twice in one step.
    for (auto i = ground.size(); i-- > 0;) {
        BaseItem* item = ground[i].Get();
        if (!item || !FliesInAfterBoss(item->itemType)) continue;
        const float d = Distance(*item, to);
        if (d > pickupRadius && d < kAfterBossRadius) {
            MoveToward(*item, to, magnetspeed * delta);
            Log::Info("MagnetEquipItem 11111111111111");
        }
    }
}

void PlayerManager::Capture() {
    ItemManager* items = ItemManager::Instance();
    if (!items) return;
    const eng::Vec2 to = character->transform().position().xy();
    auto& ground = items->DropItemList;
    for (auto i = ground.size(); i-- > 0;) {
        BaseItem* item = ground[i].Get();
        // Crates and skill boxes are taken only by touching the hit box.
        if (!item || item->itemType == ItemType::BoxItem1 || item->itemType == ItemType::BoxItem2) continue;
        if (Distance(*item, to) >= pickupRadius) continue;
        // Erasing while walking backwards leaves the indexes still to visit unchanged. Off the
        // ground list, the pickup is moved by FlyCaptured alone.
        ground.erase(ground.begin() + static_cast<std::ptrdiff_t>(i));
        pickupItemList.emplace_back(item);
    }
}

void PlayerManager::FlyCaptured(float delta) {
    const eng::Vec2 to = character->transform().position().xy();
    // Entries appended during the loop lie past i and wait for the next step.
    for (auto i = pickupItemList.size(); i-- > 0;) {
        BaseItem* item = pickupItemList[i].Get();
        if (!item) {
            pickupItemList.erase(pickupItemList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const float d = Distance(*item, to);
        // Two phases: away at pickspeed until 0.6 units off, then back at magnetspeed until within
        // 0.3. With the character still, going from 0.3 to 0.6 at 2.5 a second takes 0.12 s. The
        // step that sets springBack doesn't move the pickup.
        if (!item->springBack) {
            if (d < kSpringDistance)
                MoveToward(*item, to, -pickspeed * delta);
            else
                item->springBack = true;
        } else if (d < pickupRadius) {
            // Leaves the list before Pickup runs, since i may no longer name this entry
            // afterwards.
            pickupItemList.erase(pickupItemList.begin() + static_cast<std::ptrdiff_t>(i));
            Log::Info("UpdatePickupDropItem 22222222222");
            item->Pickup();
        } else {
            MoveToward(*item, to, magnetspeed * delta);
        }
    }
}

void PlayerManager::PickupAllEnergyItem() {
    ItemManager* items = ItemManager::Instance();
    if (!items) return;
    auto& ground = items->DropItemList;
    for (auto i = ground.size(); i-- > 0;) {
        BaseItem* item = ground[i].Get();
        if (!item || item->itemType != ItemType::SkillEnergyItem) continue;
        ground.erase(ground.begin() + static_cast<std::ptrdiff_t>(i));
        // Skips the spring, so even a gem close by heads straight for the character.
        item->springBack = true;
        pickupItemList.emplace_back(item);
        Log::Info("UpdateCanPickupDropItem 11111111111111");
    }
}

void PlayerManager::ReturnAllItem() {
    ItemManager* items = ItemManager::Instance();
    while (!pickupItemList.empty()) {
        BaseItem* item = pickupItemList.back().Get();
        // Popped before Despawn, so the loop ends even if entries are null or there is no
        // ItemManager, in which case the list is just emptied.
        pickupItemList.pop_back();
        if (item && items) items->Despawn(item);
    }
}

// Does nothing for a pickup not in flight, so it can be called for one still on the ground.
void PlayerManager::ForgetPickup(const BaseItem* item) {
    const auto it = std::find(pickupItemList.begin(), pickupItemList.end(), item);
    if (it != pickupItemList.end()) pickupItemList.erase(it);
}
