/*
 * Base behaviour of every skill: a play stores row, owner and times and raises both flags, a stop
 * clears them, and a tick does nothing.
 */
#include "game/combat/BaseSkill.h"

#include "game/foundation/config/ConfigSkill.h"

void BaseSkill::Tick(float /*delta*/) {}

void BaseSkill::PlaySkill(const ConfigSkill& config, BaseGameObject* owner) {
    configSkill = &config;
    baseGameObject = owner;
    if (isPlaying) StopSkill();
    // Raised after the stop, which clears both flags.
    isPlaying = isStartSkill = true;
    duration = config.Duration;
    cdTime = config.CDTime;
}

void BaseSkill::StopSkill() {
    isPlaying = isStartSkill = false;
}

eng::Vec2 BaseSkill::FindEnemyPos(BaseProjectile& /*projectile*/) {
    return {};
}
