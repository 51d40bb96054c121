#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "game/combat/BigSkillType.h"
#include "game/combat/SkillData.h"
#include "game/foundation/profile/SkillNumbers.h"
#include "game/foundation/profile/SkillType.h"

namespace eng {
class Sprite;
}
class EquipSkills;
struct ConfigSkill;

// The run's skill book: for every type the run has gained one record of levels and summed values,
// which every damage formula and attribute reads; the learnable lines the level-up offers come
// from; and the book's text in the save file, so a resumed run keeps its skills. Created on first
// use, it installs itself as the skill numbers the profile's combat values read.
class SkillManager final : public SkillNumbers {
  public:
    static constexpr int MaxActiveSkillNum = 4;
    static constexpr int MaxPassiveSkillNum = 5;
    static constexpr int MaxItemSkillNum = 2;
    static constexpr int kDefaultWeaponSkillId = 3500;

    static SkillManager& Instance();

    // The learnable lines, once at start-up.
    void StartInit();
    // At every battle start; there is nothing to prepare.
    void PlayInit();
    // Empties the book (a run settled, or a new run begins).
    void ResetSkillData();

    // Adds one addition of a type: the values of num ("|" list: first, second, third) are summed
    // into its record, made on the first addition. Unless onlyAdd, onSkillChanged is raised with
    // this addition's first value. A text with no number adds nothing and gives false. An
    // addition without a row (skillId 0: the buff skills' passing bonuses) adds values, never
    // levels, and a record that only such additions made takes the row of the first addition
    // that has one.
    bool AddSkillData(int skillId, SkillType skillType, int level, std::string_view num, bool onlyAdd);
    void RemoveSkillData(SkillType type);
    // Last to first: every record without a row, and every record of the group but the weapon's.
    void RemovePlayerSkillData(BigSkillType group);

    float GetSkillDataNum(SkillType type) const override;
    float GetSkillDataNum2(SkillType type) const;
    float GetSkillDataNum3(SkillType type) const;
    int GetSkillDataLevel(SkillType type) const;
    int GetSkillId(SkillType type) const;
    const SkillData* GetSkillData(SkillType type) const;
    // The rows of the group's records (the first level each learned), in book order.
    std::vector<const ConfigSkill*> GetPlayerSkillConfig(BigSkillType group) const;
    // The row of the level the book holds for the type (from its learnable line); the record's
    // own row when its line does not name that level; null without a record.
    const ConfigSkill* CurrentLevelConfig(SkillType type) const;

    // Learnable lines and the offers of a level-up.
    const LearnSkillData* GetLearnSkillData(SkillType type) const;
    int MaxSkillLevel(SkillType type) const;
    bool CanLearnSkill(SkillType type) const;
    bool CanLearnSelfSkill(SkillType type) const;
    int GetSelfSkillNum(BigSkillType group) const;
    // The next-level ids of the group: only upgrades once the run owns maxNum of it.
    std::vector<int> GetSkillIds(BigSkillType group, int maxNum) const;
    std::vector<int> GetSelfSkillIds(BigSkillType group) const;
    // The weapon's next-level id, or 0.
    int EquipSkillIds() const;

    // The worn weapon's skill; the broadsword when it names none.
    int WeaponSkillId() const;
    const ConfigSkill* WeaponSkillConfig() const;
    // Where the worn equipment's skills are read; null: nothing worn. It must outlive its
    // installation.
    void SetEquipSkills(const EquipSkills* equip) { equipSkills_ = equip; }
    std::vector<int> EquipActiveSkillList() const;

    static std::shared_ptr<eng::Sprite> SkillIcon(const std::string& iconName);
    static std::string SkillTypeString(int type);
    static std::string SkillDescString(std::string_view skillDescId, std::string_view valueString);

    // The save text: member name|record|member name|record; "" for an empty book.
    std::string SkillDataDictionaryToString() const;
    void SkillDataToDictionary(std::string_view text);

    // Raised with the type and the first value of an addition.
    eng::Event<SkillType, float> onSkillChanged;
    // One record per type, in the order the types were first added.
    std::vector<SkillData> PlayerSkillDataDic;
    // One line per ConfigLearnSkill row, in table order.
    std::vector<LearnSkillData> AllSkillDataList;

  private:
    SkillManager();
    ~SkillManager();

    SkillData* Find(SkillType type);
    const SkillData* Find(SkillType type) const;
    // A field of the type's record; zero without one.
    template <class T>
    T Field(SkillType type, T SkillData::*field) const;
    // The id of the level after the one the book holds, or 0 at the top or without a line.
    int NextLevelId(SkillType type) const;

    const EquipSkills* equipSkills_ = nullptr;
};
