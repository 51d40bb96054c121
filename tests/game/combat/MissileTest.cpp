// The missiles on the shipped main scene: the firing schedule of a volley, the missile target
// rule, the flight, the explosion and its damage, and what a new level or a new run does to a
// volley in flight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/pool/PoolManager.h"
#include "game/battle/Character.h"
#include "game/battle/Monster.h"
#include "game/battle/MonsterManager.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/SkillController.h"
#include "game/combat/SkillManager.h"
#include "game/combat/skills/MissileProjectile.h"
#include "game/combat/skills/MissileSkill.h"
#include "tests/game/combat/CombatScene.h"

namespace {

using eng::Vec2;

class Missiles : public CombatScene {
  protected:
    // A fight with the missiles learned on an empty book: one level per entry of nums, learned in turn.
    void FightWith(const std::vector<std::string>& nums, float duration, float cdTime) {
        CombatScene::FightWith(1001, nums, duration, cdTime, "1001");
    }
    MissileSkill& Launcher() const {
        return dynamic_cast<MissileSkill&>(
            *Hero().GetSkillController()->GetSkill(SkillType::MissileSkill, true));
    }
    MissileProjectile* Missile(std::size_t i) const {
        const auto& volley = Launcher().baseProjectileList;
        return i < volley.size() ? dynamic_cast<MissileProjectile*>(volley[i].Get()) : nullptr;
    }
    // How many of the volley have been started, in spawn order.
    int Started() const {
        int started = 0;
        for (const ProjectileUse& use : Launcher().baseProjectileList) {
            const auto* missile = dynamic_cast<const MissileProjectile*>(use.Get());
            if (missile && (missile->isPlaying || missile->isDamage)) ++started;
        }
        return started;
    }
    static int Lost(const Monster* monster) { return 1000 - monster->Life(); }
};

}  // namespace

TEST_F(Missiles, AVolleyFiresItsFirstSpawnedMissileAtOnceThenOneEveryHalfSecond) {
    FightWith({"3"}, 3, 5);
    std::vector<int> startedAt(3, -1);
    for (int step = 0; step <= 60; ++step) {
        for (std::size_t i = 0; i < 3; ++i) {
            const MissileProjectile* missile = Missile(i);
            if (startedAt[i] < 0 && missile && missile->isPlaying) startedAt[i] = step;
        }
        Steps(1);
    }
    EXPECT_EQ(startedAt[0], 0);
    // Half a second is 25 steps; a wait may take one more to see its end.
    EXPECT_NEAR(startedAt[1] - startedAt[0], 25, 1);
    EXPECT_NEAR(startedAt[2] - startedAt[1], 25, 1);
}

TEST_F(Missiles, AnActivePhaseShorterThanTheScheduleReturnsTheMissilesNotYetFired) {
    FightWith({"3"}, 0.6f, 5);
    StepSeconds(0.64f);
    EXPECT_FALSE(Launcher().isPlaying);
    EXPECT_TRUE(Launcher().baseProjectileList.empty());
    EXPECT_EQ(Listed(), 0);
    StepSeconds(0.5f);  // past the last missile's turn
    EXPECT_EQ(Listed(), 0);
    EXPECT_TRUE(eng::PoolManager::Pools(ProjectileManager::poolName).Spawned().empty());
}

TEST_F(Missiles, ALevelLearnedMidVolleyRestartsTheScheduleWithoutTheOldTurns) {
    SkillManager::Instance().ResetSkillData();
    Skill(1001, {"3", "1"}, 3, 5, "1001");
    StartFight();
    Learn(10011);
    StepSeconds(0.3f);
    EXPECT_EQ(Started(), 1);
    Learn(10012);  // a fourth missile: a fresh volley
    EXPECT_EQ(Launcher().baseProjectileList.size(), 4u);
    EXPECT_EQ(Started(), 1) << "its first at once";
    StepSeconds(0.3f);  // the old schedule's turn has come and gone
    EXPECT_EQ(Started(), 1);
    StepSeconds(0.24f);
    EXPECT_EQ(Started(), 2);
}

TEST_F(Missiles, AMissileTakesTheLastListedUnchosenMonsterWithinThreeOrAnyEliteOrBoss) {
    StartFight();
    struct Monsters {
        Vec2 at;
        int row;  // 1 ordinary, 2 elite, 3 boss
    };
    struct Case {
        const char* label;
        std::vector<Monsters> monsters;
        std::vector<int> picks;  // successive missiles of one volley; -1 for none
    };
    const Case cases[] = {
        {"the later listed first, not the nearest; each once; none beyond 3",
         {{{1, 0}, 1}, {{2, 0}, 1}, {{4, 0}, 1}},
         {1, 0, -1}},
        {"a boss anywhere, again and again, once no unchosen monster near comes later",
         {{{8, 0}, 3}, {{2, 0}, 1}},
         {1, 0, 0}},
        {"an elite anywhere", {{{0, -7}, 2}}, {0, 0}},
        {"no monsters", {}, {-1}},
    };
    for (const Case& c : cases) {
        monsters->ReturnMonsterAll();
        std::vector<Monster*> placed;
        for (const Monsters& m : c.monsters)
            placed.push_back(Spawn(m.at, m.row));
        MissileSkill rule;
        for (std::size_t call = 0; call < c.picks.size(); ++call) {
            const Monster* want =
                c.picks[call] < 0 ? nullptr : placed[static_cast<std::size_t>(c.picks[call])];
            EXPECT_EQ(rule.FindEnemy(), want) << c.label << ", missile " << call;
        }
    }
}

TEST_F(Missiles, AMissileFliesAtItsTargetSlowerWhenTheTargetIsNearerThanOneOrAlongTheWalk) {
    // The skill point is 0.2 above the character at the origin.
    struct Case {
        const char* label;
        std::vector<Vec2> monsters;
        Vec2 dir;
    };
    const Case cases[] = {
        {"a target two away", {{2, 0.2f}}, {1, 0}},
        {"a target 0.8 away: 0.8 as fast", {{0, 1}}, {0, 0.8f}},
        {"no target: along the last walk", {{5, 0}}, {1, 0}},
    };
    for (const Case& c : cases) {
        SkillManager::Instance().ResetSkillData();
        Skill(1001, {"1"}, 3, 5, "1001");
        StartFight();
        for (Vec2 at : c.monsters)
            Spawn(at);
        Learn(10011);
        MissileProjectile& missile = *Missile(0);
        EXPECT_NEAR(missile.v2Dir.x, c.dir.x, 1e-4f) << c.label;
        EXPECT_NEAR(missile.v2Dir.y, c.dir.y, 1e-4f) << c.label;
        const Vec2 start = missile.transform().position().xy();
        EXPECT_NEAR(start.y, 0.2f, 1e-4f) << c.label;
        Steps(1);
        EXPECT_NEAR(Vec2::Distance(missile.transform().position().xy(), start), c.dir.Length() * 5 * 0.02f,
                    1e-4f)
            << c.label;
        monsters->ReturnMonsterAll();
    }
}

TEST_F(Missiles, TheExplosionHurtsTheMonsterHitAndEveryMonsterInTheBlast) {
    struct Case {
        const char* label;
        std::vector<std::string> levels;
        int attack;
        int hit;
    };
    const Case cases[] = {
        {"level 1: 1.5 × attack 10", {"1"}, 10, 15},
        {"a bonus of 0.5 learned", {"1", "0|0.5"}, 10, 20},
        {"truncated toward zero: 1.5 × 7", {"1"}, 7, 10},
    };
    for (const Case& c : cases) {
        SkillManager::Instance().ResetSkillData();
        HeroRow(c.attack, 0, 0.5f);
        Skill(1001, c.levels, 3, 5, "1001");
        StartFight();
        Monster* beside = Spawn({1.5f, 0.9f});
        Monster* far = Spawn({1.5f, -2.8f});
        Monster* target = Spawn({1.5f, 0.2f});  // listed last: the one aimed at
        for (std::size_t level = 0; level < c.levels.size(); ++level)
            Learn(10011 + static_cast<int>(level));
        MissileProjectile& missile = *Missile(0);
        StepSeconds(0.4f);
        EXPECT_TRUE(missile.isDamage) << c.label;
        EXPECT_FALSE(missile.isPlaying) << c.label;
        EXPECT_EQ(Lost(target), 2 * c.hit) << c.label << ": by the body, then by the blast";
        EXPECT_EQ(Lost(beside), c.hit) << c.label;
        EXPECT_EQ(Lost(far), 0) << c.label;
        StepSeconds(0.5f);  // the burst has played
        EXPECT_EQ(Listed(), 0) << c.label;
        monsters->ReturnMonsterAll();
    }
}

TEST_F(Missiles, AnExplodedMissileTakenBackBeforeItsBurstEndedLeavesItsNextUseAlone) {
    FightWith({"1"}, 0.3f, 0.05f);
    MissileProjectile* first = Missile(0);
    StepSeconds(0.1f);
    first->Damage(DamageType::None);  // its end is due 0.4 s later
    StepSeconds(0.3f);                // the phase ended first; the next volley is out
    ASSERT_TRUE(Launcher().isPlaying);
    ASSERT_EQ(Missile(0), first) << "the pool handed the same missile out again";
    StepSeconds(0.2f);  // past the first use's end
    EXPECT_TRUE(first->isPlaying);
    EXPECT_EQ(Listed(), 1);
}

TEST_F(Missiles, ANewRunLeavesNoMissileAndNoScheduleOfTheLastRun) {
    FightWith({"3"}, 3, 5);
    StepSeconds(0.3f);
    ASSERT_EQ(Started(), 1);
    SkillManager::Instance().ResetSkillData();
    StartFight();
    EXPECT_EQ(Listed(), 0);
    StepSeconds(1.5f);
    EXPECT_EQ(Listed(), 0);
    EXPECT_TRUE(eng::PoolManager::Pools(ProjectileManager::poolName).Spawned().empty());
}
