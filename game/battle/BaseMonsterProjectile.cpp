/*
 * Works out a monster projectile's damage from its own row and its shooter's row when asked, not
 * when fired.
 */
#include "game/battle/BaseMonsterProjectile.h"

#include "game/battle/Monster.h"
#include "game/foundation/config/ConfigMonster.h"
#include "game/foundation/config/ConfigProjectile.h"
#include "game/foundation/profile/CombatFormula.h"

void BaseMonsterProjectile::Init(const ConfigProjectile* row, BaseSkill* owner) {
    BaseProjectile::Init(row, owner);
    // A null owner, or one that is no Monster, leaves this null, and HurtNum then gives 0.
    monster = owner ? dynamic_cast<Monster*>(owner->Owner()) : nullptr;
}

int BaseMonsterProjectile::HurtNum() {
    const Monster* shooter = monster.Get();
    if (!config || !shooter || !shooter->Config()) return 0;
    return CombatFormula::Scaled(config->Attack, static_cast<float>(shooter->Config()->Attack));
}
