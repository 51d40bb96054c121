#pragma once

#include <string>

#include "tests/game/combat/CombatScene.h"

class BaseProjectile;
class VolleySkill;
enum class SkillType : int;

// CombatScene with the gun, the flame gun and the armor blades beside a sword that fires nothing:
// bullet row 3505 (12 a second for half a second, attack factor 1.5), flame row 3510 (1.5 a second
// for half a second, 0.8), blade row 1004 (6 a second for 3 seconds, 1), none of them stunning;
// and the burning row 6015 that a flame may set on a monster.
class VolleyScene : public CombatScene {
  protected:
    VolleyScene();

    // The skill's row (level 1, and level 2 with num2) with these columns; the other skills keep
    // theirs.
    static void Rows(SkillType type, const std::string& num, float duration, float cdTime,
                     const std::string& num2 = "1");
    // The skill's level played on the character of the running fight (StartFight), its numbers
    // in the book; the skill object.
    VolleySkill& Play(SkillType type, int level = 1);
    // The level-2 row played on the running skill, its numbers added to the book.
    void LevelUp(SkillType type);
    // Adds an equipment number to the run's book.
    static void Bonus(SkillType type, const std::string& num);
    // How many of the skill's volley are flying.
    static int Flying(const VolleySkill& skill);
    static int Listed();
};
