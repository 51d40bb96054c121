/*
 * Holds the profile's values and raises an event when one of the observed ones changes. Relative
 * changes go through shared paths: AddEnergy and RemoveEnergy end in SetEnergy, which also runs
 * the regeneration clock, and SetPlayerExp climbs levels through UpgradePlayerLevel. Most setters
 * return early on an equal value, so handlers are not called for nothing. Equipment is shared by
 * pointer between the worn slots and the backpack, and isWearEquip on the piece follows the last
 * place it was put.
 */
#include "game/foundation/profile/PlayerInfo.h"

#include <algorithm>

#include "game/foundation/config/ConfigGameLevel.h"
#include "game/foundation/config/ConfigPlayerLevel.h"
#include "game/foundation/profile/CombatFormula.h"
#include "game/foundation/profile/SaturatingMath.h"
#include "game/foundation/util/TimeUtil.h"

namespace {

// A missing key counts as 0, and find keeps the lookup from adding an entry to the map.
template <class Key>
float BonusOf(const std::map<Key, float>& bonuses, Key key) {
    const auto it = bonuses.find(key);
    return it == bonuses.end() ? 0.0f : it->second;
}

}  // namespace

PlayerInfo& PlayerInfo::Instance() {
    static PlayerInfo instance;
    return instance;
}

void PlayerInfo::RestoreInitialValues() {
    // Assigns only the base part, so events, registered entries and the skill book stay. It also
    // turns hasLoadData off. The two members below live outside that base and need their own
    // reset.
    static_cast<PlayerInfoValues&>(*this) = PlayerInfoValues();
    unclaimed_.clear();
    ratetimes_ = 0;
}

void PlayerInfo::SetUserId(const std::string& id) {
    if (id != userId_) userId_ = id;
    // Runs on every call: a profile that never chose a name shows its id once it is known.
    if (userName_ == "Player") SetUserName("P" + userId_);
}

void PlayerInfo::SetUserName(const std::string& name) {
    if (name != userName_) userName_ = name;
}

void PlayerInfo::AddCoins(int num) {
    if (num <= 0) return;
    coinsNum_ = SaturatingAdd(coinsNum_, num);
    onCoinsChanged();
}

void PlayerInfo::RemoveCoins(int num) {
    if (num <= 0) return;
    coinsNum_ = SaturatingSub(coinsNum_, num);
    onCoinsChanged();
}

void PlayerInfo::AddGems(int num) {
    if (num <= 0) return;
    gemsNum_ = SaturatingAdd(gemsNum_, num);
    onGemsChanged();
}

void PlayerInfo::RemoveGems(int num) {
    if (num <= 0) return;
    gemsNum_ = SaturatingSub(gemsNum_, num);
    onGemsChanged();
}

void PlayerInfo::SetEnergy(int num) {
    if (num == energyNum_) return;
    // Leaving the full state starts the regeneration clock from now. The new energy is stored
    // before the save so the file never gives back energy that was spent.
    const bool leavesFull = energyNum_ >= maxEnergyNum && num < maxEnergyNum;
    // Going from 30 to 25 restarts the clock, while 25 to 20 or 35 to 30 leaves it alone. Handlers
    // of onEnergyTimeChanged run here, while EnergyNum() still gives the old value.
    if (leavesFull) SetEnergyTime(TimeUtil::SystemNow());
    energyNum_ = num;
    if (leavesFull) SaveData();
    onEnergyChanged();
}

void PlayerInfo::AddEnergy(int num) {
    if (num > 0) SetEnergy(SaturatingAdd(energyNum_, num));
}

void PlayerInfo::RemoveEnergy(int num) {
    if (num > 0) SetEnergy(SaturatingSub(energyNum_, num));
}

void PlayerInfo::SetEnergyTime(std::int64_t time) {
    if (time == energyTime_) return;
    energyTime_ = time;
    onEnergyTimeChanged();
}

void PlayerInfo::SetCurrentGameLevel(int id) {
    if (id == currentGameLevel_) return;
    currentGameLevel_ = id;
    currentConfigGameLevel_ = ConfigGameLevel::GetByKey(id);
    onGameLevelChanged(id);
}

const ConfigGameLevel* PlayerInfo::CurrentConfigGameLevel() {
    // A null row is looked up again on each call, which covers a restored profile whose level was
    // set without its row.
    if (!currentConfigGameLevel_) currentConfigGameLevel_ = ConfigGameLevel::GetByKey(currentGameLevel_);
    return currentConfigGameLevel_;
}

void PlayerInfo::SetPlayerLevel(int level) {
    if (level == playerLevel_) return;
    playerLevel_ = level;
    onPlayerLevelChanged(level);
}

void PlayerInfo::SetPlayerExp(int exp) {
    if (exp == playerExp_) return;
    playerExp_ = exp;
    // Climbs before the event, so handlers receive the experience left after paying for levels,
    // not the amount passed in.
    UpgradePlayerLevel();
    onPlayerExpChanged(playerExp_);
}

// Pays for one level, then SetPlayerExp calls back here for the next. If levels 1 and 2 cost 100
// and 150, 270 experience at level 1 becomes 170 at level 2, then 20 at level 3. A level without a
// row ends the climb.
void PlayerInfo::UpgradePlayerLevel() {
    const ConfigPlayerLevel* row = ConfigPlayerLevel::GetByKey(playerLevel_);
    if (!row || playerExp_ < row->EXP) return;
    const int cost = row->EXP;
    SetPlayerLevel(SaturatingAdd(playerLevel_, 1));
    SetPlayerExp(SaturatingSub(playerExp_, cost));
}

float PlayerInfo::CurrentPlayExpRate() const {
    const ConfigPlayerLevel* row = ConfigPlayerLevel::GetByKey(playerLevel_);
    return row ? CombatFormula::Rate(static_cast<float>(playerExp_), static_cast<float>(row->EXP)) : 0.0f;
}

void PlayerInfo::SetCurrentCharacterId(int id) {
    if (id != currentCharacterId_) currentCharacterId_ = id;
}

void PlayerInfo::SetCurrentCharacterAttrId(int id) {
    if (id == currentCharacterAttrId_) return;
    currentCharacterAttrId_ = id;
    onCurrentCharacterAttrIdChanged(id);
}

void PlayerInfo::SetCurrentCharacterAttrLevel(int level) {
    if (level == currentCharacterAttrLevel_) return;
    currentCharacterAttrLevel_ = level;
    onCurrentCharacterAttrLevelChanged(level);
}

// Replaces the stored number, unlike SetItemData, which adds to it.
void PlayerInfo::SetUnlockCharacterAttr(int id, int num) {
    UnlockCharacterAttrDic[id] = num;
}

int PlayerInfo::GetItemData(int id) const {
    const auto it = ItemDataDic.find(id);
    return it == ItemDataDic.end() ? 0 : it->second;
}

void PlayerInfo::SetItemData(int id, int num) {
    // A new id starts at 0, so num is a change to the count: 5 followed by -2 leaves 3.
    int& count = ItemDataDic[id];
    count = SaturatingAdd(count, num);
}

float PlayerInfo::GetEquipAtrrData(PlayerAttrType type) const {
    return BonusOf(equipAtrrData, type);
}

void PlayerInfo::AddEquipAtrrData(PlayerAttrType type, float num) {
    equipAtrrData[type] += num;
}

float PlayerInfo::GetPlayerUpgradeAttrData(PlayerAttrType type) const {
    return BonusOf(playerUpgradeAttrData, type);
}

void PlayerInfo::AddPlayerUpgradeAttrData(PlayerAttrType type, float num) {
    playerUpgradeAttrData[type] += num;
}

EquipItemPtr PlayerInfo::GetWearEquip(EquipType slot) const {
    const auto it = wearEquipDic.find(slot);
    return it == wearEquipDic.end() ? nullptr : it->second;
}

// A piece already in the slot is replaced without being moved or having its flag cleared;
// AddEquipToBackpack does both for the caller.
void PlayerInfo::SetWearEquip(EquipType slot, const EquipItemPtr& item) {
    if (!item) return;
    wearEquipDic[slot] = item;
    item->isWearEquip = true;
    onWearEquipChanged(slot);
}

// Empties the slot whichever piece it holds, and raises the event only if it was filled. The piece
// keeps isWearEquip until it is added to the backpack.
void PlayerInfo::RemoveWearEquip(EquipType slot, const EquipItemPtr& /*item*/) {
    if (wearEquipDic.erase(slot) == 0) return;
    onWearEquipChanged(slot);
}

void PlayerInfo::AddEquipToBackpack(const EquipItemPtr& item) {
    if (!item) return;
    item->isWearEquip = false;
    BackpackList.push_back(item);
    onBackpackChanged(item);
}

void PlayerInfo::RemoveEquipFromBackpack(const EquipItemPtr& item) {
    // Compares pointers, so another piece with the same id and level is not taken instead. The
    // event is raised even when the piece was not found.
    const auto it = std::find(BackpackList.begin(), BackpackList.end(), item);
    if (it != BackpackList.end()) BackpackList.erase(it);
    onBackpackChanged(item);
}
