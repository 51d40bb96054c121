#include "game/combat/skills/FusheSkill.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/SkillManager.h"
#include "game/combat/skills/SkillProjectiles.h"

void FusheSkill::PlaySkill(const ConfigSkill& row, BaseGameObject* owner) {
    // A playing aura is stopped first, which takes the old one back.
    BaseSkill::PlaySkill(row, owner);
    tempTime = 0;
    configProjectile = SkillProjectiles::One(row);
    if (!configProjectile) return;
    BaseProjectile* aura = baseProjectile.Get();
    if (!aura) {
        ProjectileManager* projectiles = ProjectileManager::Instance();
        aura = projectiles ? projectiles->Spawn(*configProjectile) : nullptr;
        // The template is missing (logged by the spawn): the skill plays without an aura.
        if (!aura) return;
        baseProjectile = ProjectileUse(aura);
    }
    const float s = SkillManager::Instance().GetSkillDataNum(SkillType::FusheSkill);
    aura->transform().SetLocalScale({s, s, s});
    aura->Init(configProjectile, this);
    aura->gameObject().SetActive(true);
}

void FusheSkill::Tick(float delta) {
    if (!isStartSkill || !isPlaying) return;
    if (BaseProjectile* aura = baseProjectile.Get()) aura->Tick(delta);
}

void FusheSkill::StopSkill() {
    BaseSkill::StopSkill();
    if (BaseProjectile* aura = baseProjectile.Get()) aura->Destroy();
    baseProjectile = {};
}
