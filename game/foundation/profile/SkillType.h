#pragma once

#include <string_view>

// A skill class and, under the same value, a number of the run's skill book. Tables hold the
// values; any value missing here still counts as a book number. The skill book's save text holds
// the member names, so renaming a member loses its records from saved runs.
enum class SkillType : int {
    None = 0,
    FusheSkill = 1000,
    MissileSkill = 1001,
    FireSkill = 1002,
    FlyingDiskSkill = 1003,
    ArmorSkill = 1004,
    AttackRate = 2000,
    LifeRate = 2001,
    ReduceDamage = 2002,
    MoveSpeedRate = 2003,
    MagnetRate = 2004,
    RecoveryLifeRate = 2005,
    EquipGunSkill = 3001,
    KillMonsterSkill = 3002,
    HighLifeSkill = 3003,
    LowLifeSkill = 3004,
    KillMonsterAddAttackSkill = 3005,
    KillMonsterAddLifeSkill = 3006,
    KillMonsterAddShieldSkill = 3007,
    UnMatchSkill = 3008,
    KillMonsterAddSpeedSkill = 3009,
    BroadswordSkill = 3500,
    GunSkill = 3505,
    FireGunSkill = 3510,
    EquipAttackRate = 4000,
    EquipLifeRate = 4001,
    EquipReduceDamage = 4002,
    EquipMoveSpeedRate = 4003,
    EquipMagnetRate = 4004,
    EquipRecoveryLifeRate = 4005,
    EquipCriticalHitProb = 4006,
    GunBomb = 4007,
    EquipCriticalHitRate = 4008,
    EquipHitMonsterRate = 4009,
    EquipReviveSkill = 4010,
    EquipMoveRecoveryLifeRate = 4011,
    BroadSwordAddAttack = 4012,
    BroadSwordAddDis = 4013,
    EquipReduceMonsterSpeedRate = 4014,
    EquipFlashKillMonsterSkill = 4015,
    EquipKillAttackRate = 4016,
    EquipLifeItemRate = 4017,
    EquipUnMatchAfterShield = 4018,
    EquipReduceDamageAfterSpeed = 4019,
    FireGunFireMonster = 4020,
    BigFireGun = 4021,
    AddCoin = 5000,
    AddExp = 5001,
    BombSkill = 5002,
    MonsterSkill = 6000,
    MonsterSpeedSkill = 6001,
    MonsterGunSkill = 6002,
    WeilanSkill = 6003,
    MonsterArmorSkill = 6004,
    MonsterCircleGunSkill = 6005,
    MonsterDuyeSkill = 6006,
    MonsterFireSelfSkill = 6007,
};

// The member's name; "" for a value that is no member.
const char* ToString(SkillType type);
// The member with exactly this name (case matters); false and `out` untouched otherwise.
bool TryParse(std::string_view text, SkillType& out);
