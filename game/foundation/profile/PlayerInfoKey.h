#pragma once

#include <string_view>

#include "game/foundation/profile/PlayerInfo.h"

// The entries of the save file, stored under the member NAME (the values appear nowhere in the
// file). Some members are never written or read; they keep their place so the names stay put.
enum class PlayerInfo::Key : int {
    UserId = 0,
    UserName = 1,
    CoinsNum = 2,
    GemsNum = 3,
    EnergyNum = 4,
    EnergyTime = 5,
    EquipAtrrData = 6,
    PlayerAttrData = 7,
    PlayerUpgradeAttrData = 8,
    PlayerSkillData = 9,
    PlayerSkillLevelData = 10,
    EquipSkillData = 11,
    GameLevel = 12,
    PlayerLevel = 13,
    PlayerExp = 14,
    WearEquip = 15,
    Backpack = 16,
    GameLevelData = 17,
    UnlockCharacterAttr = 18,
    CurrentCharacterAttrLevel = 19,
    CurrentCharacterAttrId = 20,
    SkillStat = 21,
    ShopItemData = 22,
    ItemData = 23,
    SkillEnergyNum = 24,
    CurrentCharacterId = 25,
    CurrentGameTime2 = 26,
    CurrentSkillEnergy = 27,
    CurrentSkillEnergyLevel = 28,
    SkillStatDic = 29,
    CurrentCoin = 30,
    CurrentKilled = 31,
    CurrentExp = 32,
    ReviveTimes = 33,
    MonsterData = 34,
    BossDeadNum = 35,
    BossNum = 36,
    CurrentLife = 37,
    PickUpItemData = 38,
    SignAllData = 39,
    SignTotal = 40,
    DailyTaskData = 41,
    GuideData = 42,
    ShareData = 43,
    PlayerInfoData = 44,
    OfflineData = 45,
    SkillVideoTimes = 46,
    DailyInstance = 47,
    AllSkillData = 48,
};

const char* ToString(PlayerInfo::Key key);
bool TryParse(std::string_view text, PlayerInfo::Key& out);
