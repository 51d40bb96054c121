#pragma once

#include <string>
#include <vector>

#include "tests/game/battle/BattleScene.h"

class BroadswordSkill;

// The shipped main scene for the fights: a level without waves, a character of attack 10 and 100
// life that never lands a critical hit, monsters that stand where they are put (row 1 ordinary,
// 2 elite, 3 boss; 1000 life, attack 7), and a sword wave (row 3500: 5 units a second for a
// second, attack factor 1, no stun). The sword's own row comes from Sword() before the level starts.
// The other skills' projectiles: the aura 1000 (attack factor 0.5), the missile 1001 (5 units a
// second for a second, 1.5), the fire bomb 1002 (2.5 units a second for 0.4 s) and its fire area
// 1012 (0.6), the flying disk 1003 (1, stunning 0.3 s).
class CombatScene : public BattleScene {
  protected:
    CombatScene();

    // The broadsword's rows 3500 (level 1) and 3501 (level 2) with these columns.
    static void Sword(const std::string& num, float duration, float cdTime,
                      const std::string& projectileIds = "3500");
    // The levels of a skill of that type beside a sword that fires nothing: rows type × 10 + 1,
    // + 2, ..., one per entry of nums with that Num, and the other columns the same.
    static void Skill(int type, const std::vector<std::string>& nums, float duration, float cdTime,
                      const std::string& projectileIds);
    // The row learned as a level-up's choice: added to the book and played.
    static void Learn(int rowId);
    // A fight with an empty book in which the skill's levels of Skill() are learned in turn.
    void FightWith(int type, const std::vector<std::string>& nums, float duration, float cdTime,
                   const std::string& projectileIds);
    // The projectiles out of the pool.
    static int Listed();
    // The character's attack, critical probability and critical factor.
    static void HeroRow(int attack, float criticalHitProb, float criticalHitRate);
    // The level, and a step past the character's skill start-up.
    void StartFight();
    // The character's sword, once the start-up has played it.
    BroadswordSkill& HeroSword() const;
};
