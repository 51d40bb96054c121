/*
 * Keeps the skill book of the run: records with a level and up to three sums for a skill type.
 * AddSkillData parses the text of an addition, merges it into the type's record or starts one, and
 * can then notify listeners. The getters search the same records and give zero or null for a type
 * that has none. The constructor hooks the book into the profile for saving, loading and number
 * queries. Weapon and equipment lookups ask equipSkills_ when it is set and use defaults
 * otherwise.
 */
#include "game/combat/SkillManager.h"

#include <algorithm>
#include <string>

#include "game/combat/EquipSkills.h"
#include "game/foundation/config/ConfigSkill.h"
#include "game/foundation/log/Log.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/foundation/profile/PlayerInfoKey.h"
#include "game/foundation/profile/RecordText.h"
#include "game/foundation/util/NumberText.h"

namespace {

// The values of an addition's text; none when no part of it is a number. A part that is not one
// counts as 0 (logged), so the values after it keep their places.
std::vector<float> AdditionValues(std::string_view num) {
    // For example 2|x|0.5 gives 2, 0 and 0.5, x|3 gives 0 and 3, and x|y gives an empty list,
    // which the caller treats as a failure.
    std::vector<float> values;
    bool anyNumber = false, anyOther = false;
    for (std::string_view part : RecordText::Split(num, '|')) {
        const auto value = NumberText::ParseFloat(part);
        (value ? anyNumber : anyOther) = true;
        values.push_back(value.value_or(0));
    }
    if (!anyNumber) return {};
    if (anyOther)
        Log::Error("AddSkillData: \"" + std::string(num) + "\" has a part that is no number; it counts as 0");
    return values;
}

float ValueAt(const std::vector<float>& values, std::size_t index) {
    return index < values.size() ? values[index] : 0.0f;
}

}  // namespace

SkillManager& SkillManager::Instance() {
    static SkillManager instance;
    return instance;
}

// The profile is made first (here, if nobody asked for it before), so it outlives the book.
SkillManager::SkillManager() {
    PlayerInfo& profile = PlayerInfo::Instance();
    profile.SetSkillNumbers(this);
    profile.RegisterEntry(
        PlayerInfo::Key::AllSkillData, [this] { return SkillDataDictionaryToString(); },
        [this](std::string_view text) { SkillDataToDictionary(text); });
}

SkillManager::~SkillManager() {
    // The profile holds this pointer and callbacks that capture it, so both are taken back before
    // the book is gone.
    PlayerInfo& profile = PlayerInfo::Instance();
    profile.UnregisterEntry(PlayerInfo::Key::AllSkillData);
    profile.SetSkillNumbers(nullptr);
}

void SkillManager::PlayInit() {}

void SkillManager::ResetSkillData() {
    // Listeners are not told; onSkillChanged is raised only by additions.
    PlayerSkillDataDic.clear();
}

SkillData* SkillManager::Find(SkillType type) {
    // The result points into the list itself, so it should not be kept across calls that add or
    // remove records.
    const auto it =
        std::find_if(PlayerSkillDataDic.begin(), PlayerSkillDataDic.end(),
                     [type](const SkillData& data) { return data.skillTypeId == static_cast<int>(type); });
    return it == PlayerSkillDataDic.end() ? nullptr : &*it;
}

const SkillData* SkillManager::Find(SkillType type) const {
    // Shares the search above, which changes nothing; the result is const again for the caller.
    return const_cast<SkillManager*>(this)->Find(type);
}

bool SkillManager::AddSkillData(int skillId, SkillType skillType, int level, std::string_view num,
                                bool onlyAdd) {
    const std::vector<float> values = AdditionValues(num);
    if (values.empty()) {
        Log::Error("AddSkillData: no number in \"" + std::string(num) + "\" for skill type " +
                   NumberText::Integer(static_cast<int>(skillType)) + "; nothing added");
        return false;
    }
    // A bonus that belongs to no row passes again; counting it as a level would make the offers
    // skip or repeat levels while it lasts.
    const bool learned = skillId != 0;
    if (SkillData* record = Find(skillType)) {
        // Values add up and missing ones leave their sums alone: a record with Num 2 and Num2 0.1
        // that gets 3|0.2 ends at 5 and 0.3, with Num3 unchanged.
        record->Num += values[0];
        if (learned) record->Level += level;
        if (values.size() >= 2) record->Num2 += values[1];
        if (values.size() >= 3) record->Num3 += values[2];
        // A record the bonuses made would otherwise keep no row, and the learned levels added to
        // it would count in no group and be dropped when the run resumes.
        if (!record->Config && learned) {
            if (const ConfigSkill* row = ConfigSkill::GetByKey(skillId)) {
                record->skillId = skillId;
                record->Config = row;
            }
        }
    } else {
        SkillData& added = PlayerSkillDataDic.emplace_back();
        added.skillId = skillId;
        added.Config = ConfigSkill::GetByKey(skillId);
        added.skillTypeId = static_cast<int>(skillType);
        // A bonus with skill id 0 starts its record at level 0, whatever level was passed, so the
        // first learned level still counts as 1.
        added.Level = learned ? level : 0;
        added.Num = values[0];
        added.Num2 = ValueAt(values, 1);
        added.Num3 = ValueAt(values, 2);
    }
    // Raised once the record is up to date, so a listener can read the new sums. It gets the first
    // value of this addition, not the total.
    if (!onlyAdd) onSkillChanged(skillType, values[0]);
    return true;
}

void SkillManager::RemoveSkillData(SkillType type) {
    std::erase_if(PlayerSkillDataDic,
                  [type](const SkillData& data) { return data.skillTypeId == static_cast<int>(type); });
}

void SkillManager::RemovePlayerSkillData(BigSkillType group) {
    const int weapon = WeaponSkillId();
    // Walks from the back, so erasing an entry shifts only those already looked at.
    for (auto i = PlayerSkillDataDic.size(); i-- > 0;) {
        const SkillData& data = PlayerSkillDataDic[i];
        // A record without a row belongs to no group and goes whichever group is asked for. The
        // worn weapon's record stays even when its group matches.
        const bool drop =
            !data.Config || (data.Config->BigSkillType == static_cast<int>(group) && data.skillId != weapon);
        if (drop) PlayerSkillDataDic.erase(PlayerSkillDataDic.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// One lookup for every getter: the member pointer picks the field, and a type without a record
// gives that field type's zero.
template <class T>
T SkillManager::Field(SkillType type, T SkillData::*field) const {
    const SkillData* data = Find(type);
    return data ? data->*field : T{};
}

float SkillManager::GetSkillDataNum(SkillType type) const {
    return Field(type, &SkillData::Num);
}

float SkillManager::GetSkillDataNum2(SkillType type) const {
    return Field(type, &SkillData::Num2);
}

float SkillManager::GetSkillDataNum3(SkillType type) const {
    return Field(type, &SkillData::Num3);
}

int SkillManager::GetSkillDataLevel(SkillType type) const {
    return Field(type, &SkillData::Level);
}

int SkillManager::GetSkillId(SkillType type) const {
    return Field(type, &SkillData::skillId);
}

const SkillData* SkillManager::GetSkillData(SkillType type) const {
    return Find(type);
}

std::vector<const ConfigSkill*> SkillManager::GetPlayerSkillConfig(BigSkillType group) const {
    // Rows follow the order of the records, and the list is the caller's own, so plays that change
    // the book do not disturb a loop over it.
    std::vector<const ConfigSkill*> rows;
    for (const SkillData& data : PlayerSkillDataDic) {
        if (data.Config && data.Config->BigSkillType == static_cast<int>(group)) rows.push_back(data.Config);
    }
    return rows;
}

const ConfigSkill* SkillManager::CurrentLevelConfig(SkillType type) const {
    const SkillData* data = Find(type);
    if (!data) return nullptr;
    const LearnSkillData* line = GetLearnSkillData(type);
    // Levels count from 1 and the ids from 0, so level 2 reads SkillIds[1]. Level 0, a level past
    // the end, a type without a line or an id without a row falls back to the record's own row,
    // which can be null.
    if (line && data->Level >= 1 && data->Level <= line->MaxLevel()) {
        if (const ConfigSkill* row = ConfigSkill::GetByKey(line->SkillIds[data->Level - 1])) return row;
    }
    return data->Config;
}

int SkillManager::WeaponSkillId() const {
    const int id = equipSkills_ ? equipSkills_->WeaponSkillId() : 0;
    // Zero and negative ids both mean no usable weapon row, as does having no equipment rules
    // installed.
    return id > 0 ? id : kDefaultWeaponSkillId;
}

const ConfigSkill* SkillManager::WeaponSkillConfig() const {
    // Null when even that id has no row, so callers must check.
    return ConfigSkill::GetByKey(WeaponSkillId());
}

std::vector<int> SkillManager::EquipActiveSkillList() const {
    return equipSkills_ ? equipSkills_->EquipActiveSkillList() : std::vector<int>{};
}
