/*
 * Makes skill objects by type from a table of creator functions filled at run time. CreateSkill
 * looks only at that table to decide what it can make; the fixed lists below serve ClassName,
 * which tells a type that should have a class from one that is just a number. That difference
 * decides whether a missing creator is logged or passed over silently.
 */
#include "game/combat/SkillFactory.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "game/foundation/log/Log.h"
#include "game/foundation/util/EnumNames.h"
#include "game/foundation/util/NumberText.h"

namespace {

// Every type that makes an object; the rest only count as numbers. Each makes the class of its
// own name, but for these three.
constexpr SkillType kMakesAnObject[] = {
    SkillType::FusheSkill,
    SkillType::MissileSkill,
    SkillType::FireSkill,
    SkillType::FlyingDiskSkill,
    SkillType::ArmorSkill,
    SkillType::EquipGunSkill,
    SkillType::KillMonsterSkill,
    SkillType::HighLifeSkill,
    SkillType::LowLifeSkill,
    SkillType::KillMonsterAddAttackSkill,
    SkillType::KillMonsterAddLifeSkill,
    SkillType::KillMonsterAddShieldSkill,
    SkillType::UnMatchSkill,
    SkillType::KillMonsterAddSpeedSkill,
    SkillType::BroadswordSkill,
    SkillType::GunSkill,
    SkillType::FireGunSkill,
    SkillType::BombSkill,
    SkillType::MonsterSkill,
    SkillType::MonsterSpeedSkill,
    SkillType::MonsterGunSkill,
    SkillType::WeilanSkill,
    SkillType::MonsterArmorSkill,
    SkillType::MonsterCircleGunSkill,
    SkillType::MonsterDuyeSkill,
    SkillType::MonsterFireSelfSkill,
};
// Types not listed here go by their own names, KillMonsterAddShieldSkill and
// KillMonsterAddSpeedSkill among them.
constexpr std::array<EnumName<SkillType>, 3> kOtherClassNames{{
    {SkillType::KillMonsterAddAttackSkill, "KillMonsterSkill"},
    {SkillType::KillMonsterAddLifeSkill, "KillMonsterSkill"},
    {SkillType::UnMatchSkill, "UnmatchSkill"},
}};

// A static inside the function is built on the first call, so the map exists whenever a
// registration arrives.
std::map<SkillType, SkillFactory::Creator>& Creators() {
    static std::map<SkillType, SkillFactory::Creator> creators;
    return creators;
}

// A row of a type whose class is missing comes back with every monster and every level, so it
// is said once.
bool FirstMissing(SkillType type) {
    static std::set<SkillType> reported;
    // The insert reports true only when the type was not yet in the set.
    return reported.insert(type).second;
}

}  // namespace

// A later registration for the same type replaces the earlier one.
void SkillFactory::Register(SkillType type, Creator creator) {
    if (creator)
        Creators()[type] = creator;
    else
        Creators().erase(type);
}

const char* SkillFactory::ClassName(SkillType type) {
    if (std::find(std::begin(kMakesAnObject), std::end(kMakesAnObject), type) == std::end(kMakesAnObject))
        return nullptr;
    // An empty name means the type has no entry of its own: UnMatchSkill gives UnmatchSkill, while
    // FireSkill falls through to its enum name.
    const char* other = NameOf(kOtherClassNames, type);
    return *other ? other : ToString(type);
}

std::unique_ptr<BaseSkill> SkillFactory::CreateSkill(SkillType type) {
    const auto it = Creators().find(type);
    if (it == Creators().end()) {
        const char* name = ClassName(type);
        // The name is tested first, so types that make no object are never added to the reported
        // set.
        if (name && FirstMissing(type))
            Log::Error(std::string("SkillController: the skill class ") + name + " of skill type " +
                       NumberText::Integer(static_cast<int>(type)) + " is not built; its rows play nothing");
        return nullptr;
    }
    std::unique_ptr<BaseSkill> skill = it->second();
    // Set here for every class, because the controller finds a cached object by this field. A
    // creator must therefore return an object, not null.
    skill->skillType = type;
    return skill;
}
