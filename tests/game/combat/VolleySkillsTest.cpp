// What the gun, the flame gun and the armor blades share: their templates, and what a new run
// leaves of their volleys in flight (nothing out of the pool, no firing routine that goes on, no
// pending end that reaches a later use).
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/pool/PoolManager.h"
#include "engine/resources/Template.h"
#include "engine/testing/TestApp.h"
#include "game/battle/Character.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/SkillManager.h"
#include "game/combat/skills/ArmorProjectile.h"
#include "game/combat/skills/FireGunProjectile.h"
#include "game/combat/skills/GunProjectile.h"
#include "game/combat/skills/GunWeapon.h"
#include "game/combat/skills/VolleySkill.h"
#include "tests/game/combat/VolleyScene.h"

namespace {

class VolleySkills : public VolleyScene {};

}  // namespace

// Instantiates each template by its path and asks the new object for the component class and the
// references that have to be filled in.
TEST_F(VolleySkills, TheTemplatesMakeTheirClassesWithEveryPartTheyName) {
    struct Case {
        const char* path;
        bool (*made)(eng::GameObject&);
    };
    const Case cases[] = {
        {"Prefabs/Projectile/Gun01",
         [](eng::GameObject& o) {
             auto* bullet = o.GetComponent<GunProjectile>();
             // The collider must be present but switched off in a fresh bullet.
             return bullet && bullet->circleCollider2D && !bullet->circleCollider2D->enabled();
         }},
        {"Prefabs/Projectile/FireGun01",
         [](eng::GameObject& o) {
             auto* flame = o.GetComponent<FireGunProjectile>();
             return flame && flame->skeleton && flame->animLoop;
         }},
        {"Prefabs/Projectile/Armor01",
         [](eng::GameObject& o) { return o.GetComponent<ArmorProjectile>() != nullptr; }},
        {"Prefabs/Weapon/Gun",
         [](eng::GameObject& o) {
             auto* gun = o.GetComponent<GunWeapon>();
             return gun && gun->bulletLeftRoot && gun->bulletRightRoot;
         }},
    };
    for (const Case& c : cases) {
        // A new capture for each template ties a logged line to the path that caused it.
        eng::testing::LogCapture log;
        eng::GameObject* object = eng::Instantiate(c.path);
        // Stops the test here, because the check below dereferences the object.
        ASSERT_NE(object, nullptr) << c.path;
        EXPECT_TRUE(c.made(*object)) << c.path;
        // A line of any level other than Info fails the template, even when the component check
        // passed.
        for (const auto& line : log.lines())
            EXPECT_EQ(line.level, eng::LogLevel::Info) << c.path << ": " << line.text;
    }
}

TEST_F(VolleySkills, ANewRunLeavesNoProjectileOrFiringOfTheLastOne) {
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
    // One reference serves all cases, so the same pool is examined before and after each restart.
    const eng::Pool& pool = eng::PoolManager::Pools(ProjectileManager::poolName);
    for (const Case& c : cases) {
        // Clears the book between cases, so that the bonus added below does not pile up from one
        // case to the next.
        SkillManager::Instance().ResetSkillData();
        Rows(c.type, c.num, 2, 0.1f);
        StartFight();
        Bonus(SkillType::GunBomb, "1");
        // At 12 a second a bullet covers 1.2 units in the tenth of a second stepped below, which
        // brings it up to a monster standing at 1.5.
        Spawn({1.5f, 0});
        Play(c.type);
        // The first shot out (the bullet burst on the monster), two still to fire.
        StepSeconds(0.1f);
        // Without something in flight at this point the checks for emptiness below would prove
        // nothing.
        ASSERT_GT(Listed(), 0) << c.label;
        SkillManager::Instance().ResetSkillData();
        StartLevel(1);
        // Checked before any time passes: the restart itself has to clear the list and return the
        // objects to the pool.
        EXPECT_EQ(Listed(), 0) << c.label;
        EXPECT_TRUE(pool.Spawned().empty()) << c.label;
        // Lets time run, so that a firing routine or a delayed end left over from the old run
        // would get its turn to act.
        StepSeconds(1);
        EXPECT_EQ(Listed(), 0) << c.label << ": no routine of the last run fires";
        EXPECT_TRUE(pool.Spawned().empty()) << c.label;
        // Looks at the hero's weapon root as well, since a projectile could hang there without
        // being listed by the manager.
        EXPECT_EQ(Hero().BulletTranRoot().childCount(), 0) << c.label << ": nothing rides on the weapon";
    }
}
