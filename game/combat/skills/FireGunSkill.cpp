/*
 * Has a target searched for each flame and hangs the fired flame on the character's bullet root;
 * without a character its parent stays unchanged.
 */
#include "game/combat/skills/FireGunSkill.h"

#include "engine/core/Transform.h"
#include "game/battle/Character.h"
#include "game/battle/PlayerManager.h"

Monster* FireGunSkill::FindEnemy(BaseProjectile& /*projectile*/) {
    return FindVolleyTarget(true);
}

void FireGunSkill::OnShot(BaseProjectile& projectile) {
    if (const Character* hero = PlayerManager::Instance().character.Get())
        projectile.transform().SetParent(&hero->BulletTranRoot());
}
