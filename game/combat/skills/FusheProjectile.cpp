#include "game/combat/skills/FusheProjectile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/Character.h"
#include "game/battle/PlayerManager.h"
#include "game/combat/SkillManager.h"

void FusheProjectile::Init(const ConfigProjectile* row, BaseSkill* owner) {
    BasePlayerProjectile::Init(row, owner);
    Character* hero = PlayerManager::Instance().character.Get();
    if (!hero) return;
    // The size the skill gave stays the aura's own, whatever the scale of what it rides on.
    transform().SetParent(&hero->SkillTran(), false);
    transform().SetPosition(hero->transform().position());
    gameObject().SetActive(true);
}

void FusheProjectile::Destroy() {
    ReturnArea("FusheProjectile Destroy name:");
}

float FusheProjectile::AttackBonus() const {
    return SkillManager::Instance().GetSkillDataNum2(SkillType::FusheSkill);
}
