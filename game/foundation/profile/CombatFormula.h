#pragma once

// The arithmetic of the character's combat values, in single-precision floats as the tables and
// the skill book give them. PlayerInfo gathers the inputs.
struct CombatFormula {
    // trunc(attribute × factor): life and attack from their attribute sum and skill factor.
    static int Scaled(float attribute, float factor);
    // The life one hit takes: damage less the whole part of defense, then less the reduction
    // share. A reduction above 1 counts as 1, so no hit ever heals.
    static int Hurt(int damage, float defense, float reduceDamage);
    // The critical roll: probability when draw (uniform in [0, 1]) is at most it, else 0.
    static float CriticalRoll(float probability, float draw);
    // part / whole, or 0 when whole is not above 0 (a progress fill or a life share).
    static float Rate(float part, float whole);
};
