// The broadsword on the shipped main scene and templates: the volley cycle and its firing order,
// the volley target rule, the waves' flight and cuts, the swing, and what a restart or a new run
// does to a volley in flight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/pool/PoolManager.h"
#include "engine/testing/TestApp.h"
#include "engine/tween/Tweener.h"
#include "game/battle/Character.h"
#include "game/battle/GameManager.h"
#include "game/battle/Monster.h"
#include "game/battle/MonsterManager.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/SkillController.h"
#include "game/combat/SkillManager.h"
#include "game/combat/skills/BroadswordProjectile.h"
#include "game/combat/skills/BroadswordSkill.h"
#include "game/combat/skills/BroadswordWeapon.h"
#include "game/foundation/config/ConfigProjectile.h"
#include "game/foundation/config/ConfigSkill.h"
#include "game/foundation/input/InputManager.h"
#include "tests/game/combat/CombatScene.h"

namespace {

using eng::Vec2;

// The volley target rule, called as often as a test likes.
struct TargetRule : BroadswordSkill {
    using VolleySkill::FindVolleyTarget;
};

// The helpers read the character's sword through HeroSword(), so a test may call them only once
// the skill start-up has played it.
class Broadsword : public CombatScene {
  protected:
    // Which waves of the sword's volley have been fired, in spawn order.
    std::vector<bool> Fired() const {
        std::vector<bool> fired;
        // The list keeps spawn order, so index 0 is the first wave spawned and the last one to
        // fire. A use whose wave is gone gives null and counts as not fired.
        for (const ProjectileUse& use : HeroSword().baseProjectileList) {
            const BaseProjectile* wave = use.Get();
            fired.push_back(wave && wave->isPlaying);
        }
        return fired;
    }
    // The first wave of the sword's volley.
    BroadswordProjectile& Wave() const {
        // The last spawned wave fires first, hence back(). The list must hold a wave, so this is
        // for the active phase only; between volleys the list is empty.
        return dynamic_cast<BroadswordProjectile&>(*HeroSword().baseProjectileList.back().Get());
    }
    // Waves spawned but still waiting for their turn are on the manager's list too, so a volley of
    // three counts 3 from its start.
    static int Listed() { return static_cast<int>(ProjectileManager::Instance()->ProjectilesList().size()); }
};

using Fire = std::vector<bool>;

}  // namespace

TEST_F(Broadsword, AVolleyFiresItsLastSpawnedWaveAtOnceThenOneEveryFifthOfASecond) {
    // Three waves with an active phase of 2 s, or 100 steps: the volley cannot end within the 40
    // steps watched below.
    Sword("3|0", 2, 1);
    // StartLevel() rather than StartFight(), because the loop has to see the very step on which
    // the first wave flies, and StartFight() would already have passed it.
    StartLevel(1);
    // The step on which each wave, in spawn order, is first seen flying.
    std::vector<int> firedAt(3, -1);
    for (int step = 0; step < 40; ++step) {
        Steps(1);
        // Before the start-up there is no sword for Fired() to read, so these steps are passed
        // over.
        if (Hero().GetSkillController()->Skills().empty()) continue;
        const Fire fired = Fired();
        ASSERT_EQ(fired.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            // Only the first sighting is kept; -1 marks a wave not yet seen flying.
            if (fired[i] && firedAt[i] < 0) firedAt[i] = step;
        }
    }
    EXPECT_EQ(Listed(), 3);
    // Had the last wave never been seen, its -1 would enter the differences below as if it were a
    // step.
    ASSERT_GE(firedAt[2], 0);
    // Waits of a fifth of a second are 10 steps; a wait may take one more to see its end.
    EXPECT_NEAR(firedAt[1] - firedAt[2], 10, 1) << "the middle one next";
    EXPECT_NEAR(firedAt[0] - firedAt[1], 10, 1) << "the first one last";
}

TEST_F(Broadsword, TheActivePhaseFliesTheVolleyTheCoolDownWaitsThenTheNextVolleyFires) {
    // Active for 0.5 s, then idle for 0.3 s. The checks sit just before and after each change:
    // 0.46 s and 0.52 s around the end at 0.5, then 0.78 s and 0.84 s around the next volley at
    // 0.8.
    Sword("1|0", 0.5f, 0.3f);
    StartFight();
    BroadswordSkill& sword = HeroSword();
    EXPECT_TRUE(sword.isPlaying);
    EXPECT_EQ(Fired(), (Fire{true}));
    StepSeconds(0.46f);
    EXPECT_TRUE(sword.isPlaying);
    StepSeconds(0.06f);
    EXPECT_FALSE(sword.isPlaying) << "cooling down";
    EXPECT_TRUE(sword.baseProjectileList.empty());
    EXPECT_EQ(Listed(), 0) << "the wave went back to the pool";
    StepSeconds(0.26f);
    EXPECT_FALSE(sword.isPlaying);
    StepSeconds(0.06f);
    EXPECT_TRUE(sword.isPlaying);
    EXPECT_EQ(Fired(), (Fire{true}));

    // Without a cool-down the skill stays idle after its first active phase.
    SkillManager::Instance().ResetSkillData();
    // The reset and the new row come before StartFight(), so the second fight plays with a
    // cool-down of 0. Two seconds would be time for several cycles of 0.5 s if an idle skill ever
    // started again.
    Sword("1|0", 0.5f, 0);
    StartFight();
    StepSeconds(2);
    EXPECT_TRUE(HeroSword().isStartSkill);
    EXPECT_FALSE(HeroSword().isPlaying);
    EXPECT_EQ(Listed(), 0);
}

TEST_F(Broadsword, AnActivePhaseShorterThanTheFiringReturnsTheWavesNotYetFired) {
    // The turns fall at 0, 0.2 and 0.4 s, but the phase ends at 0.3 s, so the third wave is still
    // waiting. The cool-down of 5 s keeps a second volley out of the test.
    Sword("3|0", 0.3f, 5);
    StartFight();
    StepSeconds(0.34f);
    EXPECT_TRUE(HeroSword().baseProjectileList.empty());
    EXPECT_EQ(Listed(), 0);
    // The pool is asked as well as the manager's list, since a wave could leave the list and still
    // be out of the pool.
    eng::Pool& pool = eng::PoolManager::Pools(ProjectileManager::poolName);
    EXPECT_TRUE(pool.Spawned().empty());
    StepSeconds(0.1f);  // past the first-spawned wave's turn
    EXPECT_TRUE(pool.Spawned().empty()) << "the unfired wave never fires";
}

TEST_F(Broadsword, AVolleyTargetsTheNearestMonsterWithinFiveOrAnyEliteOrBoss) {
    StartFight();
    // The rule is called by hand below, so the character's own skills are stopped first.
    Hero().GetSkillController()->StopAllSkill();
    struct Monsters {
        Vec2 at;
        int row;  // 1 ordinary, 2 elite, 3 boss
    };
    struct Case {
        const char* label;
        std::vector<Monsters> monsters;
        bool steering;
        // Each pick is an index into monsters. In the first case the one at distance 2 (index 1)
        // comes before the one at 3 (index 0); the one at 6 is out of reach, giving -1; after the
        // clear, index 1 is free to be chosen again.
        std::vector<int> picks;  // successive calls in one volley, then one in the next; -1 for none
    };
    const Case cases[] = {
        {"nearest first, each once, none beyond 5",
         {{{3, 0}, 1}, {{2, 0}, 1}, {{6, 0}, 1}},
         false,
         {1, 0, -1, 1}},
        {"a boss beyond 5, again and again", {{{8, 0}, 3}, {{4.5f, 0}, 1}}, false, {1, 0, 0, 1}},
        {"an elite beyond 5, again and again", {{{0, -7}, 2}}, false, {0, 0, 0}},
        {"while steering only the side faced", {{{-2, 0}, 1}, {{3, 0}, 1}}, true, {1, -1, 1}},
        {"at rest every side", {{{-2, 0}, 1}, {{3, 0}, 1}}, false, {0, 1, -1, 0}},
        {"no monsters", {}, false, {-1}},
    };
    for (const Case& c : cases) {
        monsters->ReturnMonsterAll();
        std::vector<Monster*> placed;
        for (const Monsters& m : c.monsters)
            placed.push_back(Spawn(m.at, m.row));
        // Only the flag is set, not a direction. With it on, the monster at -2 is passed over for
        // the one at 3, although it is nearer.
        input->inputMove = c.steering;  // the character faces right
        // A new rule for each case starts with an empty enemyList, so no choice carries over from
        // the case before.
        TargetRule rule;
        for (std::size_t call = 0; call < c.picks.size(); ++call) {
            // Emptying enemyList is what begins a new volley here. A case with a single pick has
            // no earlier call and skips it.
            if (call + 1 == c.picks.size() && call > 0) rule.enemyList.clear();  // the next volley
            const Monster* found = rule.FindVolleyTarget(true);
            // The sign is tested before the cast, because -1 as a size_t would be a huge index.
            const Monster* want =
                c.picks[call] < 0 ? nullptr : placed[static_cast<std::size_t>(c.picks[call])];
            EXPECT_EQ(found, want) << c.label << ", call " << call;
        }
    }
}

TEST_F(Broadsword, WavesFlyTowardTheVolleysPointOrAlongTheWalk) {
    struct Case {
        const char* label;
        std::vector<Vec2> monsters;
        Vec2 hero;
        bool steerUp;
        // Zero stands for "no point", so a monster at the origin cannot be given here; that case
        // states its direction in want.
        Vec2 toward;  // where the wave heads from where it starts; zero: straight along want
        Vec2 want;
        float speed;
    };
    const Case cases[] = {
        {"toward the nearest monster", {{3, 1}}, {0, 0}, false, {3, 1}, {}, 5},
        {"no monster in reach: along the last walk", {{7, 0}}, {0, 0}, false, {}, {1, 0}, 5},
        {"a point exactly at the origin is no point", {{0, 0}}, {0, -2}, false, {}, {1, 0}, 5},
        {"while steering along the joystick, half as fast again", {{3, 1}}, {0, 0}, true, {}, {0, 1}, 7.5f},
    };
    // Each case runs a new level, with the book reset and the sword's row set before it starts.
    for (const Case& c : cases) {
        SkillManager::Instance().ResetSkillData();
        Sword("1|0", 2, 5);
        StartLevel(1);
        input->inputMove = false;
        // The character and the monsters are placed before the start-up delay runs out, so they
        // are in position when the volley picks its target.
        Hero().transform().SetPosition({c.hero.x, c.hero.y, 0});
        for (Vec2 at : c.monsters)
            Spawn(at);
        if (c.steerUp) {
            Steer({0, 1});
            Steps(1);  // the character takes the new direction
        }
        StepSeconds(SkillController::kPlayerSkillDelay + 0.02f);
        BroadswordProjectile& wave = Wave();
        const Vec2 start = wave.transform().position().xy();
        // The direction is measured from the wave's own start, not from the character's position,
        // as the two need not be the same.
        const Vec2 want = c.toward == Vec2{} ? c.want : (c.toward - start).Normalized();
        EXPECT_NEAR(wave.v2Dir.x, want.x, 0.02f) << c.label;
        EXPECT_NEAR(wave.v2Dir.y, want.y, 0.02f) << c.label;
        Steps(1);
        // One step is 0.02 s, so a wave at speed 5 moves 0.1 and one at 7.5 moves 0.15.
        EXPECT_NEAR(eng::Vec2::Distance(wave.transform().position().xy(), start), c.speed * 0.02f, 1e-4f)
            << c.label;
        monsters->ReturnMonsterAll();
        input->inputMove = false;
    }
}

TEST_F(Broadsword, AWaveCutsEveryMonsterOnItsWayAndReportsOnlyItsFirstHit) {
    Sword("1|0", 2, 5);
    StartLevel(1);
    // A wave of speed 5 flies for one second, so both monsters lie well within its reach of 5.
    // Each loses attack 10 × factor 1, which leaves 990 of 1000.
    Monster* near = Spawn({2.5f, 0});
    Monster* far = Spawn({3.5f, 0});
    StepSeconds(SkillController::kPlayerSkillDelay + 0.02f);
    BroadswordProjectile& wave = Wave();
    // At 0.9 s the wave has passed both monsters but its second is not over; the 0.2 s further on
    // take it past the end.
    StepSeconds(0.9f);
    EXPECT_EQ(near->Life(), 990);
    EXPECT_EQ(far->Life(), 990);
    EXPECT_TRUE(wave.isDamage);
    EXPECT_TRUE(wave.isPlaying) << "still flying";
    StepSeconds(0.2f);
    EXPECT_FALSE(wave.isPlaying) << "its second is over";
    EXPECT_EQ(Listed(), 0);
}

TEST_F(Broadsword, EveryWaveSwingsTheSwordWhichComesStraightAgain) {
    Sword("1|0", 2, 5);
    StartFight();
    auto* weapon = Hero().gameObject().GetComponentInChildren<BroadswordWeapon>();
    ASSERT_NE(weapon, nullptr);
    ASSERT_NE(weapon->tweenRotation, nullptr);
    const eng::Transform& blade = weapon->tweenRotation->transform();
    // Three steps in, the blade is on its way, so both bounds are strict: neither still straight
    // nor at the full angle.
    Steps(3);
    EXPECT_GT(blade.localEulerAngles().z, 0);
    EXPECT_LT(blade.localEulerAngles().z, BroadswordWeapon::kSwingDegrees);
    StepSeconds(0.2f);
    EXPECT_EQ(blade.localEulerAngles().z, 0);
    // The tween switches off once it is done, and the blade rests at exactly 0.
    EXPECT_FALSE(weapon->tweenRotation->enabled());
}

TEST_F(Broadsword, ALevelLearnedMidVolleyRestartsItWithoutStartingAnyWaveTwice) {
    Sword("3|0", 2, 5);
    StartFight();
    // Five steps are half of the 10-step wait, so the old volley's next wave is still due when the
    // new level restarts the sword.
    Steps(5);
    EXPECT_EQ(Fired(), (Fire{false, false, true}));
    // Row 3501 has the same columns as 3500, so any change comes from the restart itself. Six
    // steps later, 11 after the first volley began, a leftover routine would have fired; 11 steps
    // after the restart the new volley's second wave flies.
    Hero().GetSkillController()->PlaySkill(*ConfigSkill::GetByKey(3501), nullptr, true);
    EXPECT_EQ(Fired(), (Fire{false, false, true})) << "a fresh volley";
    EXPECT_EQ(Listed(), 3) << "the old one went back";
    Steps(6);  // the old volley's next turn has come
    EXPECT_EQ(Fired(), (Fire{false, false, true}));
    Steps(5);
    EXPECT_EQ(Fired(), (Fire{false, true, true}));
}

TEST_F(Broadsword, TheBattleStartStopsTheRoutinesOnTheSharedHost) {
    StartFight();
    int resumed = 0;
    // The closure has a name because a coroutine lambda reads its captures through the closure
    // object, which has to outlive the routine.
    const auto counting = [&resumed]() -> eng::Routine {
        for (;;) {
            ++resumed;
            co_await eng::NextFrame();
        }
    };
    GameManager::RoutineHost().StartRoutine(counting(), Hero());
    Steps(2);
    // One count comes from the start itself, which runs to the first co_await, and one from each
    // of the two steps.
    EXPECT_EQ(resumed, 3);
    // After the battle start the count has to stay at 3, however many steps follow.
    battle->StartGame();
    Steps(2);
    EXPECT_EQ(resumed, 3);
}

TEST_F(Broadsword, ARowWithoutAUsableProjectilePlaysButNeverFires) {
    struct Case {
        const char* label;
        const char* projectileIds;
        const char* projectilePath;
        const char* logged;  // nullptr: nothing to say
        // The missing template is reported at each volley: with 0.2 s active and 0.2 s idle,
        // volleys begin at about 0, 0.4 and 0.8 s, which makes 3 within the second.
        int times;
    };
    const Case cases[] = {
        {"no id", "", "Prefabs/Projectile/Broadsword01", nullptr, 0},
        {"id 0", "0", "Prefabs/Projectile/Broadsword01", nullptr, 0},
        {"a negative id", "-3", "Prefabs/Projectile/Broadsword01", nullptr, 0},
        {"an id without a row", "99", "Prefabs/Projectile/Broadsword01", nullptr, 0},
        {"two ids: said at the play", "3500|3500", "Prefabs/Projectile/Broadsword01",
         "ProjectileIds \"3500|3500\" is not one projectile id", 1},
        {"no number: said at the play", "sword", "Prefabs/Projectile/Broadsword01",
         "ProjectileIds \"sword\" is not one projectile id", 1},
        {"a template that is missing: said at every volley", "3500", "Prefabs/Projectile/Nothing",
         "configProjectile.Path is null:Prefabs/Projectile/Nothing", 3},
    };
    for (const Case& c : cases) {
        // The row keeps id 3500 and changes only where the template is looked for, so the id cases
        // and the path case share one table.
        const std::string row =
            std::string(R"([{"Id": 3500, "Name": "Missing01", "MoveSpeed": 5, "MoveTime": 1, "Path": ")") +
            c.projectilePath + R"(", "Attack": 1}])";
        Replace<ConfigProjectile>(row.c_str());
        SkillManager::Instance().ResetSkillData();
        Sword("1|0", 0.2f, 0.2f, c.projectileIds);
        // The capture opens before the fight, since a malformed id list is reported as soon as the
        // skill is played.
        eng::testing::LogCapture log;
        StartFight();
        StepSeconds(1);
        EXPECT_TRUE(HeroSword().isStartSkill) << c.label;
        EXPECT_EQ(Listed(), 0) << c.label;
        if (c.logged) {
            EXPECT_EQ(log.Count(c.logged), c.times) << c.label;
        }
    }
}
