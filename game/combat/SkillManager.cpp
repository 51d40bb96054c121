#include "game/combat/SkillManager.h"

SkillManager& SkillManager::Instance() {
    static SkillManager instance;
    return instance;
}

void SkillManager::PlayInit() {}

void SkillManager::ResetSkillData() {}
