// The profile's save file: which entries it holds, how they are written and read back.
#include <exception>
#include <stdexcept>

#include "engine/system/Digest.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "game/foundation/config/IntegritySettings.h"
#include "game/foundation/log/Log.h"
#include "game/foundation/profile/PlayerInfoKey.h"
#include "game/foundation/profile/RecordText.h"
#include "game/foundation/save/SaveFile.h"
#include "game/foundation/util/NumberText.h"

namespace {

using Key = PlayerInfo::Key;

// The entries in the order they are written.
constexpr Key kSaveOrder[] = {
    Key::UserId,
    Key::UserName,
    Key::CoinsNum,
    Key::GemsNum,
    Key::EnergyNum,
    Key::EnergyTime,
    Key::GameLevel,
    Key::PlayerLevel,
    Key::PlayerExp,
    Key::CurrentCharacterId,
    Key::CurrentGameTime2,
    Key::MonsterData,
    Key::CurrentSkillEnergy,
    Key::CurrentSkillEnergyLevel,
    Key::CurrentCoin,
    Key::CurrentKilled,
    Key::CurrentExp,
    Key::ReviveTimes,
    Key::BossDeadNum,
    Key::BossNum,
    Key::CurrentLife,
    Key::SkillVideoTimes,
    Key::CurrentCharacterAttrId,
    Key::CurrentCharacterAttrLevel,
    Key::EquipAtrrData,
    Key::PlayerUpgradeAttrData,
    Key::WearEquip,
    Key::Backpack,
    Key::ShopItemData,
    Key::GameLevelData,
    Key::ItemData,
    Key::SkillStat,
    Key::PickUpItemData,
    Key::SignAllData,
    Key::SignTotal,
    Key::DailyTaskData,
    Key::GuideData,
    Key::ShareData,
    Key::PlayerInfoData,
    Key::OfflineData,
    Key::DailyInstance,
    Key::AllSkillData,
};

// Entries holding another owner's record, whose owner writes and reads the text.
bool IsManagerRecord(Key key) {
    switch (key) {
        case Key::ShopItemData:
        case Key::GameLevelData:
        case Key::PickUpItemData:
        case Key::SignAllData:
        case Key::SignTotal:
        case Key::DailyTaskData:
        case Key::GuideData:
        case Key::ShareData:
        case Key::PlayerInfoData:
        case Key::OfflineData:
        case Key::DailyInstance:
        case Key::AllSkillData:
            return true;
        default:
            return false;
    }
}

// The battle writes these two (its clock and its waves, only while it exists); the profile reads
// them into its run.
bool IsBattleWritten(Key key) {
    return key == Key::CurrentGameTime2 || key == Key::MonsterData;
}

std::string Int(int value) {
    return NumberText::Integer(value);
}

// The stored entries by key; names that are no Key member (in exactly this spelling) are dropped.
std::map<Key, std::string> ByKey(SaveFile::Entries entries) {
    std::map<Key, std::string> texts;
    for (auto& [name, text] : entries) {
        Key key{};
        if (TryParse(name, key)) texts[key] = std::move(text);
    }
    return texts;
}

}  // namespace

const std::string& PlayerInfo::SECRET() {
    return IntegritySettings::Salt();
}

std::string PlayerInfo::GetMD5Hash(std::string_view text) {
    return eng::Digest::Md5Hex(text);
}

std::string PlayerInfo::getCheckSum(std::string_view text) {
    return IntegritySettings::Checksum(text);
}

std::string PlayerInfo::GetSavePath() {
    return (eng::Files::DataDir() / "PlayerInfo").string();
}

void PlayerInfo::RegisterEntry(Key key, EntryWriter write, EntryReader read) {
    if (!IsManagerRecord(key) && !IsBattleWritten(key))
        throw std::logic_error(std::string("the profile writes the save entry ") + ToString(key) + " itself");
    const StoredEntry& entry = registered_[key] = StoredEntry{std::move(write), std::move(read)};
    const auto kept = unclaimed_.find(key);
    if (kept == unclaimed_.end()) return;
    const std::string text = std::move(kept->second);
    unclaimed_.erase(kept);
    if (entry.read) entry.read(text);
}

void PlayerInfo::UnregisterEntry(Key key) {
    const auto it = registered_.find(key);
    if (it == registered_.end()) return;
    // A record outlives its owner in the file: its last text is written back from now on.
    if (IsManagerRecord(key) && it->second.write) {
        if (std::optional<std::string> last = it->second.write()) unclaimed_[key] = std::move(*last);
    }
    registered_.erase(it);
}

bool PlayerInfo::SaveData() {
    ++saveCount_;
    if (!hasLoadData) {
        Log::Error("SaveData don't load data 000000");
        return false;
    }
    try {
        SaveFile::Entries entries;
        for (Key key : kSaveOrder) {
            if (std::optional<std::string> text = EntryText(key))
                entries.emplace_back(ToString(key), std::move(*text));
        }
        return SaveFile::Save(GetSavePath(), SaveFile::EncodeEntries(entries), SECRET());
    } catch (const std::exception& error) {
        Log::Error(std::string("PlayInfo Save Error info: ") + error.what());
        return false;
    }
}

std::optional<std::string> PlayerInfo::EntryText(Key key) const {
    if (const auto it = registered_.find(key); it != registered_.end())
        return it->second.write ? it->second.write() : std::nullopt;
    if (IsManagerRecord(key)) {
        const auto kept = unclaimed_.find(key);
        return kept == unclaimed_.end() ? std::nullopt : std::optional<std::string>(kept->second);
    }
    switch (key) {
        case Key::UserId:
            return userId_;
        case Key::UserName:
            return userName_;
        case Key::CoinsNum:
            return Int(coinsNum_);
        case Key::GemsNum:
            return Int(gemsNum_);
        case Key::EnergyNum:
            return Int(energyNum_);
        case Key::EnergyTime:
            return NumberText::Long(energyTime_);
        case Key::GameLevel:
            return Int(currentGameLevel_);
        case Key::PlayerLevel:
            return Int(playerLevel_);
        case Key::PlayerExp:
            return Int(playerExp_);
        case Key::CurrentCharacterId:
            return Int(currentCharacterId_);
        case Key::CurrentSkillEnergy:
            return Int(currentSkillEnergy_);
        case Key::CurrentSkillEnergyLevel:
            return Int(currentSkillEnergyLevel_);
        case Key::CurrentCoin:
            return Int(currentCoin_);
        case Key::CurrentKilled:
            return Int(currentKilled_);
        case Key::CurrentExp:
            return Int(currentExp_);
        case Key::ReviveTimes:
            return Int(reviveTimes_);
        case Key::BossDeadNum:
            return Int(bossDeadNum);
        case Key::BossNum:
            return Int(bossNum);
        case Key::CurrentLife:
            return Int(currentLife_);
        case Key::SkillVideoTimes:
            return Int(skillVideoTimes_);
        case Key::CurrentCharacterAttrId:
            return Int(currentCharacterAttrId_);
        case Key::CurrentCharacterAttrLevel:
            return Int(currentCharacterAttrLevel_);
        case Key::EquipAtrrData:
            return RecordText::convertEnumFloatDictionaryToString(equipAtrrData);
        case Key::PlayerUpgradeAttrData:
            return RecordText::convertEnumFloatDictionaryToString(playerUpgradeAttrData);
        case Key::WearEquip:
            return WearEquipDictionaryToString(wearEquipDic);
        case Key::Backpack:
            return GetStringBackpackList(BackpackList);
        case Key::ItemData:
            return RecordText::ConvertIntIntDictionaryToString(ItemDataDic);
        case Key::SkillStat:
            return RecordText::ConvertIntIntDictionaryToString(SkillStatDic);
        default:
            return std::nullopt;
    }
}

void PlayerInfo::LoadData() {
    try {
        const SaveFile::Loaded loaded = SaveFile::Load(GetSavePath(), SECRET());
        if (loaded.source == SaveFile::Source::None) {
            if (!loaded.error.empty()) throw std::runtime_error(loaded.error);
            InitNew();
        } else {
            ApplyEntries(ByKey(SaveFile::DecodeEntries(loaded.payload)));
        }
        hasLoadData = true;
    } catch (const std::exception& error) {
        eng::Log::Error(std::string("PlayerInfo LoadData Error:") + error.what());
    }
}

void PlayerInfo::ApplyEntries(const std::map<Key, std::string>& texts) {
    const auto text = [&](Key key) -> std::optional<std::string_view> {
        const auto it = texts.find(key);
        return it == texts.end() ? std::nullopt : std::optional<std::string_view>(it->second);
    };
    const auto whole = [&](Key key, int fallback) {
        const auto stored = text(key);
        return stored ? NumberText::ParseInt(*stored).value_or(fallback) : fallback;
    };

    SetUserId(std::string(text(Key::UserId).value_or("")));
    SetUserName(std::string(text(Key::UserName).value_or("")));
    coinsNum_ = whole(Key::CoinsNum, 0);
    gemsNum_ = whole(Key::GemsNum, 0);
    energyNum_ = whole(Key::EnergyNum, 0);
    const auto energyTime = text(Key::EnergyTime);
    energyTime_ = energyTime ? NumberText::ParseLong(*energyTime).value_or(0) : 0;
    currentGameLevel_ = whole(Key::GameLevel, 1);
    currentConfigGameLevel_ = nullptr;  // looked up again for the loaded level
    playerLevel_ = whole(Key::PlayerLevel, 1);
    playerExp_ = whole(Key::PlayerExp, 0);
    currentCharacterAttrLevel_ = whole(Key::CurrentCharacterAttrLevel, 1);
    currentCharacterAttrId_ = whole(Key::CurrentCharacterAttrId, 0);
    currentCharacterId_ = whole(Key::CurrentCharacterId, 1);
    const auto gameTime = text(Key::CurrentGameTime2);
    currentGameTime_ = gameTime ? NumberText::ParseFloat(*gameTime).value_or(0.0f) : 0.0f;
    currentSkillEnergy_ = whole(Key::CurrentSkillEnergy, 0);
    currentSkillEnergyLevel_ = whole(Key::CurrentSkillEnergyLevel, 1);
    currentCoin_ = whole(Key::CurrentCoin, 0);
    currentKilled_ = whole(Key::CurrentKilled, 0);
    currentExp_ = whole(Key::CurrentExp, 0);
    reviveTimes_ = whole(Key::ReviveTimes, 0);
    bossDeadNum = whole(Key::BossDeadNum, 0);
    bossNum = whole(Key::BossNum, 0);
    currentLife_ = whole(Key::CurrentLife, 0);
    skillVideoTimes_ = whole(Key::SkillVideoTimes, 0);
    playerUpgradeAttrData = RecordText::convertStringToEnumFloatDictionary<PlayerAttrType>(
        text(Key::PlayerUpgradeAttrData).value_or(""));
    equipAtrrData =
        RecordText::convertStringToEnumFloatDictionary<PlayerAttrType>(text(Key::EquipAtrrData).value_or(""));

    if (const auto worn = text(Key::WearEquip)) wearEquipDic = WearEquipStringToDictionary(*worn);
    if (const auto backpack = text(Key::Backpack)) BackpackList = GetBackpacksFromString(*backpack);
    if (const auto items = text(Key::ItemData))
        ItemDataDic = RecordText::ConvertStringToIntIntDictionary(*items);
    if (const auto stats = text(Key::SkillStat))
        SkillStatDic = RecordText::ConvertStringToIntIntDictionary(*stats);
    if (const auto waves = text(Key::MonsterData))
        MonsterDataList = RecordText::ReadList<MonsterData>(*waves);

    unclaimed_.clear();
    for (const auto& [key, stored] : texts) {
        if (!IsManagerRecord(key)) continue;
        const auto owner = registered_.find(key);
        if (owner == registered_.end()) {
            unclaimed_[key] = stored;
        } else if (owner->second.read) {
            owner->second.read(stored);
        }
    }
}

void PlayerInfo::InitNew() {
    Log::Error("PlayerInfo InitNew 000000000000");
    coinsNum_ = 0;
    gemsNum_ = 0;
    energyNum_ = maxEnergyNum;
    // Refused: the load has not finished yet. The first later save writes the file.
    SaveData();
}

std::string PlayerInfo::WearEquipDictionaryToString(const std::map<EquipType, EquipItemPtr>& slots) {
    std::vector<std::pair<EquipType, EquipItemPtr>> filled;
    for (const auto& [slot, piece] : slots) {
        if (piece) filled.emplace_back(slot, piece);
    }
    return RecordText::JoinList(filled, [](const auto& entry) {
        return std::string(ToString(entry.first)) + "|" + entry.second->ToString();
    });
}

std::map<EquipType, EquipItemPtr> PlayerInfo::WearEquipStringToDictionary(std::string_view text) {
    std::map<EquipType, EquipItemPtr> slots;
    const auto parts = RecordText::Split(text, '|');
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        EquipType slot{};
        if (!TryParse(parts[i], slot)) continue;
        auto piece = std::make_shared<EquipItemData>();
        piece->FromString(parts[i + 1]);
        slots[slot] = std::move(piece);
    }
    return slots;
}

std::string PlayerInfo::GetStringBackpackList(const std::vector<EquipItemPtr>& pieces) {
    return RecordText::JoinList(pieces, [](const EquipItemPtr& piece) { return piece->ToString(); });
}

std::vector<EquipItemPtr> PlayerInfo::GetBackpacksFromString(std::string_view text) {
    std::vector<EquipItemPtr> pieces;
    for (std::string_view part : RecordText::SplitNonEmpty(text, '|')) {
        auto piece = std::make_shared<EquipItemData>();
        piece->FromString(part);
        pieces.push_back(std::move(piece));
    }
    return pieces;
}
