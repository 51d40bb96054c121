#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "game/foundation/profile/SkillType.h"

struct ConfigSkill;

// A test's order of skill types for the level-up choices of an autoplay run: each choice takes
// the offer of the first type in the order that the run has not learned yet, so the types are
// learned in turn as the offers allow; a choice that offers none of them, and every choice once
// all of them are learned, takes the first offer as the plain autoplay does.
class ForcedLevelUps {
  public:
    explicit ForcedLevelUps(std::vector<SkillType> order) : order_(std::move(order)) {}

    // The cell to take among the offers (null where a cell shows nothing). Reads the skill book,
    // so a press the dialog did not take yet is simply chosen again on the next frame.
    std::size_t Choose(const std::vector<const ConfigSkill*>& offers) const;
    // Every type of the order has a level in the run's skill book.
    bool AllLearned() const;

  private:
    std::vector<SkillType> order_;
};
