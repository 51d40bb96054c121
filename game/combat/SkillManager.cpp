#include "game/combat/SkillManager.h"

#include "game/foundation/profile/PlayerInfo.h"

SkillManager& SkillManager::Instance() {
    static SkillManager instance;
    return instance;
}

// The profile is created first (here, if nobody asked for it before), so it outlives the book.
SkillManager::SkillManager() {
    PlayerInfo::Instance().SetSkillNumbers(this);
}

SkillManager::~SkillManager() {
    PlayerInfo::Instance().SetSkillNumbers(nullptr);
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
