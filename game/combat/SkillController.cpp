#include "game/combat/SkillController.h"

void SkillController::Init(BaseGameObject* owner, const std::vector<int>& /*skillIds*/, bool /*isPlayer*/) {
    owner_ = owner;
}

void SkillController::Tick(float /*delta*/) {}

void SkillController::PlaySkill(const ConfigSkill& /*row*/, BaseGameObject* /*target*/, bool /*cache*/) {}

void SkillController::StopAllSkill() {}
