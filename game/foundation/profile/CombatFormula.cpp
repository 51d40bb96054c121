/*
 * Pure arithmetic on the values passed in, with the edge cases of the combat values settled here.
 */
#include "game/foundation/profile/CombatFormula.h"

#include <algorithm>
#include <cstdint>

#include "game/foundation/profile/SaturatingMath.h"

int CombatFormula::Scaled(float attribute, float factor) {
    return TruncToInt(attribute * factor);
}

// Damage 50, defense 12.7 and reduction 0.25 leave 38, then 28.5, so 28. The 64-bit difference
// cannot overflow when defense is negative.
int CombatFormula::Hurt(int damage, float defense, float reduceDamage) {
    const std::int64_t left = static_cast<std::int64_t>(damage) - TruncToInt(defense);
    if (left <= 0) return 0;
    const float share = 1.0f - std::min(reduceDamage, 1.0f);
    return TruncToInt(share * static_cast<float>(left));
}

float CombatFormula::CriticalRoll(float probability, float draw) {
    return draw <= probability ? probability : 0.0f;
}

float CombatFormula::Rate(float part, float whole) {
    return whole > 0 ? part / whole : 0.0f;
}
