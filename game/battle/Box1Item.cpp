#include "game/battle/Box1Item.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/system/Random.h"
#include "game/battle/ItemManager.h"

void Box1Item::Init(const ConfigItem& configItem, std::any /*args*/) {
    BaseItem::Init(configItem);
    if (!skeletonAnimation) {
        skeletonAnimation = gameObject().GetComponentInChildren<eng::SkeletonAnimation>();
        hurtTime = skeletonAnimation ? skeletonAnimation->AnimationDuration("hurt").value_or(kDefaultHurtTime)
                                     : kDefaultHurtTime;
    }
    if (skeletonAnimation) skeletonAnimation->SetAnimation("idle", true);
}

void Box1Item::Take() {
    if (!_ConfigItem) return;
    if (skeletonAnimation) skeletonAnimation->SetAnimation("hurt", true);
    // Stays on the ground, taken, while it shakes; going back to the pool before then (a new run,
    // left far behind) cancels the opening with everything else scheduled on it.
    Invoke(&Box1Item::Despawn, hurtTime);
}

void Box1Item::Despawn() {
    ItemManager* items = ItemManager::Instance();
    if (!items) return;
    const int rewardId = RewardItemIds.empty()
                             ? 0
                             : RewardItemIds[eng::Random::Range(0, static_cast<int>(RewardItemIds.size()))];
    items->Place(rewardId, transform().position() + eng::Vec3{0, 0.1f, 0});
    items->Despawn(this);
}
