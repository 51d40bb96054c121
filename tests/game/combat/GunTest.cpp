// The gun on the shipped main scene and templates: its volleys of bullets, each aimed on its own,
// the bullet that ends at its first hit or bursts with GunBomb, its damage and its levels.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/pool/PoolManager.h"
#include "game/battle/Character.h"
#include "game/battle/GameManager.h"
#include "game/battle/Monster.h"
#include "game/battle/MonsterManager.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/SkillManager.h"
#include "game/combat/skills/GunProjectile.h"
#include "game/combat/skills/GunSkill.h"
#include "game/foundation/input/InputManager.h"
#include "tests/game/combat/VolleyScene.h"

namespace {

using eng::Vec2;

class Gun : public VolleyScene {
  protected:
    // Bullet i of the volley, in spawn order.
    static GunProjectile& Bullet(const VolleySkill& gun, std::size_t i) {
        return dynamic_cast<GunProjectile&>(*gun.baseProjectileList.at(i).Get());
    }
};

}  // namespace

TEST_F(Gun, EachBulletOfAVolleyAimsAtAMonsterOfItsOwnTheLastSpawnedAtOnce) {
    Rows(SkillType::GunSkill, "2", 2, 5);
    StartFight();
    Monster* right = Spawn({4, 0});
    Monster* up = Spawn({0, 4.5f});
    VolleySkill& gun = Play(SkillType::GunSkill);
    ASSERT_EQ(gun.baseProjectileList.size(), 2u);
    EXPECT_EQ(Flying(gun), 1) << "the second spawned fires at once";
    EXPECT_GT(Vec2::Dot(Bullet(gun, 1).v2Dir, {1, 0}), 0.99f) << "at the nearest";
    StepSeconds(0.16f);
    EXPECT_EQ(Flying(gun), 1) << "before the interval is over";
    StepSeconds(0.06f);
    ASSERT_EQ(Flying(gun), 2);
    EXPECT_GT(Vec2::Dot(Bullet(gun, 0).v2Dir, {0, 1}), 0.95f) << "the nearest was chosen already";
    StepSeconds(0.5f);
    EXPECT_EQ(right->Life(), 985);
    EXPECT_EQ(up->Life(), 985);
}

TEST_F(Gun, WhileThePlayerSteersBulletsFlyAlongTheJoystickAndChooseNoTarget) {
    StartFight();
    Spawn({2, 0});
    Steer({0, 1});
    Steps(1);
    VolleySkill& gun = Play(SkillType::GunSkill);
    EXPECT_TRUE(gun.enemyList.empty());
    EXPECT_NEAR(Bullet(gun, 1).v2Dir.y, 1, 1e-4f);
}

TEST_F(Gun, ABulletEndsAtItsFirstHitOrBurstsThereWithGunBomb) {
    struct Case {
        const char* label;
        const char* gunBomb;  // nullptr: no bonus
        int firstLife, secondLife;
        bool outAfterHit;  // still listed the step after the hit
    };
    const Case cases[] = {
        {"no GunBomb: the first monster only, gone at once", nullptr, 985, 1000, false},
        {"GunBomb: a moment's burst reaches the one beside, the one hit takes it too", "1", 970, 985, true},
    };
    for (const Case& c : cases) {
        SkillManager::Instance().ResetSkillData();
        Rows(SkillType::GunSkill, "1", 2, 5);
        StartFight();
        Monster* first = Spawn({2, 0});
        // Off the bullet's path, within the burst's reach of the first.
        Monster* second = Spawn({2.6f, 0.75f});
        if (c.gunBomb) Bonus(SkillType::GunBomb, c.gunBomb);
        VolleySkill& gun = Play(SkillType::GunSkill);
        GunProjectile& bullet = Bullet(gun, 0);
        while (!bullet.isDamage && bullet.tempTime < 0.4f)
            Steps(1);
        ASSERT_TRUE(bullet.isDamage) << c.label;
        Steps(2);
        EXPECT_EQ(Listed() == 1, c.outAfterHit) << c.label;
        StepSeconds(0.12f);
        EXPECT_EQ(Listed(), 0) << c.label;
        EXPECT_EQ(first->Life(), c.firstLife) << c.label;
        EXPECT_EQ(second->Life(), c.secondLife) << c.label;
        monsters->ReturnMonsterAll();
    }
}

TEST_F(Gun, ABulletAtTheEndOfItsFlightVanishesOrBurstsThere) {
    for (const bool bomb : {false, true}) {
        SkillManager::Instance().ResetSkillData();
        Rows(SkillType::GunSkill, "1", 2, 5);
        StartFight();
        if (bomb) Bonus(SkillType::GunBomb, "1");
        VolleySkill& gun = Play(SkillType::GunSkill);
        GunProjectile& bullet = Bullet(gun, 0);
        const Vec2 start = bullet.transform().position().xy();
        // Beside the end of the flight (6 along the walk), out of the target rule's reach and off
        // the bullet's path.
        Monster* beside = Spawn(start + Vec2{6, 0.6f});
        StepSeconds(0.56f);
        EXPECT_TRUE(bullet.isDamage) << bomb;
        EXPECT_EQ(beside->Life(), bomb ? 985 : 1000) << bomb;
        StepSeconds(0.12f);
        EXPECT_EQ(Listed(), 0) << bomb;
        monsters->ReturnMonsterAll();
    }
}

TEST_F(Gun, AReusedBulletFliesWithoutTheBurstAndNoStaleEndCutsItShort) {
    // The bullet bursts at the end of its flight, the phase ends a few steps later and the next
    // volley follows at once, taking the same object from the pool while the burst's end would
    // still be pending.
    Rows(SkillType::GunSkill, "1", 0.55f, 0.001f);
    StartFight();
    Bonus(SkillType::GunBomb, "1");
    VolleySkill& gun = Play(SkillType::GunSkill);
    GunProjectile* first = &Bullet(gun, 0);
    for (int step = 0; step < 40 && !first->isDamage; ++step)
        Steps(1);
    ASSERT_TRUE(first->isDamage);
    ASSERT_TRUE(first->circleCollider2D->enabled());
    for (int step = 0; step < 10 && gun.isPlaying; ++step)
        Steps(1);
    for (int step = 0; step < 10 && !gun.isPlaying; ++step)
        Steps(1);
    ASSERT_TRUE(gun.isPlaying);
    GunProjectile& again = Bullet(gun, 0);
    ASSERT_EQ(&again, first) << "the pool handed back the same bullet";
    EXPECT_FALSE(again.circleCollider2D->enabled()) << "flies without the burst's reach";
    StepSeconds(0.2f);
    EXPECT_TRUE(again.isPlaying) << "the old burst's end did not end this shot";
    EXPECT_FALSE(again.isDamage);
}

TEST_F(Gun, DamageIsTheRowsFactorTimesThePlayersAttackTruncated) {
    struct Case {
        const char* label;
        int attack;
        float criticalProb, criticalRate;
        int damage;
    };
    const Case cases[] = {
        {"1.5 x 10", 10, 0, 0.5f, 15},
        {"1.5 x 7 = 10.5, truncated", 7, 0, 0.5f, 10},
        {"a critical hit: (1 + 0.5) x 15", 10, 1, 0.5f, 22},
    };
    for (const Case& c : cases) {
        HeroRow(c.attack, c.criticalProb, c.criticalRate);
        SkillManager::Instance().ResetSkillData();
        Rows(SkillType::GunSkill, "1", 2, 5);
        StartFight();
        Monster* target = Spawn({2, 0});
        Play(SkillType::GunSkill);
        StepSeconds(0.4f);
        EXPECT_EQ(1000 - target->Life(), c.damage) << c.label;
        monsters->ReturnMonsterAll();
    }
}

TEST_F(Gun, EachLevelAddsItsBulletsToTheVolley) {
    Rows(SkillType::GunSkill, "2", 2, 5, "1");
    StartFight();
    VolleySkill& gun = Play(SkillType::GunSkill);
    EXPECT_EQ(gun.baseProjectileList.size(), 2u);
    LevelUp(SkillType::GunSkill);
    EXPECT_EQ(gun.baseProjectileList.size(), 3u);
    EXPECT_EQ(Flying(gun), 1) << "a fresh volley";
    EXPECT_EQ(Listed(), 3) << "the old one went back";
}
