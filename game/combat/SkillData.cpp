/*
 * Turns a skill record into six comma-separated fields and back; the config row is not written but
 * looked up again from the skill id.
 */
#include "game/combat/SkillData.h"

#include <string>

#include "game/foundation/config/ConfigSkill.h"
#include "game/foundation/profile/RecordText.h"
#include "game/foundation/util/NumberText.h"

std::string SkillData::ToString() const {
    return NumberText::Integer(skillId) + "," + NumberText::Integer(skillTypeId) + "," +
           NumberText::Integer(Level) + "," + NumberText::Float(Num) + "," + NumberText::Float(Num2) + "," +
           NumberText::Float(Num3);
}

void SkillData::FromString(std::string_view text) {
    RecordText::Read("strs:" + std::string(text) + "/SkillData", [&] {
        const auto parts = RecordText::Split(text, ',');
        // The positions must match the order in ToString; changing only one side would put saved
        // values into the wrong fields.
        skillId = RecordText::WholeNumber(parts, 0);
        skillTypeId = RecordText::WholeNumber(parts, 1);
        Level = RecordText::WholeNumber(parts, 2);
        Num = RecordText::Number(parts, 3);
        Num2 = RecordText::Number(parts, 4);
        Num3 = RecordText::Number(parts, 5);
        Config = ConfigSkill::GetByKey(skillId);
    });
}
