/*
 * Applies one learned skill row to the run in a fixed order: the skill book first, then the
 * character's controller, then the payout of an item skill. The book is updated even when there is
 * no character or controller to play the row.
 */
#include "game/battle/screens/SkillStudy.h"

#include <vector>

#include "game/battle/Character.h"
#include "game/battle/PlayerManager.h"
#include "game/combat/BigSkillType.h"
#include "game/combat/SkillController.h"
#include "game/combat/SkillManager.h"
#include "game/foundation/config/ConfigSkill.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/foundation/util/Utils.h"

void StudySkill(const ConfigSkill& row) {
    const auto type = static_cast<SkillType>(row.SkillType);
    SkillManager::Instance().AddSkillData(row.Id, type, 1, row.Num, false);
    if (Character* character = PlayerManager::Instance().GetCharacter()) {
        if (SkillController* controller = character->GetSkillController())
            controller->PlaySkill(row, nullptr, true);
    }
    // The book only records an item skill; what it offered (its first value) reaches the run here.
    if (row.BigSkillType == static_cast<int>(BigSkillType::ItemSkill)) {
        // Only the first number counts: a list of 50 and 80 pays 50, and an empty list pays
        // nothing.
        const std::vector<float> values = Utils::StrToFloatList(row.Num);
        if (!values.empty()) PlayerInfo::Instance().AddItemSkillData(type, values.front());
    }
}
