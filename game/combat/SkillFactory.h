#pragma once

#include <memory>

#include "game/combat/BaseSkill.h"
#include "game/foundation/profile/SkillType.h"

// Which class of skill object each skill type makes. The skill classes live above the battle
// (game/combat/skills) and register themselves when their components are registered; the
// controllers here only ask for a type.
class SkillFactory {
  public:
    using Creator = std::unique_ptr<BaseSkill> (*)();

    // The class that the type makes from now on; null takes the type's class away again.
    static void Register(SkillType type, Creator creator);
    // A new object of the type's class, its skillType set; null for a type that only counts as a
    // number. A type whose class is not built yet is logged the first time it is asked for.
    static std::unique_ptr<BaseSkill> CreateSkill(SkillType type);
    // The name of the class the type makes, or null for a type that makes none.
    static const char* ClassName(SkillType type);
};
