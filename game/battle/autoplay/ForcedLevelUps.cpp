/*
 * Picks the offer of a forced level-up by walking the wanted types in order and asking the skill
 * book which are learned, so it keeps no progress of its own.
 */
#include "game/battle/autoplay/ForcedLevelUps.h"

#include <algorithm>

#include "game/combat/SkillManager.h"
#include "game/foundation/config/ConfigSkill.h"

namespace {

bool Learned(SkillType type) {
    return SkillManager::Instance().GetSkillDataLevel(type) > 0;
}

}  // namespace

std::size_t ForcedLevelUps::Choose(const std::vector<const ConfigSkill*>& offers) const {
    // The order decides, not the place of the offer: with A, B, C wanted, A learned and the offers
    // C, null, B, the answer is 2, because B is wanted before C.
    for (SkillType wanted : order_) {
        if (Learned(wanted)) continue;
        const auto offer = std::find_if(offers.begin(), offers.end(), [wanted](const ConfigSkill* row) {
            return row && row->SkillType == static_cast<int>(wanted);
        });
        if (offer != offers.end()) return static_cast<std::size_t>(offer - offers.begin());
    }
    return 0;
}

bool ForcedLevelUps::AllLearned() const {
    // An empty order counts as learned at once.
    return std::all_of(order_.begin(), order_.end(), Learned);
}
