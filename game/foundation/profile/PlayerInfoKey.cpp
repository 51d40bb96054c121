/*
 * Maps the profile's save-entry keys to their names and back through one table. Saving writes
 * ToString(key) beside each entry's text, and loading turns the stored name into a key again with
 * TryParse. Both directions read the same rows, so a name that is written also reads back.
 */
#include "game/foundation/profile/PlayerInfoKey.h"

#include <array>

#include "game/foundation/util/EnumNames.h"

namespace {
using Key = PlayerInfo::Key;

// These strings are part of the save format, odd spellings such as "EquipAtrrData" included:
// changing one makes the entry stored under the old name unknown on the next load, and it is
// dropped. A new key needs a row here and a higher array count, as more rows than the count do not
// compile.
constexpr std::array<EnumName<Key>, 49> kKeys{{
    {Key::UserId, "UserId"},
    {Key::UserName, "UserName"},
    {Key::CoinsNum, "CoinsNum"},
    {Key::GemsNum, "GemsNum"},
    {Key::EnergyNum, "EnergyNum"},
    {Key::EnergyTime, "EnergyTime"},
    {Key::EquipAtrrData, "EquipAtrrData"},
    {Key::PlayerAttrData, "PlayerAttrData"},
    {Key::PlayerUpgradeAttrData, "PlayerUpgradeAttrData"},
    {Key::PlayerSkillData, "PlayerSkillData"},
    {Key::PlayerSkillLevelData, "PlayerSkillLevelData"},
    {Key::EquipSkillData, "EquipSkillData"},
    {Key::GameLevel, "GameLevel"},
    {Key::PlayerLevel, "PlayerLevel"},
    {Key::PlayerExp, "PlayerExp"},
    {Key::WearEquip, "WearEquip"},
    {Key::Backpack, "Backpack"},
    {Key::GameLevelData, "GameLevelData"},
    {Key::UnlockCharacterAttr, "UnlockCharacterAttr"},
    {Key::CurrentCharacterAttrLevel, "CurrentCharacterAttrLevel"},
    {Key::CurrentCharacterAttrId, "CurrentCharacterAttrId"},
    {Key::SkillStat, "SkillStat"},
    {Key::ShopItemData, "ShopItemData"},
    {Key::ItemData, "ItemData"},
    {Key::SkillEnergyNum, "SkillEnergyNum"},
    {Key::CurrentCharacterId, "CurrentCharacterId"},
    {Key::CurrentGameTime2, "CurrentGameTime2"},
    {Key::CurrentSkillEnergy, "CurrentSkillEnergy"},
    {Key::CurrentSkillEnergyLevel, "CurrentSkillEnergyLevel"},
    {Key::SkillStatDic, "SkillStatDic"},
    {Key::CurrentCoin, "CurrentCoin"},
    {Key::CurrentKilled, "CurrentKilled"},
    {Key::CurrentExp, "CurrentExp"},
    {Key::ReviveTimes, "ReviveTimes"},
    {Key::MonsterData, "MonsterData"},
    {Key::BossDeadNum, "BossDeadNum"},
    {Key::BossNum, "BossNum"},
    {Key::CurrentLife, "CurrentLife"},
    {Key::PickUpItemData, "PickUpItemData"},
    {Key::SignAllData, "SignAllData"},
    {Key::SignTotal, "SignTotal"},
    {Key::DailyTaskData, "DailyTaskData"},
    {Key::GuideData, "GuideData"},
    {Key::ShareData, "ShareData"},
    {Key::PlayerInfoData, "PlayerInfoData"},
    {Key::OfflineData, "OfflineData"},
    {Key::SkillVideoTimes, "SkillVideoTimes"},
    {Key::DailyInstance, "DailyInstance"},
    {Key::AllSkillData, "AllSkillData"},
}};
}  // namespace

const char* ToString(PlayerInfo::Key key) {
    return NameOf(kKeys, key);
}

bool TryParse(std::string_view text, PlayerInfo::Key& out) {
    // False means the name is no key; the loader then skips that entry and goes on with the
    // others.
    return ValueOf(kKeys, text, out);
}
