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

void SkillManager::ResetSkillData() {
    numbers_.clear();
}

float SkillManager::Number(SkillType type, std::size_t index) const {
    const auto it = numbers_.find(type);
    return it == numbers_.end() ? 0 : it->second[index];
}

float SkillManager::GetSkillDataNum(SkillType type) const {
    return Number(type, 0);
}

float SkillManager::GetSkillDataNum2(SkillType type) const {
    return Number(type, 1);
}

float SkillManager::GetSkillDataNum3(SkillType type) const {
    return Number(type, 2);
}

void SkillManager::SetSkillDataNum(SkillType type, float num, float num2, float num3) {
    if (num == 0 && num2 == 0 && num3 == 0)
        numbers_.erase(type);
    else
        numbers_[type] = {num, num2, num3};
}

void SkillManager::RemoveSkillData(SkillType type) {
    numbers_.erase(type);
}
