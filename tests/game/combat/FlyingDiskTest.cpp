// The flying disks on the shipped main scene: the ring and its orbit, whom the disks cut and for
// how much and how long they stun, the ring's phases, and what a new run leaves behind.
#include <gtest/gtest.h>

#include <cmath>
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
#include "game/combat/skills/FlyingDiskSkill.h"
#include "tests/game/combat/CombatScene.h"

namespace {

using eng::Vec2;

// The character's skill point, 0.2 above the character at the origin.
constexpr Vec2 kSkillPoint{0, 0.2f};

class FlyingDisks : public CombatScene {
  protected:
    // A fight with the disks learned on an empty book: one level per entry of nums, learned in turn.
    void FightWith(const std::vector<std::string>& nums, float duration, float cdTime) {
        CombatScene::FightWith(1003, nums, duration, cdTime, "1003");
    }
    FlyingDiskSkill& Ring() const {
        return dynamic_cast<FlyingDiskSkill&>(
            *Hero().GetSkillController()->GetSkill(SkillType::FlyingDiskSkill, true));
    }
    // Each disk's angle around centre, in degrees from 0 to 360, checking that it stands at
    // radius 1.
    std::vector<float> Angles(Vec2 centre) const {
        std::vector<float> angles;
        for (const ProjectileUse& use : Ring().baseProjectileList) {
            const Vec2 d = use.Get()->transform().position().xy() - centre;
            EXPECT_NEAR(d.Length(), 1, 1e-4f);
            float a = std::atan2(d.y, d.x) / eng::kDeg2Rad;
            if (a < -1e-3f) a += 360;
            angles.push_back(a);
        }
        return angles;
    }
    static int Lost(const Monster* monster) { return 1000 - monster->Life(); }
};

void ExpectAngles(const std::vector<float>& got, const std::vector<float>& want, const char* label) {
    ASSERT_EQ(got.size(), want.size()) << label;
    for (std::size_t i = 0; i < want.size(); ++i)
        EXPECT_NEAR(got[i], want[i], 0.05f) << label << ", disk " << i;
}

}  // namespace

TEST_F(FlyingDisks, ARingStartsFromAngleZeroInWholeDegreeStepsAndTurns200DegreesASecond) {
    struct Case {
        const char* label;
        const char* num;
        std::vector<float> start;
        std::vector<float> after46;  // 0.46 s into the phase: 92 degrees on
    };
    const Case cases[] = {
        {"three disks", "3", {0, 120, 240}, {92, 212, 332}},
        {"seven disks: 51 apart, a wider gap before the first",
         "7",
         {0, 51, 102, 153, 204, 255, 306},
         {92, 143, 194, 245, 296, 347, 38}},
        {"below one: no disks", "0.9", {}, {}},
    };
    for (const Case& c : cases) {
        FightWith({c.num}, 3, 5);
        ExpectAngles(Angles(kSkillPoint), c.start, c.label);
        StepSeconds(0.46f);
        ExpectAngles(Angles(kSkillPoint), c.after46, c.label);
        EXPECT_EQ(Listed(), static_cast<int>(c.start.size())) << c.label;
    }
}

TEST_F(FlyingDisks, TheRingFollowsTheCharacter) {
    FightWith({"2"}, 3, 5);
    StepSeconds(0.2f);
    Hero().transform().SetPosition({5, -3, 0});
    Steps(1);
    const float a = Ring().tempTime * FlyingDiskSkill::kDegreesPerSecond;
    ExpectAngles(Angles({5, -2.8f}), {a, a + 180}, "around the new skill point");
}

TEST_F(FlyingDisks, ADiskCutsAMonsterOncePerTouchAndStunsItForTheLengthenedHitTime) {
    struct Case {
        const char* label;
        std::vector<std::string> levels;
        int attack;
        int hit;
        bool stunnedAfter04;  // the row's 0.3 s, or twice that with a third value of 1
    };
    const Case cases[] = {
        {"level 1: 1 × attack 10", {"1"}, 10, 10, false},
        {"a bonus of 0.3 learned", {"1", "0|0.3"}, 10, 13, false},
        {"truncated toward zero: 1.3 × 7", {"1", "0|0.3"}, 7, 9, false},
        {"a hit time bonus of 1", {"1", "0|0|1"}, 10, 10, true},
    };
    for (const Case& c : cases) {
        HeroRow(c.attack, 0, 0.5f);
        FightWith(c.levels, 1.5f, 5);
        Monster* monster = Spawn({0, 1.3f});  // on the orbit at 90 degrees
        int hitStep = -1;
        for (int step = 0; step < 70; ++step) {
            Steps(1);
            if (hitStep < 0 && Lost(monster) > 0) hitStep = step;
            if (hitStep >= 0 && step == hitStep + 20) {
                EXPECT_EQ(monster->IsHitTime(), c.stunnedAfter04) << c.label;
            }
        }
        EXPECT_GE(hitStep, 0) << c.label;
        EXPECT_EQ(Lost(monster), c.hit) << c.label << ": one touch, one cut";
        monsters->ReturnMonsterAll();
    }
}

TEST_F(FlyingDisks, TheRingGoesAtThePhasesEndAndTheNextStartsAfreshAfterTheCoolDown) {
    FightWith({"2"}, 0.5f, 0.3f);
    StepSeconds(0.54f);
    EXPECT_FALSE(Ring().isPlaying);
    EXPECT_TRUE(Ring().baseProjectileList.empty());
    EXPECT_EQ(Listed(), 0);
    StepSeconds(0.32f);
    EXPECT_TRUE(Ring().isPlaying);
    // Where the ring has turned since it started, from angle 0.
    EXPECT_LT(Ring().tempTime, 0.1f);
    const float a = Ring().tempTime * FlyingDiskSkill::kDegreesPerSecond;
    ExpectAngles(Angles(kSkillPoint), {a, a + 180}, "a fresh ring");
}

TEST_F(FlyingDisks, ANewRunLeavesNoDiskOfTheLastRun) {
    FightWith({"3"}, 3, 5);
    StepSeconds(0.3f);
    SkillManager::Instance().ResetSkillData();
    StartFight();
    EXPECT_EQ(Listed(), 0);
    EXPECT_TRUE(eng::PoolManager::Pools(ProjectileManager::poolName).Spawned().empty());
}
