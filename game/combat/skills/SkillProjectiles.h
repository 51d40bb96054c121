#pragma once

#include <cstddef>

struct ConfigProjectile;
struct ConfigSkill;

// The projectile rows that a skill row names in its ProjectileIds.
struct SkillProjectiles {
    // The row of the cell's one id; null for none: an empty cell, an id of 0 or less, or an id
    // without a row. A cell that is no single whole number is logged and counts as none, so the
    // skill plays without firing.
    static const ConfigProjectile* One(const ConfigSkill& row);
    // The row of the id at that place in the cell's "|" list, null as for One; a list too short
    // for the place is logged.
    static const ConfigProjectile* Listed(const ConfigSkill& row, std::size_t index);
};
