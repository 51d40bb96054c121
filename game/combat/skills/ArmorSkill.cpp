#include "game/combat/skills/ArmorSkill.h"

Monster* ArmorSkill::FindEnemy(BaseProjectile& /*projectile*/) {
    // The blades bounce about the whole view, so they aim whichever way the character faces.
    return FindVolleyTarget(false);
}
