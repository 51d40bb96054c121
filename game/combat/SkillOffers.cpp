// The skill book's learnable lines and what a level-up may offer from them.
#include <algorithm>

#include "game/combat/SkillManager.h"
#include "game/foundation/config/ConfigLearnSkill.h"
#include "game/foundation/config/ConfigSkill.h"
#include "game/foundation/util/Utils.h"

namespace {

// Lines may share an id; the check keeps an offer from showing twice, and the order of first
// appearance is kept.
void AppendOnce(std::vector<int>& ids, int id) {
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

// The id of the line's level after `level`; 0 when the line has no such level.
int LevelAfter(const LearnSkillData& line, int level) {
    // Levels count from 1 and slots from 0, so the held level is itself the slot of the next one:
    // level 0 gives SkillIds[0], level 2 gives SkillIds[2], the third level's id.
    return level >= 0 && level < line.MaxLevel() ? line.SkillIds[static_cast<std::size_t>(level)] : 0;
}

}  // namespace

void SkillManager::StartInit() {
    // Clearing first makes a repeated call rebuild the list instead of doubling it. Each line
    // keeps the address of its table row, so the table must stay in place while the list is used.
    AllSkillDataList.clear();
    for (const ConfigLearnSkill& row : ConfigLearnSkill::datas())
        AllSkillDataList.push_back({&row, Utils::StrToIntList(row.SkillIds)});
}

const LearnSkillData* SkillManager::GetLearnSkillData(SkillType type) const {
    const auto it = std::find_if(
        AllSkillDataList.begin(), AllSkillDataList.end(),
        [type](const LearnSkillData& line) { return line.Config->SkillType == static_cast<int>(type); });
    // The pointer goes into AllSkillDataList and is stale once StartInit rebuilds it.
    return it == AllSkillDataList.end() ? nullptr : &*it;
}

int SkillManager::MaxSkillLevel(SkillType type) const {
    const LearnSkillData* line = GetLearnSkillData(type);
    // A type without a line has a maximum of 0, so CanLearnSkill refuses it even at level 0.
    return line ? line->MaxLevel() : 0;
}

bool SkillManager::CanLearnSkill(SkillType type) const {
    return GetSkillDataLevel(type) < MaxSkillLevel(type);
}

bool SkillManager::CanLearnSelfSkill(SkillType type) const {
    const int level = GetSkillDataLevel(type);
    // Level 0 is excluded because a record made only by passing bonuses has values but no level.
    // With a maximum of 5, levels 1 to 4 pass.
    return level > 0 && level < MaxSkillLevel(type);
}

int SkillManager::GetSelfSkillNum(BigSkillType group) const {
    return static_cast<int>(
        std::count_if(PlayerSkillDataDic.begin(), PlayerSkillDataDic.end(), [&](const SkillData& data) {
            // A skill at its top level still counts, so it goes on filling one of the group's
            // places.
            return data.Config && data.Config->BigSkillType == static_cast<int>(group) &&
                   GetSkillDataLevel(static_cast<SkillType>(data.skillTypeId)) > 0;
        }));
}

int SkillManager::NextLevelId(SkillType type) const {
    const LearnSkillData* line = GetLearnSkillData(type);
    return line ? LevelAfter(*line, GetSkillDataLevel(type)) : 0;
}

std::vector<int> SkillManager::GetSkillIds(BigSkillType group, int maxNum) const {
    // With maxNum 4, owning three still offers new skills beside upgrades; owning four leaves
    // upgrades only.
    if (GetSelfSkillNum(group) >= maxNum) return GetSelfSkillIds(group);
    std::vector<int> ids;
    for (const LearnSkillData& line : AllSkillDataList) {
        const auto type = static_cast<SkillType>(line.Config->SkillType);
        if (line.Config->BigSkillType != static_cast<int>(group) || !CanLearnSkill(type)) continue;
        if (const int id = LevelAfter(line, GetSkillDataLevel(type))) AppendOnce(ids, id);
    }
    return ids;
}

std::vector<int> SkillManager::GetSelfSkillIds(BigSkillType group) const {
    std::vector<int> ids;
    for (const SkillData& data : PlayerSkillDataDic) {
        if (!data.Config || data.Config->BigSkillType != static_cast<int>(group)) continue;
        const auto type = static_cast<SkillType>(data.Config->SkillType);
        if (!CanLearnSelfSkill(type)) continue;
        if (const int id = NextLevelId(type)) AppendOnce(ids, id);
    }
    return ids;
}

int SkillManager::EquipSkillIds() const {
    const ConfigSkill* weapon = WeaponSkillConfig();
    if (!weapon) return 0;
    const auto type = static_cast<SkillType>(weapon->SkillType);
    // CanLearnSkill, not CanLearnSelfSkill: a weapon skill still at level 0 is offered its first
    // level.
    return CanLearnSkill(type) ? NextLevelId(type) : 0;
}
