#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/profile/ItemData.h"

struct ConfigLearnSkill;
struct ConfigSkill;

// One skill or number of the run's skill book: the levels and values added for its type.
class SkillData : public ItemData {
  public:
    // The row of the first addition that had one (statistics are kept under it); 0 for a record
    // only the buff skills' bonuses have added to.
    int skillId = 0;
    int skillTypeId = 0;
    int Level = 0;
    float Num = 0;
    float Num2 = 0;
    float Num3 = 0;
    // The row of skillId; null when there is none.
    const ConfigSkill* Config = nullptr;

    // skillId,skillTypeId,Level,Num,Num2,Num3: 3500,3500,2,2,0.2,0.
    std::string ToString() const override;
    // Looks the row up once every field has been read; a field that does not read stops there
    // (logged) and leaves the row unset.
    void FromString(std::string_view text) override;
};

// One learnable line of the book: the row of each level, level 1 first.
struct LearnSkillData {
    const ConfigLearnSkill* Config = nullptr;
    std::vector<int> SkillIds;

    int MaxLevel() const { return static_cast<int>(SkillIds.size()); }
};
