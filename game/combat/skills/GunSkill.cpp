/*
 * Leaves each bullet's choice of target to the shared volley search.
 */
#include "game/combat/skills/GunSkill.h"

Monster* GunSkill::FindEnemy(BaseProjectile& /*projectile*/) {
    return FindVolleyTarget(true);
}
