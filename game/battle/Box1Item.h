#pragma once

#include <vector>

#include "game/battle/BaseItem.h"

namespace eng {
class SkeletonAnimation;
}

// The crate: taken by a touch or a player projectile, it shakes for hurtTime and then breaks
// into one random reward lying where it stood.
class Box1Item : public BaseItem {
  public:
    static constexpr float kDefaultHurtTime = 0.3f;

    void Init(const ConfigItem& configItem, std::any args = {}) override;

    // The rows a crate may hold, one drawn at random.
    std::vector<int> RewardItemIds{8, 9, 10, 14, 15, 16};
    float hurtTime = kDefaultHurtTime;

  protected:
    void Take() override;

  private:
    // Breaks the crate: its reward on the ground, the crate back to the pool.
    void Despawn();

    // Part of the crate's own template.
    eng::SkeletonAnimation* skeletonAnimation = nullptr;
};
