#include "game/combat/SkillManager.h"

SkillManager& SkillManager::Instance() {
    static SkillManager instance;
    return instance;
}

void SkillManager::PlayInit() {}

void SkillManager::ResetSkillData() {}

float SkillManager::GetSkillDataNum(SkillType /*type*/) const {
    return 0;
}

float SkillManager::GetSkillDataNum2(SkillType /*type*/) const {
    return 0;
}

float SkillManager::GetSkillDataNum3(SkillType /*type*/) const {
    return 0;
}

void SkillManager::RemoveSkillData(SkillType /*type*/) {}
