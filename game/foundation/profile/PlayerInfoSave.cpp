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
using Values = PlayerInfoValues;
// An entry's stored text; nothing when the file does not have the entry.
using Stored = std::optional<std::string_view>;

enum class Owner {
    Profile,  // the profile's own value
    Battle,   // written by a battle manager while one exists, read back into the profile's run
    Manager,  // another manager's record: the manager writes and reads it, the profile carries it
};

struct EntryRule {
    Key key;
    Owner owner;
    std::string (*write)(const Values&) = nullptr;  // the profile's own entries
    void (*read)(Values&, Stored) = nullptr;        // the profile's and the battle's entries
};

template <auto Field, int Fallback>
constexpr EntryRule Whole(Key key) {
    return {key, Owner::Profile, [](const Values& v) { return NumberText::Integer(v.*Field); },
            [](Values& v, Stored text) {
                v.*Field = text ? NumberText::ParseInt(*text).value_or(Fallback) : Fallback;
            }};
}

template <auto Field>
constexpr EntryRule Name(Key key) {
    return {key, Owner::Profile, [](const Values& v) { return v.*Field; },
            [](Values& v, Stored text) { v.*Field = std::string(text.value_or("")); }};
}

// A record of the profile's own: a missing entry reads as the empty record.
template <auto Field, auto ToText, auto FromText>
constexpr EntryRule RecordOrEmpty(Key key) {
    return {key, Owner::Profile, [](const Values& v) { return ToText(v.*Field); },
            [](Values& v, Stored text) { v.*Field = FromText(text.value_or("")); }};
}

// A record of the profile's own that keeps what it holds when the file does not have it.
template <auto Field, auto ToText, auto FromText>
constexpr EntryRule RecordIfStored(Key key) {
    return {key, Owner::Profile, [](const Values& v) { return ToText(v.*Field); },
            [](Values& v, Stored text) {
                if (text) v.*Field = FromText(*text);
            }};
}

constexpr EntryRule ManagerRecord(Key key) {
    return {key, Owner::Manager};
}

constexpr auto kAttrText = &RecordText::convertEnumFloatDictionaryToString<PlayerAttrType>;
constexpr auto kAttrRead = &RecordText::convertStringToEnumFloatDictionary<PlayerAttrType>;
constexpr auto kCountsText = &RecordText::ConvertIntIntDictionaryToString;
constexpr auto kCountsRead = &RecordText::ConvertStringToIntIntDictionary;

// Every entry of the file, in the order it is written.
constexpr EntryRule kEntries[] = {
    Name<&Values::userId_>(Key::UserId),
    Name<&Values::userName_>(Key::UserName),
    Whole<&Values::coinsNum_, 0>(Key::CoinsNum),
    Whole<&Values::gemsNum_, 0>(Key::GemsNum),
    Whole<&Values::energyNum_, 0>(Key::EnergyNum),
    {Key::EnergyTime, Owner::Profile, [](const Values& v) { return NumberText::Long(v.energyTime_); },
     [](Values& v, Stored text) { v.energyTime_ = text ? NumberText::ParseLong(*text).value_or(0) : 0; }},
    {Key::GameLevel, Owner::Profile, [](const Values& v) { return NumberText::Integer(v.currentGameLevel_); },
     [](Values& v, Stored text) {
         v.currentGameLevel_ = text ? NumberText::ParseInt(*text).value_or(1) : 1;
         v.currentConfigGameLevel_ = nullptr;  // looked up again for the loaded level
     }},
    Whole<&Values::playerLevel_, 1>(Key::PlayerLevel),
    Whole<&Values::playerExp_, 0>(Key::PlayerExp),
    Whole<&Values::currentCharacterId_, 1>(Key::CurrentCharacterId),
    {Key::CurrentGameTime2, Owner::Battle, nullptr,
     [](Values& v, Stored text) {
         v.currentGameTime_ = text ? NumberText::ParseFloat(*text).value_or(0.0f) : 0.0f;
     }},
    {Key::MonsterData, Owner::Battle, nullptr,
     [](Values& v, Stored text) {
         if (text) v.MonsterDataList = RecordText::ReadList<MonsterData>(*text);
     }},
    Whole<&Values::currentSkillEnergy_, 0>(Key::CurrentSkillEnergy),
    Whole<&Values::currentSkillEnergyLevel_, 1>(Key::CurrentSkillEnergyLevel),
    Whole<&Values::currentCoin_, 0>(Key::CurrentCoin),
    Whole<&Values::currentKilled_, 0>(Key::CurrentKilled),
    Whole<&Values::currentExp_, 0>(Key::CurrentExp),
    Whole<&Values::reviveTimes_, 0>(Key::ReviveTimes),
    Whole<&Values::bossDeadNum, 0>(Key::BossDeadNum),
    Whole<&Values::bossNum, 0>(Key::BossNum),
    Whole<&Values::currentLife_, 0>(Key::CurrentLife),
    Whole<&Values::skillVideoTimes_, 0>(Key::SkillVideoTimes),
    Whole<&Values::currentCharacterAttrId_, 0>(Key::CurrentCharacterAttrId),
    Whole<&Values::currentCharacterAttrLevel_, 1>(Key::CurrentCharacterAttrLevel),
    RecordOrEmpty<&Values::equipAtrrData, kAttrText, kAttrRead>(Key::EquipAtrrData),
    RecordOrEmpty<&Values::playerUpgradeAttrData, kAttrText, kAttrRead>(Key::PlayerUpgradeAttrData),
    RecordIfStored<&Values::wearEquipDic, &PlayerInfo::WearEquipDictionaryToString,
                   &PlayerInfo::WearEquipStringToDictionary>(Key::WearEquip),
    RecordIfStored<&Values::BackpackList, &PlayerInfo::GetStringBackpackList,
                   &PlayerInfo::GetBackpacksFromString>(Key::Backpack),
    ManagerRecord(Key::ShopItemData),   // the shop
    ManagerRecord(Key::GameLevelData),  // the level progress
    RecordIfStored<&Values::ItemDataDic, kCountsText, kCountsRead>(Key::ItemData),
    RecordIfStored<&Values::SkillStatDic, kCountsText, kCountsRead>(Key::SkillStat),
    ManagerRecord(Key::PickUpItemData),  // the level progress
    ManagerRecord(Key::SignAllData),     // the sign-in
    ManagerRecord(Key::SignTotal),       // the sign-in
    ManagerRecord(Key::DailyTaskData),   // the daily tasks
    ManagerRecord(Key::GuideData),       // the guide
    ManagerRecord(Key::ShareData),       // the sharing
    ManagerRecord(Key::PlayerInfoData),  // the player manager's level rewards
    ManagerRecord(Key::OfflineData),     // the offline rewards
    ManagerRecord(Key::DailyInstance),   // the daily instance
    ManagerRecord(Key::AllSkillData),    // the skill book
};

// Who writes the entry; nothing for the members that are never written or read.
std::optional<Owner> OwnerOf(Key key) {
    for (const EntryRule& rule : kEntries) {
        if (rule.key == key) return rule.owner;
    }
    return std::nullopt;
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
    const std::optional<Owner> owner = OwnerOf(key);
    if (owner != Owner::Manager && owner != Owner::Battle)
        throw std::logic_error(std::string("no manager writes the save entry ") + ToString(key));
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
    if (OwnerOf(key) == Owner::Manager && it->second.write) {
        if (std::optional<std::string> last = it->second.write()) unclaimed_[key] = std::move(*last);
    }
    registered_.erase(it);
}

void PlayerInfo::SetEntryOwner(Key key, EntryOwner create) {
    if (OwnerOf(key) != Owner::Manager)
        throw std::logic_error(std::string("the save entry ") + ToString(key) + " is no manager's record");
    if (create) {
        owners_[key] = std::move(create);
    } else {
        owners_.erase(key);
    }
}

const PlayerInfo::StoredEntry* PlayerInfo::Registration(Key key) {
    auto it = registered_.find(key);
    if (it == registered_.end()) {
        const auto owner = owners_.find(key);
        if (owner == owners_.end()) return nullptr;
        owner->second();  // creating the manager registers its entry
        it = registered_.find(key);
    }
    return it == registered_.end() ? nullptr : &it->second;
}

bool PlayerInfo::SaveData() {
    ++saveCount_;
    if (!hasLoadData) {
        Log::Error("SaveData don't load data 000000");
        return false;
    }
    try {
        SaveFile::Entries entries;
        for (const EntryRule& rule : kEntries) {
            std::optional<std::string> text = rule.write ? rule.write(*this) : ManagerText(rule.key);
            if (text) entries.emplace_back(ToString(rule.key), std::move(*text));
        }
        return SaveFile::Save(GetSavePath(), SaveFile::EncodeEntries(entries), SECRET());
    } catch (const std::exception& error) {
        Log::Error(std::string("PlayInfo Save Error info: ") + error.what());
        return false;
    }
}

std::optional<std::string> PlayerInfo::ManagerText(Key key) {
    if (const StoredEntry* entry = Registration(key)) return entry->write ? entry->write() : std::nullopt;
    const auto kept = unclaimed_.find(key);
    return kept == unclaimed_.end() ? std::nullopt : std::optional<std::string>(kept->second);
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
    const auto stored = [&](Key key) -> Stored {
        const auto it = texts.find(key);
        return it == texts.end() ? std::nullopt : Stored(it->second);
    };
    // The profile's own values first, then the managers' records, as a failing reader stops the
    // load and keeps what was applied before it.
    for (const EntryRule& rule : kEntries) {
        if (rule.read) rule.read(*this, stored(rule.key));
    }
    unclaimed_.clear();
    for (const EntryRule& rule : kEntries) {
        const Stored text = stored(rule.key);
        if (rule.owner != Owner::Manager || !text) continue;
        if (const auto owner = registered_.find(rule.key); owner != registered_.end()) {
            if (owner->second.read) owner->second.read(*text);
            continue;
        }
        // Kept for the owner, which takes it when it registers (perhaps right below, on its creation).
        unclaimed_[rule.key] = std::string(*text);
        Registration(rule.key);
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
