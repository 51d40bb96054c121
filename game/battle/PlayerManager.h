#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "game/foundation/profile/PlayerInfoData.h"

class BaseItem;
class Character;
enum class SkillType : int;

// Owns the player's character (made once from its template) and moves the pickups toward it:
// energy gems inside the magnet radius fly in, captured pickups first spring a little away and then
// fly in and are taken, and after the last boss the equipment, fragments and coins nearby come too.
// It also keeps the player-level reward records.
class PlayerManager {
  public:
    static constexpr std::string_view kCharacterTemplate = "Prefabs/Character/Character01";
    static constexpr float kDespawnDistance = 20;
    static constexpr float kSpringDistance = 0.6f;
    static constexpr float kAfterBossRadius = 8;

    static PlayerManager& Instance();

    // Per run: the character (made on the first run), its start, and the magnet radius.
    void Init();
    // Per battle step, first of all: the character, then the pickups' motion.
    void Tick(float delta);
    // At home start-up: a pending record for every rewarded level (2 and up) that has none yet.
    void StartInit();
    // At each refresh of the home screen: grants and shows, one popup a level, the rewards of the
    // levels reached and not rewarded yet, then saves.
    void CheckLevelReward();
    // The magnet pickup: every energy gem on the ground flies in from wherever it lies.
    void PickupAllEnergyItem();
    // Every captured pickup back to the pool.
    void ReturnAllItem();
    // A pickup that went back to the pool leaves the flight list.
    void ForgetPickup(const BaseItem* item);

    bool AutoMagnetEquip() const { return autoMagnetEquip; }
    Character* GetCharacter() const { return character.Get(); }
    const std::vector<eng::Weak<BaseItem>>& PickupItemList() const { return pickupItemList; }

    eng::Weak<Character> character;
    float detectingRadius = 0.5f;
    float pickupRadius = 0.3f;
    float magnetspeed = 4;
    float pickspeed = 2.5f;
    bool autoMagnetEquip = false;
    PlayerInfoData playerInfoData;

  private:
    PlayerManager();

    void CreateCharacter();
    void MagnetGround(float delta);
    void Capture();
    void FlyCaptured(float delta);
    void onSkillChanged(SkillType type, float num);

    std::vector<eng::Weak<BaseItem>> pickupItemList;
};
