// The fire bombs on the shipped main scene: where a volley's bombs are thrown and when, the fire
// areas they light, whom those hurt and for how much, and what the end of a phase or a new run
// leaves behind.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/pool/PoolManager.h"
#include "engine/testing/TestApp.h"
#include "game/battle/Character.h"
#include "game/battle/Monster.h"
#include "game/battle/MonsterManager.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/SkillController.h"
#include "game/combat/SkillManager.h"
#include "game/combat/skills/FireProjectile.h"
#include "game/combat/skills/FireSkill.h"
#include "game/combat/skills/RanshaodanProjectile.h"
#include "tests/game/combat/CombatScene.h"

namespace {

using eng::Vec2;

// Time moves only when a test steps it, 0.02 s a step: the 0.1 s between two throws is 5 steps and
// a bomb's flight of 0.4 s is 20.
class FireBombs : public CombatScene {
  protected:
    // A fight with the fire bombs learned on an empty book: one level per entry of nums, learned in turn.
    void FightWith(const std::vector<std::string>& nums, float duration, float cdTime,
                   const std::string& projectileIds = "1002|1012") {
        // The qualified name is needed: this FightWith hides the base class's, so an unqualified
        // call with these five arguments would not compile.
        CombatScene::FightWith(1002, nums, duration, cdTime, projectileIds);
    }
    FireSkill& Thrower() const {
        // The cast is to a reference, so a skill of another type throws std::bad_cast here instead
        // of handing the test a null pointer.
        return dynamic_cast<FireSkill&>(*Hero().GetSkillController()->GetSkill(SkillType::FireSkill, true));
    }
    // Gives nullptr for an index past the list as well as for a projectile of another type, so a
    // caller checks the result or the list's size before using it.
    FireProjectile* Area(std::size_t i) const {
        const auto& areas = Thrower().fireProjectileList;
        return i < areas.size() ? dynamic_cast<FireProjectile*>(areas[i].Get()) : nullptr;
    }
    // Holds only for monsters that start with 1000 life: one at 994 has lost 6.
    static int Lost(const Monster* monster) { return 1000 - monster->Life(); }
    static bool NothingOut() {
        // Both have to be empty: a projectile that is no longer listed but not yet back in the
        // pool still counts as out.
        return Listed() == 0 && eng::PoolManager::Pools(ProjectileManager::poolName).Spawned().empty();
    }
};

// The 0.1 is added after the rotation, so the ring keeps radius 1 but its centre lies at c + (0.1,
// 0.1). For 10 degrees around the origin the point is about (1.085, 0.274).
Vec2 OnRing(Vec2 c, float degrees) {
    const float r = degrees * eng::kDeg2Rad;
    return {c.x + std::cos(r) + 0.1f, c.y + std::sin(r) + 0.1f};
}

}  // namespace

TEST_F(FireBombs, ARingsAimPointsAreWholeDegreeStepsAroundTheCharactersPoint) {
    struct Case {
        const char* label;
        Vec2 c;
        int start;
        std::vector<float> degrees;
    };
    const Case cases[] = {
        {"four bombs from 10 degrees", {0, 0}, 10, {10, 100, 190, 280}},
        {"seven bombs: 51 apart, the ring does not close evenly",
         {0, 0},
         10,
         {10, 61, 112, 163, 214, 265, 316}},
        {"around where the character is", {3, -2}, 44, {44}},
    };
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < c.degrees.size(); ++i) {
            // The length of the expected list is also the number of bombs. The step between them
            // is 360 divided by it in whole numbers: 360 / 7 gives 51, so the seventh bomb stands
            // at 10 + 6 × 51 = 316 degrees, which leaves 54 to the first.
            const Vec2 aim = FireSkill::AimPoint(c.c, c.start, c.degrees.size(), i);
            const Vec2 want = OnRing(c.c, c.degrees[i]);
            EXPECT_NEAR(aim.x, want.x, 1e-4f) << c.label << ", bomb " << i;
            EXPECT_NEAR(aim.y, want.y, 1e-4f) << c.label << ", bomb " << i;
        }
    }
}

TEST_F(FireBombs, AVolleyThrowsItsBombsATenthOfASecondApartAndEachBurstsIntoAFireArea) {
    FightWith({"4|1.5"}, 3, 5);
    FireSkill& fire = Thrower();
    ASSERT_EQ(fire.baseProjectileList.size(), 4u);
    std::vector<int> thrownAt(4, -1);
    for (int step = 0; step < 20; ++step) {
        // Looked at before the step is taken, so an entry of 0 means that the bomb was already
        // flying when FightWith returned. The 20 rounds make 0.4 s, past the last throw at about
        // 0.3 s.
        for (std::size_t i = 0; i < 4; ++i) {
            const BaseProjectile* bomb = fire.baseProjectileList[i].Get();
            if (thrownAt[i] < 0 && bomb && bomb->isPlaying) thrownAt[i] = step;
        }
        Steps(1);
    }
    EXPECT_EQ(thrownAt[0], 0);
    for (std::size_t i = 1; i < 4; ++i)
        EXPECT_NEAR(thrownAt[i] - thrownAt[i - 1], 5, 1) << "bomb " << i;

    // On the ring around where the character stood, a quarter turn apart, from a start of 1 to 44.
    const Vec2 first = fire.baseProjectileList[0].Get()->targetV2 - Vec2{0.1f, 0.1f};
    // With the character at the origin and the 0.1 taken off, the aim point is a plain direction,
    // and its angle is the ring's start. Rounding it below drops the float error and gives back
    // the whole degree.
    const float start = std::atan2(first.y, first.x) / eng::kDeg2Rad;
    EXPECT_GE(start, 1 - 1e-3f);
    EXPECT_LE(start, 44 + 1e-3f);
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec2 aim = fire.baseProjectileList[i].Get()->targetV2;
        const Vec2 want = OnRing({0, 0}, std::round(start) + 90.0f * static_cast<float>(i));
        EXPECT_NEAR(aim.x, want.x, 1e-3f) << "bomb " << i;
        EXPECT_NEAR(aim.y, want.y, 1e-3f) << "bomb " << i;
    }

    // 0.4 s have passed already, so this reaches 1 s; the last bomb, thrown at about 0.3 s, bursts
    // at about 0.7 s.
    StepSeconds(0.6f);  // every bomb has flown its 0.4 s
    ASSERT_EQ(fire.fireProjectileList.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Area(i)->transform().localScale().x, 1.5f);
        // Holds in two ways: the use no longer yields a bomb, or the bomb's object is inactive.
        EXPECT_FALSE(fire.baseProjectileList[i].Get() &&
                     fire.baseProjectileList[i].Get()->gameObject().activeSelf())
            << "bomb " << i << " burst";
    }
    StepSeconds(0.5f);  // the bursts have played
    EXPECT_EQ(Listed(), 4) << "only the areas are left";
}

TEST_F(FireBombs, AFireAreaHurtsAMonsterAsItComesInThenAtTheFirstStepAfterEachSecond) {
    struct Case {
        const char* label;
        int attack;
        int hit;
    };
    const Case cases[] = {
        {"0.6 × attack 10", 10, 6},
        {"truncated toward zero: 0.6 × 7", 7, 4},
    };
    for (const Case& c : cases) {
        // The 0 is the critical chance: a critical hit would raise the loss above the table's
        // value.
        HeroRow(c.attack, 0, 0.5f);
        FightWith({"1|1"}, 5, 5);
        StepSeconds(0.5f);
        ASSERT_NE(Area(0), nullptr) << c.label;
        Monster* monster = Spawn(Area(0)->transform().position().xy());
        Steps(1);
        EXPECT_EQ(Lost(monster), c.hit) << c.label << ": at once";
        std::vector<int> hurtAt;
        int last = Lost(monster);
        // 110 steps are 2.2 s, room for the hits near steps 51 and 102 but not for a third near
        // 153. With the hit on entry that makes three: 18 life at attack 10, 12 at attack 7.
        for (int step = 1; step <= 110; ++step) {
            Steps(1);
            if (Lost(monster) != last) hurtAt.push_back(step);
            last = Lost(monster);
        }
        ASSERT_EQ(hurtAt.size(), 2u) << c.label;
        EXPECT_NEAR(hurtAt[1] - hurtAt[0], 51, 1) << c.label;
        EXPECT_EQ(Lost(monster), 3 * c.hit) << c.label;
        monsters->ReturnMonsterAll();
    }
}

TEST_F(FireBombs, ThePhasesEndTakesBackTheBurningAreasAndTheBombsStillFlyingLightNothing) {
    // The phase ends between two bursts: the first is due at 0.4 s, the second at 0.5 s. After 22
    // steps, at 0.44 s, one area burns; the next step passes 0.45 s.
    FightWith({"4|1"}, 0.45f, 5);
    StepSeconds(0.44f);
    ASSERT_EQ(Thrower().fireProjectileList.size(), 1u) << "the first bomb has burst";
    Steps(1);
    EXPECT_FALSE(Thrower().isPlaying);
    EXPECT_TRUE(Thrower().fireProjectileList.empty());
    EXPECT_TRUE(Thrower().baseProjectileList.empty());
    EXPECT_TRUE(NothingOut());
    // Outlasts every flight cut off: the fourth bomb would have burst at about 0.7 s.
    StepSeconds(1);
    EXPECT_TRUE(NothingOut()) << "no bomb burst after the end";
}

TEST_F(FireBombs, AnAreaTakenBackKeepsNoMonsterForItsNextUse) {
    FightWith({"1|1"}, 5, 5);
    StepSeconds(0.5f);
    FireProjectile* area = Area(0);
    ASSERT_NE(area, nullptr);
    Spawn(area->transform().position().xy());
    Steps(1);
    // Without a monster in the list here, finding it empty below would prove nothing.
    ASSERT_EQ(area->MonsterList.size(), 1u);
    // At once, not only once the physics has reported the contact's end.
    Thrower().StopSkill();
    EXPECT_TRUE(area->MonsterList.empty());
}

TEST_F(FireBombs, AreasOfNoSizeTouchNothing) {
    FightWith({"1|0"}, 5, 5);
    StepSeconds(0.5f);
    ASSERT_NE(Area(0), nullptr);
    EXPECT_EQ(Area(0)->transform().localScale().x, 0);
    // Near enough for any area with a size; a point still lies within a monster over it.
    Monster* monster = Spawn(Area(0)->transform().position().xy() + Vec2{0.4f, 0});
    // Long enough for the hit on entry and the one a second later.
    StepSeconds(1.2f);
    EXPECT_EQ(Lost(monster), 0);
}

TEST_F(FireBombs, WithoutAUsableAreaIdTheBombsBurstAndLightNothing) {
    struct Case {
        const char* label;
        const char* projectileIds;
        const char* logged;
        bool throws;
    };
    const Case cases[] = {
        {"only the bomb's id", "1002", "names no projectile id at place 2", true},
        {"an area id without a row", "1002|99", nullptr, true},
        {"no bomb row", "99|1012", nullptr, false},
        {"no number", "fire", nullptr, false},
    };
    for (const Case& c : cases) {
        // One capture for each case, opened before the skill is learned, so messages logged while
        // learning count and none carry over.
        eng::testing::LogCapture log;
        FightWith({"2|1"}, 3, 5, c.projectileIds);
        EXPECT_EQ(!Thrower().baseProjectileList.empty(), c.throws) << c.label;
        // Stays well inside the 3 s phase, so it is not the phase's end that clears the bombs
        // away.
        StepSeconds(1.2f);
        EXPECT_TRUE(Thrower().fireProjectileList.empty()) << c.label;
        EXPECT_TRUE(NothingOut()) << c.label;
        // A null text makes no claim about the log; it does not demand silence.
        if (c.logged) {
            EXPECT_GE(log.Count(c.logged), 1) << c.label;
        }
    }
}

TEST_F(FireBombs, ANewRunLeavesNoBombAreaOrThrowingOfTheLastRun) {
    FightWith({"4|1"}, 3, 5);
    // At this moment the first bomb's area burns while the last bombs still fly, so the restart
    // meets both.
    StepSeconds(0.5f);
    ASSERT_FALSE(Thrower().fireProjectileList.empty());
    SkillManager::Instance().ResetSkillData();
    StartFight();
    EXPECT_TRUE(Thrower().fireProjectileList.empty());
    EXPECT_TRUE(NothingOut());
    StepSeconds(1);
    EXPECT_TRUE(NothingOut());
}
