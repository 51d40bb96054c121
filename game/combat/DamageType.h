#pragma once

// What a projectile is told it hit (BaseProjectile::Damage).
enum class DamageType : int {
    None = 0,    // a player projectile hit a monster, or a projectile ends by itself
    Player = 1,  // the character's hit box took this monster projectile
    PlayerProjectile = 2,
    Monster = 3,
    MonsterProjectile = 4,
    Weilan = 5,  // the fence stopped this monster projectile
};
