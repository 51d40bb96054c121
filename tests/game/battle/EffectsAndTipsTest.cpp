// Animated models, pooled effects and floating tips on the shipped main scene and templates.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/pool/PoolManager.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LabelBatch.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"
#include "game/battle/BaseTip.h"
#include "game/battle/Character.h"
#include "game/battle/CharacterModel.h"
#include "game/battle/Effect.h"
#include "game/battle/EffectManager.h"
#include "game/battle/NormalTip.h"
#include "game/battle/TipsManager.h"
#include "game/foundation/config/ConfigEffect.h"
#include "game/foundation/config/ConfigTip.h"
#include "tests/game/battle/BattleScene.h"

namespace {

// Both accessors look the manager up afresh on each call and dereference it unchecked, so they
// work only once the base fixture has brought the managers up.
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
    // A played name is the state's word plus _l or _r for the facing. Show faces Left and still
    // plays nothing, so it is the state, not only the facing, that can rule an animation out.
    const Case cases[] = {{StateType::Hurt, DirectionType2D::Left, "hurt_l", false},
                          {StateType::Walk, DirectionType2D::Right, "walk_r", true},
                          {StateType::Dead, DirectionType2D::Right, "die_r", false},
                          {StateType::Idle, DirectionType2D::Down, "", false},
                          {StateType::Show, DirectionType2D::Left, "", false}};
    for (const Case& c : cases) {
        // Without this the two empty rows would still read die_r, left over from the Dead row
        // before them.
        skeleton->ClearAnimation();
        model->PlayAnim(c.state, c.facing);
        EXPECT_EQ(skeleton->AnimationName(), c.played) << static_cast<int>(c.state);
        // Where nothing is played the row's loop value is only filler, so it is not compared.
        if (*c.played) {
            EXPECT_EQ(skeleton->loop(), c.loop) << c.played;
        }
    }
    EXPECT_FLOAT_EQ(model->GetAnimationDuration("die_r"), 0.6f);
    // A name the skeleton does not have yields a fallback of 0.3 seconds rather than zero.
    EXPECT_FLOAT_EQ(model->GetAnimationDuration("skill_r"), 0.3f) << "the hero has no skill animation";
}

TEST_F(EffectsAndTips, NumbersFloatAsLabelsUnderTheirRootAndTheWarningFillsTheLayerBeneathTheRest) {
    eng::Transform* fullLayer = Tips().tipFullRoot->parent();
    // A type without a configuration row makes neither an object nor a label batch, and the call
    // does nothing more.
    Tips().ShowTip(TipType::None, {0, 0}, "no row");
    EXPECT_TRUE(Tips().TipsList().empty());
    EXPECT_EQ(Tips().Labels(TipType::None), nullptr);

    Tips().ShowTip(TipType::Narmal, {30, -40}, 12);
    Tips().ShowTip(TipType::BOSSTip, {0, 0}, "A boss is coming!");
    // The batch outlives its last label: this same pointer is read again below when the batch is
    // empty.
    const eng::LabelBatch* numbers = Tips().Labels(TipType::Narmal);
    ASSERT_NE(numbers, nullptr) << "a plain text tip";
    EXPECT_EQ(numbers->transform().parent(), Tips().tipRoot);
    ASSERT_EQ(numbers->labels().size(), 1u);
    EXPECT_EQ(numbers->labels()[0].position, eng::Vec2(30, -40));
    EXPECT_EQ(numbers->labels()[0].text, "12");
    ASSERT_EQ(Tips().TipsList().size(), 1u) << "the warning has a picture: an object of its own";
    BaseTip* warning = Tips().TipsList()[0];
    EXPECT_EQ(Tips().Labels(TipType::BOSSTip), nullptr);
    EXPECT_EQ(warning->transform().parent(), fullLayer);
    // Siblings draw in order, so index 0 puts the warning beneath everything else in the layer.
    EXPECT_EQ(warning->transform().GetSiblingIndex(), 0);
    // A zero sizeDelta adds nothing to the size the anchors give, so with stretched anchors the
    // rectangle equals its parent's.
    EXPECT_EQ(dynamic_cast<eng::RectTransform&>(warning->transform()).sizeDelta(), eng::Vec2(0, 0));

    // The number has no animation of its own: it lives its half second of frame time.
    app.StepSeconds(0.45f);
    // At 0.45 s the label is still within its half second; the next step brings it to 0.55 s and
    // it must be gone.
    EXPECT_EQ(numbers->labels().size(), 1u);
    app.StepSeconds(0.1f);
    EXPECT_TRUE(numbers->labels().empty());
}

// What a label draws is what the tip's own object would draw there: the same box, font, size and
// colour.
TEST_F(EffectsAndTips, ALabelDrawsAsItsTipsObjectWould) {
    const eng::Canvas& canvas = *Tips().tipRoot->gameObject().GetComponentInParent<eng::Canvas>();
    // Draws the whole canvas into a new list and returns the first text that matches exactly, so
    // the string searched for must be on the canvas only once. The result is a copy because the
    // list dies with the call.
    auto drawnText = [&](const std::string& text) -> std::optional<std::pair<eng::Rect, eng::TextDraw>> {
        eng::DrawList list;
        eng::UiRenderer::DrawCanvas(canvas, list);
        for (const eng::DrawCommand& command : list.commands()) {
            if (command.kind != eng::DrawKind::Text) continue;
            const eng::TextDraw& draw = list.texts()[static_cast<std::size_t>(command.textIndex)];
            if (draw.text == text) return std::pair{command.bounds, draw};
        }
        return std::nullopt;
    };
    for (TipType type : {TipType::Narmal, TipType::CriticalHit, TipType::Coin}) {
        const ConfigTip& row = *TipsManager::ConfigTipByType(type);
        Tips().ShowTip(type, {30, -40}, 7);
        const auto label = drawnText("7");
        ASSERT_TRUE(label) << row.Name;
        // A second outlasts the label, so the next search for "7" can find only the object spawned
        // below.
        app.StepSeconds(1);

        // Spawning straight from the pool bypasses ShowTip, so the position, scale and text that
        // ShowTip was given have to be set by hand to match.
        eng::GameObject* object = eng::PoolManager::Pools("Tips").Spawn(row.Name, Tips().tipRoot);
        ASSERT_NE(object, nullptr) << row.Name;
        object->transform().SetLocalPosition({30, -40, 0});
        object->transform().SetLocalScale(eng::Vec3::One());
        object->GetComponent<NormalTip>()->Show("7");
        const auto drawn = drawnText("7");
        ASSERT_TRUE(drawn) << row.Name;
        EXPECT_EQ(label->first, drawn->first) << row.Name;
        EXPECT_EQ(label->second.font, drawn->second.font) << row.Name;
        EXPECT_EQ(label->second.fontSize, drawn->second.fontSize) << row.Name;
        EXPECT_EQ(label->second.color, drawn->second.color) << row.Name;
        EXPECT_EQ(label->second.alignment, drawn->second.alignment) << row.Name;
        // If this copy stayed out, the next type's search for "7" could find it instead of that
        // type's label.
        eng::PoolManager::Pools("Tips").Despawn(object);
    }
}

TEST_F(EffectsAndTips, AnEffectClosesThenReturnsOnceAndAStaleReturnNeverReachesItsNextUse) {
    const ConfigEffect& shield = *ConfigEffect::GetByKey(2);
    Effect* effect = Effects().Spawn(shield);
    ASSERT_NE(effect, nullptr);
    effect->Init(shield, {});
    EXPECT_EQ(effect->skeleton->AnimationName(), "skill");
    effect->Destroy();
    // The second call lands while the closing animation runs; it must neither restart the close
    // nor lead to a second return.
    effect->Destroy();
    EXPECT_EQ(effect->skeleton->AnimationName(), "destroy");
    // By 0.35 s the closing animation has ended, so the effect has left the manager's list and
    // gone back to its pool.
    app.StepSeconds(0.35f);
    EXPECT_TRUE(Effects().DropItemList().empty());
    EXPECT_FALSE(eng::PoolManager::Pools("Effect").IsSpawned(&effect->gameObject()));

    // Closing, then every effect taken back at a run start, then the same copy handed out again.
    Effect* again = Effects().Spawn(shield);
    again->Init(shield, {});
    again->Destroy();
    // Init takes back the effect while its close is still pending. That pending return is the
    // stale one which must not touch the next user of the copy.
    Effects().Init();
    Effect* third = Effects().Spawn(shield);
    // The rest proves something only if the pool hands out the very same object, hence the fatal
    // check.
    ASSERT_EQ(third, again);
    third->Init(shield, {});
    // The first close was over within 0.35 s, so after a full second a leftover return would have
    // fired and taken the third use away.
    app.StepSeconds(1);
    EXPECT_TRUE(eng::PoolManager::Pools("Effect").IsSpawned(&third->gameObject()));
    EXPECT_EQ(Effects().DropItemList().size(), 1u);
}
