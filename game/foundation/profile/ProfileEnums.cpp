/*
 * Gives the attribute, equipment slot and skill enums their text names, and turns such names back
 * into members. Each enum has one table, and its ToString and TryParse both use it, so the two
 * directions cannot drift apart. The functions share their names across the enums, and the
 * argument's type picks the table. The save code relies on the slot names when it writes and reads
 * the worn equipment.
 */
#include <array>

#include "game/foundation/profile/EquipType.h"
#include "game/foundation/profile/PlayerAttrType.h"
#include "game/foundation/profile/SkillType.h"
#include "game/foundation/util/EnumNames.h"

namespace {
// The array count must grow with the rows, as a row beyond it does not compile. Each row states
// its member and its name together, so both have to be changed as a pair.
constexpr std::array<EnumName<PlayerAttrType>, 9> kPlayerAttrTypes{{
    {PlayerAttrType::Attack, "Attack"},
    {PlayerAttrType::Life, "Life"},
    {PlayerAttrType::Defense, "Defense"},
    {PlayerAttrType::MeatHeal, "MeatHeal"},
    {PlayerAttrType::MoveSpeed, "MoveSpeed"},
    {PlayerAttrType::PlayerLevel, "PlayerLevel"},
    {PlayerAttrType::Magnet, "Magnet"},
    {PlayerAttrType::CriticalHitProb, "CriticalHitProb"},
    {PlayerAttrType::CriticalHitRate, "CriticalHitRate"},
}};

// The save file holds these names in front of each worn piece, as in "Ring|" followed by the
// piece's text. A renamed slot would no longer be recognised in existing saves, and the piece
// stored under it would be skipped on load.
constexpr std::array<EnumName<EquipType>, 7> kEquipTypes{{
    {EquipType::None, "None"},
    {EquipType::Weapon, "Weapon"},
    {EquipType::Wrister, "Wrister"},
    {EquipType::Ring, "Ring"},
    {EquipType::Cloth, "Cloth"},
    {EquipType::Belt, "Belt"},
    {EquipType::Shoe, "Shoe"},
}};

// "None" also stands in the slot table. That is no conflict, because a lookup only searches the
// table of the requested enum.
constexpr std::array<EnumName<SkillType>, 57> kSkillTypes{{
    {SkillType::None, "None"},
    {SkillType::FusheSkill, "FusheSkill"},
    {SkillType::MissileSkill, "MissileSkill"},
    {SkillType::FireSkill, "FireSkill"},
    {SkillType::FlyingDiskSkill, "FlyingDiskSkill"},
    {SkillType::ArmorSkill, "ArmorSkill"},
    {SkillType::AttackRate, "AttackRate"},
    {SkillType::LifeRate, "LifeRate"},
    {SkillType::ReduceDamage, "ReduceDamage"},
    {SkillType::MoveSpeedRate, "MoveSpeedRate"},
    {SkillType::MagnetRate, "MagnetRate"},
    {SkillType::RecoveryLifeRate, "RecoveryLifeRate"},
    {SkillType::EquipGunSkill, "EquipGunSkill"},
    {SkillType::KillMonsterSkill, "KillMonsterSkill"},
    {SkillType::HighLifeSkill, "HighLifeSkill"},
    {SkillType::LowLifeSkill, "LowLifeSkill"},
    {SkillType::KillMonsterAddAttackSkill, "KillMonsterAddAttackSkill"},
    {SkillType::KillMonsterAddLifeSkill, "KillMonsterAddLifeSkill"},
    {SkillType::KillMonsterAddShieldSkill, "KillMonsterAddShieldSkill"},
    {SkillType::UnMatchSkill, "UnMatchSkill"},
    {SkillType::KillMonsterAddSpeedSkill, "KillMonsterAddSpeedSkill"},
    {SkillType::BroadswordSkill, "BroadswordSkill"},
    {SkillType::GunSkill, "GunSkill"},
    {SkillType::FireGunSkill, "FireGunSkill"},
    {SkillType::EquipAttackRate, "EquipAttackRate"},
    {SkillType::EquipLifeRate, "EquipLifeRate"},
    {SkillType::EquipReduceDamage, "EquipReduceDamage"},
    {SkillType::EquipMoveSpeedRate, "EquipMoveSpeedRate"},
    {SkillType::EquipMagnetRate, "EquipMagnetRate"},
    {SkillType::EquipRecoveryLifeRate, "EquipRecoveryLifeRate"},
    {SkillType::EquipCriticalHitProb, "EquipCriticalHitProb"},
    {SkillType::GunBomb, "GunBomb"},
    {SkillType::EquipCriticalHitRate, "EquipCriticalHitRate"},
    {SkillType::EquipHitMonsterRate, "EquipHitMonsterRate"},
    {SkillType::EquipReviveSkill, "EquipReviveSkill"},
    {SkillType::EquipMoveRecoveryLifeRate, "EquipMoveRecoveryLifeRate"},
    {SkillType::BroadSwordAddAttack, "BroadSwordAddAttack"},
    {SkillType::BroadSwordAddDis, "BroadSwordAddDis"},
    {SkillType::EquipReduceMonsterSpeedRate, "EquipReduceMonsterSpeedRate"},
    {SkillType::EquipFlashKillMonsterSkill, "EquipFlashKillMonsterSkill"},
    {SkillType::EquipKillAttackRate, "EquipKillAttackRate"},
    {SkillType::EquipLifeItemRate, "EquipLifeItemRate"},
    {SkillType::EquipUnMatchAfterShield, "EquipUnMatchAfterShield"},
    {SkillType::EquipReduceDamageAfterSpeed, "EquipReduceDamageAfterSpeed"},
    {SkillType::FireGunFireMonster, "FireGunFireMonster"},
    {SkillType::BigFireGun, "BigFireGun"},
    {SkillType::AddCoin, "AddCoin"},
    {SkillType::AddExp, "AddExp"},
    {SkillType::BombSkill, "BombSkill"},
    {SkillType::MonsterSkill, "MonsterSkill"},
    {SkillType::MonsterSpeedSkill, "MonsterSpeedSkill"},
    {SkillType::MonsterGunSkill, "MonsterGunSkill"},
    {SkillType::WeilanSkill, "WeilanSkill"},
    {SkillType::MonsterArmorSkill, "MonsterArmorSkill"},
    {SkillType::MonsterCircleGunSkill, "MonsterCircleGunSkill"},
    {SkillType::MonsterDuyeSkill, "MonsterDuyeSkill"},
    {SkillType::MonsterFireSelfSkill, "MonsterFireSelfSkill"},
}};
}  // namespace

const char* ToString(PlayerAttrType type) {
    return NameOf(kPlayerAttrTypes, type);
}

// The type of out selects this overload, so callers must declare the variable as the enum they
// want before the call.
bool TryParse(std::string_view text, PlayerAttrType& out) {
    return ValueOf(kPlayerAttrTypes, text, out);
}

const char* ToString(EquipType type) {
    return NameOf(kEquipTypes, type);
}

// Callers have to check the result: the reader of worn equipment passes over the name and its
// piece when this gives false, and continues with the next pair.
bool TryParse(std::string_view text, EquipType& out) {
    return ValueOf(kEquipTypes, text, out);
}

const char* ToString(SkillType type) {
    return NameOf(kSkillTypes, type);
}

// Searches the skill names only, so "Ring", a valid slot name, is not found here.
bool TryParse(std::string_view text, SkillType& out) {
    return ValueOf(kSkillTypes, text, out);
}
