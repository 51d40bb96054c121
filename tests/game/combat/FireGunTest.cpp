// The flame gun on the shipped main scene and templates: flames carried along with the weapon,
// shaped by the book's numbers, burning through every monster they touch and setting some of
// them burning; their damage and levels.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/pool/PoolManager.h"
#include "game/battle/Character.h"
#include "game/battle/Monster.h"
#include "game/battle/MonsterManager.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/SkillController.h"
#include "game/combat/SkillFactory.h"
#include "game/combat/SkillManager.h"
#include "game/combat/skills/FireGunProjectile.h"
#include "game/combat/skills/FireGunSkill.h"
#include "game/combat/skills/SkillComponents.h"
#include "game/foundation/config/ConfigSkill.h"
#include "tests/game/combat/VolleyScene.h"

namespace {

using eng::Vec2;

// The burning a flame sets, counted instead of played.
struct Burning : BaseSkill {
    // Static because the factory makes the instances and the tests hold none of them. The count
    // therefore carries over between cases and has to be set back to 0 before each one.
    static inline int plays = 0;
    void PlaySkill(const ConfigSkill& row, BaseGameObject* owner) override {
        BaseSkill::PlaySkill(row, owner);
        ++plays;
    }
};

std::unique_ptr<BaseSkill> MakeBurning() {
    return std::make_unique<Burning>();
}

// The factory's registrations outlast a single test, so the constructor puts the counting skill in
// and the destructor takes it out again; otherwise later tests in the same process would still get
// it.
class FireGun : public VolleyScene {
  protected:
    FireGun() {
        Burning::plays = 0;
        SkillFactory::Register(SkillType::MonsterFireSelfSkill, &MakeBurning);
    }
    ~FireGun() override {
        // Cleared before the shipped components are registered again: the other way round, the
        // nullptr would wipe out whatever they register for this type.
        SkillFactory::Register(SkillType::MonsterFireSelfSkill, nullptr);
        RegisterSkillComponents();
    }
    static FireGunProjectile& Flame(const VolleySkill& gun, std::size_t i = 0) {
        // Fails loudly: at() throws for an index past the volley, and the reference cast throws
        // for a projectile of another type.
        return dynamic_cast<FireGunProjectile&>(*gun.baseProjectileList.at(i).Get());
    }
};

}  // namespace

TEST_F(FireGun, AFlameRidesOnTheWeaponShapedByTheBooksNumbers) {
    struct Case {
        const char* label;
        const char* num;
        const char* bigFireGun;  // nullptr: no bonus
        Vec2 scale;
    };
    // The parts of num are the number of flames, their length and a damage bonus. The length
    // becomes the scale's y; x is 0.5 alone and 0.5 + 0.5 = 1 with the bonus.
    const Case cases[] = {
        {"no width bonus: half width, the length of the book", "1|1|0", nullptr, {0.5f, 1}},
        {"BigFireGun widens it", "1|1|0", "0.5", {1, 1}},
        {"a length of 0 is no length", "1|0|0", nullptr, {0.5f, 0}},
    };
    for (const Case& c : cases) {
        // Empties the book between cases; a BigFireGun bonus left from the second would widen the
        // third's flame to 1.
        SkillManager::Instance().ResetSkillData();
        Rows(SkillType::FireGunSkill, c.num, 2, 5);
        StartFight();
        // Has to come before Play, since the scale is read straight after it with no step between.
        if (c.bigFireGun) Bonus(SkillType::BigFireGun, c.bigFireGun);
        VolleySkill& gun = Play(SkillType::FireGunSkill);
        FireGunProjectile& flame = Flame(gun);
        EXPECT_EQ(flame.transform().parent(), &Hero().BulletTranRoot()) << c.label;
        EXPECT_FLOAT_EQ(flame.transform().localScale().x, c.scale.x) << c.label;
        EXPECT_FLOAT_EQ(flame.transform().localScale().y, c.scale.y) << c.label;
    }
    // Carried: the character's move takes the flame along, on top of its own flight.
    const FireGunProjectile& flame = Flame(
        dynamic_cast<VolleySkill&>(*Hero().GetSkillController()->GetSkill(SkillType::FireGunSkill, true)));
    // This is the last case's flame: a length of 0 does not stop it from flying. One step is
    // enough to show both movements, 3 up from the character and 0.03 to the right from its own
    // speed of 1.5.
    const Vec2 before = flame.transform().position().xy();
    Hero().transform().SetPosition({0, 3, 0});
    Steps(1);
    const Vec2 moved = flame.transform().position().xy() - before;
    EXPECT_NEAR(moved.y, 3, 1e-3f);
    EXPECT_NEAR(moved.x, 1.5f * 0.02f, 1e-3f) << "its own flight along the walk";
}

TEST_F(FireGun, AFlameBurnsThroughEveryMonsterItTouchesOnceAndFliesOn) {
    Rows(SkillType::FireGunSkill, "1|1|0", 2, 5);
    StartFight();
    Monster* near = Spawn({1.2f, 0});
    Monster* far = Spawn({1.9f, 0});
    VolleySkill& gun = Play(SkillType::FireGunSkill);
    FireGunProjectile& flame = Flame(gun);
    StepSeconds(0.3f);
    // One hit of 0.8 × attack 10 takes 8 from 1000.
    EXPECT_EQ(near->Life(), 992);
    EXPECT_TRUE(flame.isDamage);
    EXPECT_TRUE(flame.isPlaying) << "no hit ends it";
    // Brings the time to 0.56 s, just past the flame's half second, so that both the second
    // monster's hit and the flame's end can be checked.
    StepSeconds(0.26f);
    EXPECT_EQ(near->Life(), 992) << "once per touch";
    EXPECT_EQ(far->Life(), 992);
    EXPECT_FALSE(flame.isPlaying) << "its half second is over";
    EXPECT_EQ(Listed(), 0);
}

TEST_F(FireGun, EveryMonsterTouchedMayStartBurningAsLikelyAsTheBookSays) {
    struct Case {
        const char* label;
        const char* chance;  // nullptr: no bonus
        int burns;
    };
    // Only 1 and 0 are tried as chances, because they make a random draw certain: two monsters
    // give exactly 2 burns or none.
    const Case cases[] = {
        {"a chance of 1: every one", "1", 2},
        {"a chance of 0: none", "0", 0},
        {"no bonus: none", nullptr, 0},
    };
    for (const Case& c : cases) {
        Burning::plays = 0;
        SkillManager::Instance().ResetSkillData();
        Rows(SkillType::FireGunSkill, "1|1|0", 2, 5);
        StartFight();
        if (c.chance) Bonus(SkillType::FireGunFireMonster, c.chance);
        Spawn({1.2f, 0});
        Spawn({1.9f, 0});
        Play(SkillType::FireGunSkill);
        StepSeconds(0.56f);
        EXPECT_EQ(Burning::plays, c.burns) << c.label;
        // Monsters left standing would be touched in the next case too and spoil its count.
        monsters->ReturnMonsterAll();
    }
}

TEST_F(FireGun, DamageIsTheRowsFactorAndTheBooksBonusTimesThePlayersAttack) {
    struct Case {
        const char* label;
        int attack;
        const char* num;
        int damage;
    };
    // The bonus is added to the factor, not multiplied onto it: 0.8 × 1.3 × 10 would give 10 where
    // 11 is expected.
    const Case cases[] = {
        {"0.8 x 10", 10, "1|1|0", 8},
        {"(0.8 + 0.3) x 10", 10, "1|1|0.3", 11},
        {"(0.8 + 0.3) x 7 = 7.7, truncated", 7, "1|1|0.3", 7},
    };
    for (const Case& c : cases) {
        HeroRow(c.attack, 0, 0.5f);
        SkillManager::Instance().ResetSkillData();
        Rows(SkillType::FireGunSkill, c.num, 2, 5);
        StartFight();
        Monster* target = Spawn({1.2f, 0});
        Play(SkillType::FireGunSkill);
        StepSeconds(0.56f);
        EXPECT_EQ(1000 - target->Life(), c.damage) << c.label;
        monsters->ReturnMonsterAll();
    }
}

TEST_F(FireGun, EachLevelAddsItsFlamesAndLength) {
    // The second level adds to the first part by part: 1 + 1 flames and a length of 1 + 0.25 =
    // 1.25.
    Rows(SkillType::FireGunSkill, "1|1|0", 2, 5, "1|0.25");
    StartFight();
    VolleySkill& gun = Play(SkillType::FireGunSkill);
    EXPECT_EQ(gun.baseProjectileList.size(), 1u);
    LevelUp(SkillType::FireGunSkill);
    // The same gun reference is read on: a new level refills the skill's list at once, without a
    // step.
    ASSERT_EQ(gun.baseProjectileList.size(), 2u);
    EXPECT_FLOAT_EQ(Flame(gun, 1).transform().localScale().y, 1.25f);
    // One step more than the 0.2 s between two flames. The first lasts half a second, so both are
    // in the air together.
    StepSeconds(0.22f);
    EXPECT_EQ(Flying(gun), 2) << "the second a fifth of a second later";
}
