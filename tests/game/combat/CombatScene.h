#pragma once

#include <string>

#include "tests/game/battle/BattleScene.h"

class BroadswordSkill;

// The shipped main scene for the fights: a level without waves, a character of attack 10 and 100
// life that never lands a critical hit, monsters that stand where they are put (row 1 ordinary,
// 2 elite, 3 boss; 1000 life, attack 7), and a sword wave (row 3500: 5 units a second for a
// second, attack factor 1, no stun). The sword's own row comes from Sword() before the level starts.
class CombatScene : public BattleScene {
  protected:
    CombatScene();

    // The broadsword's rows 3500 (level 1) and 3501 (level 2) with these columns.
    static void Sword(const std::string& num, float duration, float cdTime,
                      const std::string& projectileIds = "3500");
    // The character's attack, critical probability and critical factor.
    static void HeroRow(int attack, float criticalHitProb, float criticalHitRate);
    // The level, and a step past the character's skill start-up.
    void StartFight();
    // The character's sword, once the start-up has played it.
    BroadswordSkill& HeroSword() const;
};
