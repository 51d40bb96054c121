/*
 * Stores one aim point per volley, so later waves keep to it even if the monster moves or dies.
 */
#include "game/combat/skills/BroadswordSkill.h"

#include "engine/core/Transform.h"
#include "game/battle/Monster.h"

eng::Vec2 BroadswordSkill::FindEnemyPos(BaseProjectile& /*projectile*/) {
    return monsterPos;
}

void BroadswordSkill::OnVolleyStart() {
    monsterPos = {};
    if (const Monster* target = FindVolleyTarget(true)) monsterPos = target->transform().position().xy();
}
