// The profile's run in progress and the combat values derived from it.
#include <algorithm>

#include "engine/system/Random.h"
#include "game/foundation/config/ConfigCharacter.h"
#include "game/foundation/config/ConfigItem.h"
#include "game/foundation/config/ConfigSkillEnergy.h"
#include "game/foundation/log/Log.h"
#include "game/foundation/profile/CombatFormula.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/foundation/profile/SaturatingMath.h"
#include "game/foundation/profile/SkillNumbers.h"
#include "game/foundation/util/NumberText.h"

float PlayerInfo::GetPlayerAttrData(PlayerAttrType type) const {
    return AttrOf(CharacterRow(), type);
}

const ConfigCharacter* PlayerInfo::CharacterRow() const {
    // Looked up by the current id on each call, so a change of character shows in the derived
    // values at once. The result can be null, which callers have to allow for.
    return ConfigCharacter::GetByKey(currentCharacterId_);
}

float PlayerInfo::AttrOf(const ConfigCharacter* row, PlayerAttrType type) {
    if (!row) return 0;
    switch (type) {
        case PlayerAttrType::Attack:
            return static_cast<float>(row->Attack);
        case PlayerAttrType::Life:
            return static_cast<float>(row->Life);
        case PlayerAttrType::MoveSpeed:
            return row->MoveSpeed;
        case PlayerAttrType::Magnet:
            return row->Magnet;
        case PlayerAttrType::CriticalHitProb:
            return row->CriticalHitProb;
        case PlayerAttrType::CriticalHitRate:
            return row->CriticalHitRate;
        // No column is read for these three, so they give 0. PlayerDefense therefore gets its
        // value from the upgrades and the equipment alone.
        case PlayerAttrType::Defense:
        case PlayerAttrType::MeatHeal:
        case PlayerAttrType::PlayerLevel:
            break;
    }
    return 0;
}

float PlayerInfo::Num(SkillType type) const {
    // Without a source of skill numbers each bonus is 0, which leaves the rate multipliers below
    // at 1.
    return skillNumbers_ ? skillNumbers_->GetSkillDataNum(type) : 0.0f;
}

// Without its character row a profile has no life or attack at all, whatever its bonuses.
int PlayerInfo::PlayerLife() const {
    const ConfigCharacter* row = CharacterRow();
    if (!row) return 0;
    const PlayerAttrType life = PlayerAttrType::Life;
    const float sum = AttrOf(row, life) + GetPlayerUpgradeAttrData(life) + GetEquipAtrrData(life);
    // The rates are added together before they multiply, so they do not compound: bonuses of 0.2
    // and 0.3 give a factor of 1.5, not 1.56.
    return CombatFormula::Scaled(sum, Num(SkillType::LifeRate) + 1 + Num(SkillType::EquipLifeRate));
}

int PlayerInfo::PlayerAttack() const {
    const ConfigCharacter* row = CharacterRow();
    if (!row) return 0;
    const PlayerAttrType attack = PlayerAttrType::Attack;
    const float sum = AttrOf(row, attack) + GetPlayerUpgradeAttrData(attack) + GetEquipAtrrData(attack);
    // Built like PlayerLife, with EquipKillAttackRate as a third rate added into the same factor.
    return CombatFormula::Scaled(sum, Num(SkillType::AttackRate) + 1 + Num(SkillType::EquipAttackRate) +
                                          Num(SkillType::EquipKillAttackRate));
}

float PlayerInfo::PlayerDefense() const {
    const PlayerAttrType defense = PlayerAttrType::Defense;
    return GetPlayerAttrData(defense) + GetPlayerUpgradeAttrData(defense) + GetEquipAtrrData(defense);
}

float PlayerInfo::PlayerReduceDamage() const {
    return Num(SkillType::ReduceDamage) + Num(SkillType::EquipReduceDamage);
}

float PlayerInfo::PlayerMoveSpeed() const {
    // Attribute nodes do not raise the speed; only the row and the equipment do.
    const float sum =
        GetPlayerAttrData(PlayerAttrType::MoveSpeed) + GetEquipAtrrData(PlayerAttrType::MoveSpeed);
    // A row speed of 4 plus 1 from equipment, with two rates of 0.1, gives 5 * 1.2 = 6.
    return sum * (Num(SkillType::MoveSpeedRate) + 1 + Num(SkillType::EquipMoveSpeedRate));
}

float PlayerInfo::PlayerMagnet() const {
    return GetPlayerAttrData(PlayerAttrType::Magnet) * (Num(SkillType::MagnetRate) + 1);
}

float PlayerInfo::PlayerCriticalHitProb() const {
    const float probability =
        GetPlayerAttrData(PlayerAttrType::CriticalHitProb) + Num(SkillType::EquipCriticalHitProb);
    // Draws a new random value on each call, so repeated calls with unchanged stats may differ.
    // Keep the result for one hit instead of asking twice.
    return CombatFormula::CriticalRoll(probability, eng::Random::Value());
}

float PlayerInfo::PlayerCriticalHitRate() const {
    return GetPlayerAttrData(PlayerAttrType::CriticalHitRate) + Num(SkillType::EquipCriticalHitRate);
}

int PlayerInfo::PlayerHurt(int damage) const {
    return CombatFormula::Hurt(damage, PlayerDefense(), PlayerReduceDamage());
}

float PlayerInfo::CurrentLifeRate() const {
    return CombatFormula::Rate(static_cast<float>(currentLife_), static_cast<float>(PlayerLife()));
}

void PlayerInfo::SetCurrentGameTime(float seconds) {
    if (seconds != currentGameTime_) currentGameTime_ = seconds;
}

void PlayerInfo::SetCurrentCoin(int coin) {
    if (coin == currentCoin_) return;
    currentCoin_ = coin;
    // Raised after the field is set, so a listener that reads the profile sees the new amount.
    onCurrentCoinChanged(coin);
}

void PlayerInfo::SetCurrentKilled(int killed) {
    if (killed == currentKilled_) return;
    currentKilled_ = killed;
    onCurrentKilledChanged(killed);
}

void PlayerInfo::SetCurrentExp(int exp) {
    if (exp == currentExp_) return;
    currentExp_ = exp;
    // Unlike coins and kills, a change of run experience raises no event here; it is only logged.
    Log::Info([&] { return "currentExp:" + NumberText::Integer(exp); });
}

void PlayerInfo::SetCurrentSkillEnergy(int energy) {
    if (energy == currentSkillEnergy_) return;
    currentSkillEnergy_ = energy;
    // Listeners get the full amount first. If it pays for a level, the upgrade below spends it and
    // raises the event again with the remainder.
    onSkillEnergyChanged(energy);
    UpgradeSkillEnergyLevel();
}

// Buys levels for as long as the energy lasts, by calling back into SetCurrentSkillEnergy. If
// level 1 costs 10 and level 2 costs 12, an energy of 25 goes to level 2 with 15 left, then to
// level 3 with 3 left. It stops when the energy is below the cost or the level has no row.
void PlayerInfo::UpgradeSkillEnergyLevel() {
    const ConfigSkillEnergy* row = ConfigSkillEnergy::GetByKey(currentSkillEnergyLevel_);
    if (!row || currentSkillEnergy_ < row->Num) return;
    const int cost = row->Num;
    // The level has to rise before the energy is spent: the setter below runs this method again,
    // and that nested run must compare with the new level's cost, not the old one.
    SetCurrentSkillEnergyLevel(SaturatingAdd(currentSkillEnergyLevel_, 1));
    SetCurrentSkillEnergy(SaturatingSub(currentSkillEnergy_, cost));
}

void PlayerInfo::SetCurrentSkillEnergyLevel(int level) {
    if (level == currentSkillEnergyLevel_) return;
    currentSkillEnergyLevel_ = level;
    onSkillEnergyLevelChanged(level);
}

float PlayerInfo::CurrentSkillEnergyRate() const {
    const ConfigSkillEnergy* row = ConfigSkillEnergy::GetByKey(currentSkillEnergyLevel_);
    // A level without a row, such as one past the end of the table, shows as 0.
    return row ? CombatFormula::Rate(static_cast<float>(currentSkillEnergy_), static_cast<float>(row->Num))
               : 0.0f;
}

void PlayerInfo::SetCurrentLife(int life) {
    if (life == currentLife_) return;
    // Only the upper end is limited. With a maximum of 100, a request for 120 stores 100; without
    // a character row the maximum is 0.
    currentLife_ = std::min(life, PlayerLife());
    // Raised even when the cap leaves the life where it was.
    onCurrentLifeChanged(currentLife_);
}

void PlayerInfo::SetReviveTimes(int times) {
    if (times != reviveTimes_) reviveTimes_ = times;
}

void PlayerInfo::SetSkillVideoTimes(int times) {
    if (times != skillVideoTimes_) skillVideoTimes_ = times;
}

void PlayerInfo::AddItemSkillData(SkillType type, float num) {
    // Adds to the run's counters, not to the profile's totals, which receive them in
    // SettleGameData. Other skill types have no effect here.
    if (type == SkillType::AddExp) SetCurrentExp(SaturatingAdd(currentExp_, TruncToInt(num)));
    if (type == SkillType::AddCoin) SetCurrentCoin(SaturatingAdd(currentCoin_, TruncToInt(num)));
}

void PlayerInfo::UpdateItemDataList(std::vector<ItemCellData>& list, const ItemCellData& item,
                                    const std::function<bool(int itemType)>& isMergeItemType) {
    bool merged = false;
    // An item without a config row has no type to ask about, so it is appended as a cell of its
    // own.
    if (item.Config && isMergeItemType(item.Config->ItemType)) {
        for (ItemCellData& entry : list) {
            if (entry.Id != item.Id) continue;
            // An equal Id takes the amount instead of a new cell: 3 held plus 2 gained becomes 5.
            entry.Num = SaturatingAdd(entry.Num, item.Num);
            merged = true;
        }
    }
    if (!merged) list.push_back(item);
}

void PlayerInfo::SettleGameData() {
    // Coins and experience must be credited before ResetGameData, which sets both run counters to
    // zero.
    AddCoins(currentCoin_);
    SetPlayerExp(SaturatingAdd(playerExp_, currentExp_));
    ResetGameData();
}

void PlayerInfo::ResetGameData() {
    // The fields are written directly, not through the setters, so the reset raises no change
    // events and triggers no energy upgrade. A listener that shows these values has to be
    // refreshed separately.
    currentSkillEnergy_ = 0;
    // Levels start at 1, the same value the loader falls back to when the entry is missing.
    currentSkillEnergyLevel_ = 1;
    SkillStatDic.clear();
    currentCoin_ = 0;
    currentKilled_ = 0;
    currentExp_ = 0;
    reviveTimes_ = 0;
    currentGameTime_ = 0;
    MonsterDataList.clear();
    bossDeadNum = 0;
    bossNum = 0;
    currentLife_ = 0;
    skillVideoTimes_ = 0;
    // Saving comes last so that the file receives the cleared run together with any totals
    // credited just before.
    SaveData();
}
