#include "game/combat/SkillFactory.h"

#include <array>
#include <map>
#include <set>
#include <string>

#include "game/foundation/log/Log.h"
#include "game/foundation/util/EnumNames.h"
#include "game/foundation/util/NumberText.h"

namespace {

// Every type that makes an object and the class it makes; the rest only count as numbers.
constexpr std::array<EnumName<SkillType>, 26> kClasses{{
    {SkillType::FusheSkill, "FusheSkill"},
    {SkillType::MissileSkill, "MissileSkill"},
    {SkillType::FireSkill, "FireSkill"},
    {SkillType::FlyingDiskSkill, "FlyingDiskSkill"},
    {SkillType::ArmorSkill, "ArmorSkill"},
    {SkillType::EquipGunSkill, "EquipGunSkill"},
    {SkillType::KillMonsterSkill, "KillMonsterSkill"},
    {SkillType::HighLifeSkill, "HighLifeSkill"},
    {SkillType::LowLifeSkill, "LowLifeSkill"},
    {SkillType::KillMonsterAddAttackSkill, "KillMonsterSkill"},
    {SkillType::KillMonsterAddLifeSkill, "KillMonsterSkill"},
    {SkillType::KillMonsterAddShieldSkill, "KillMonsterAddShieldSkill"},
    {SkillType::UnMatchSkill, "UnmatchSkill"},
    {SkillType::KillMonsterAddSpeedSkill, "KillMonsterAddSpeedSkill"},
    {SkillType::BroadswordSkill, "BroadswordSkill"},
    {SkillType::GunSkill, "GunSkill"},
    {SkillType::FireGunSkill, "FireGunSkill"},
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

std::map<SkillType, SkillFactory::Creator>& Creators() {
    static std::map<SkillType, SkillFactory::Creator> creators;
    return creators;
}

// A row of a type whose class is missing comes back with every monster and every level, so it
// is said once.
bool FirstMissing(SkillType type) {
    static std::set<SkillType> reported;
    return reported.insert(type).second;
}

}  // namespace

void SkillFactory::Register(SkillType type, Creator creator) {
    if (creator)
        Creators()[type] = creator;
    else
        Creators().erase(type);
}

const char* SkillFactory::ClassName(SkillType type) {
    const char* name = NameOf(kClasses, type);
    return *name ? name : nullptr;
}

std::unique_ptr<BaseSkill> SkillFactory::CreateSkill(SkillType type) {
    const auto it = Creators().find(type);
    if (it == Creators().end()) {
        const char* name = ClassName(type);
        if (name && FirstMissing(type))
            Log::Error(std::string("SkillController: the skill class ") + name + " of skill type " +
                       NumberText::Integer(static_cast<int>(type)) + " is not built; its rows play nothing");
        return nullptr;
    }
    std::unique_ptr<BaseSkill> skill = it->second();
    skill->skillType = type;
    return skill;
}
