// Animated models, pooled effects and floating tips on the shipped main scene and templates.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/pool/PoolManager.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/BaseTip.h"
#include "game/battle/Character.h"
#include "game/battle/CharacterModel.h"
#include "game/battle/Effect.h"
#include "game/battle/EffectManager.h"
#include "game/battle/TipsManager.h"
#include "game/foundation/config/ConfigEffect.h"
#include "tests/game/battle/BattleScene.h"

namespace {

class EffectsAndTips : public BattleScene {
  protected:
    TipsManager& Tips() const { return *TipsManager::Instance(); }
    EffectManager& Effects() const { return *EffectManager::Instance(); }
};

}  // namespace

TEST_F(EffectsAndTips, TheModelPlaysTheStatesAnimationTowardItsFacing) {
    StartLevel(1);
    CharacterModel* model = Hero().gameObject().GetComponentInChildren<CharacterModel>();
    eng::SkeletonAnimation* skeleton = model->skeleton();
    struct Case {
        StateType state;
        DirectionType2D facing;
        const char* played;  // "" plays nothing new
        bool loop;
    };
    const Case cases[] = {{StateType::Hurt, DirectionType2D::Left, "hurt_l", false},
                          {StateType::Walk, DirectionType2D::Right, "walk_r", true},
                          {StateType::Dead, DirectionType2D::Right, "die_r", false},
                          {StateType::Idle, DirectionType2D::Down, "", false},
                          {StateType::Show, DirectionType2D::Left, "", false}};
    for (const Case& c : cases) {
        skeleton->ClearAnimation();
        model->PlayAnim(c.state, c.facing);
        EXPECT_EQ(skeleton->AnimationName(), c.played) << static_cast<int>(c.state);
        if (*c.played) {
            EXPECT_EQ(skeleton->loop(), c.loop) << c.played;
        }
    }
    EXPECT_FLOAT_EQ(model->GetAnimationDuration("die_r"), 0.6f);
    EXPECT_FLOAT_EQ(model->GetAnimationDuration("skill_r"), 0.3f) << "the hero has no skill animation";
}

TEST_F(EffectsAndTips, TipsFloatUnderTheirRootAndTheWarningFillsTheLayerBeneathTheRest) {
    eng::Transform* fullLayer = Tips().tipFullRoot->parent();
    Tips().ShowTip(TipType::None, {0, 0}, "no row");
    EXPECT_TRUE(Tips().TipsList().empty());

    Tips().ShowTip(TipType::Narmal, {30, -40}, 12);
    Tips().ShowTip(TipType::BOSSTip, {0, 0}, "A boss is coming!");
    ASSERT_EQ(Tips().TipsList().size(), 2u);
    BaseTip* number = Tips().TipsList()[0];
    BaseTip* warning = Tips().TipsList()[1];
    EXPECT_EQ(number->transform().parent(), Tips().tipRoot);
    EXPECT_EQ(number->transform().localPosition(), eng::Vec3(30, -40, 0));
    EXPECT_EQ(warning->transform().parent(), fullLayer);
    EXPECT_EQ(warning->transform().GetSiblingIndex(), 0);
    EXPECT_EQ(dynamic_cast<eng::RectTransform&>(warning->transform()).sizeDelta(), eng::Vec2(0, 0));

    // The number has no animation of its own: it lives its half second of frame time, and one
    // that is already back is not returned again.
    app.StepSeconds(0.45f);
    EXPECT_EQ(Tips().TipsList().size(), 2u);
    app.StepSeconds(0.1f);
    ASSERT_EQ(Tips().TipsList().size(), 1u);
    number->Return();
    EXPECT_EQ(Tips().TipsList().size(), 1u);
}

TEST_F(EffectsAndTips, AnEffectClosesThenReturnsOnceAndAStaleReturnNeverReachesItsNextUse) {
    const ConfigEffect& shield = *ConfigEffect::GetByKey(2);
    Effect* effect = Effects().Spawn(shield);
    ASSERT_NE(effect, nullptr);
    effect->Init(shield, {});
    EXPECT_EQ(effect->skeleton->AnimationName(), "skill");
    effect->Destroy();
    effect->Destroy();
    EXPECT_EQ(effect->skeleton->AnimationName(), "destroy");
    app.StepSeconds(0.35f);
    EXPECT_TRUE(Effects().DropItemList().empty());
    EXPECT_FALSE(eng::PoolManager::Pools("Effect").IsSpawned(&effect->gameObject()));

    // Closing, then every effect taken back at a run start, then the same copy handed out again.
    Effect* again = Effects().Spawn(shield);
    again->Init(shield, {});
    again->Destroy();
    Effects().Init();
    Effect* third = Effects().Spawn(shield);
    ASSERT_EQ(third, again);
    third->Init(shield, {});
    app.StepSeconds(1);
    EXPECT_TRUE(eng::PoolManager::Pools("Effect").IsSpawned(&third->gameObject()));
    EXPECT_EQ(Effects().DropItemList().size(), 1u);
}
