// What a new run leaves of the gun's, the flame gun's and the blades' volleys in flight: nothing
// out of the pool, no firing routine that goes on, no pending end that reaches a later use.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/pool/PoolManager.h"
#include "game/battle/Character.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/SkillManager.h"
#include "game/combat/skills/VolleySkill.h"
#include "tests/game/combat/VolleyScene.h"

namespace {

class VolleyRestart : public VolleyScene {};

}  // namespace

TEST_F(VolleyRestart, ANewRunLeavesNoProjectileOrFiringOfTheLastOne) {
    struct Case {
        const char* label;
        SkillType type;
        const char* num;
    };
    const Case cases[] = {
        {"bullets, one bursting", SkillType::GunSkill, "3"},
        {"flames on the weapon", SkillType::FireGunSkill, "3|1|0"},
        {"blades", SkillType::ArmorSkill, "3|0"},
    };
    const eng::Pool& pool = eng::PoolManager::Pools(ProjectileManager::poolName);
    for (const Case& c : cases) {
        SkillManager::Instance().ResetSkillData();
        Rows(c.type, c.num, 2, 0.1f);
        StartFight();
        Bonus(SkillType::GunBomb, "1");
        Spawn({1.5f, 0});
        Play(c.type);
        // The first shot out (the bullet burst on the monster), two still to fire.
        StepSeconds(0.1f);
        ASSERT_GT(Listed(), 0) << c.label;
        SkillManager::Instance().ResetSkillData();
        StartLevel(1);
        EXPECT_EQ(Listed(), 0) << c.label;
        EXPECT_TRUE(pool.Spawned().empty()) << c.label;
        StepSeconds(1);
        EXPECT_EQ(Listed(), 0) << c.label << ": no routine of the last run fires";
        EXPECT_TRUE(pool.Spawned().empty()) << c.label;
        EXPECT_EQ(Hero().BulletTranRoot().childCount(), 0) << c.label << ": nothing rides on the weapon";
    }
}
