// The armor blades on the shipped main scene and templates: blades sent one after another at
// monsters on any side, bouncing between the edges of the view, cutting whatever they touch;
// their speed, damage and levels.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/pool/PoolManager.h"
#include "engine/render/Camera.h"
#include "game/battle/Character.h"
#include "game/battle/Monster.h"
#include "game/battle/MonsterManager.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/SkillManager.h"
#include "game/combat/skills/ArmorProjectile.h"
#include "game/combat/skills/ArmorSkill.h"
#include "game/foundation/input/InputManager.h"
#include "tests/game/combat/VolleyScene.h"

namespace {

using eng::Vec2;

class Armor : public VolleyScene {
  protected:
    static ArmorProjectile& Blade(const VolleySkill& armor, std::size_t i = 0) {
        return dynamic_cast<ArmorProjectile&>(*armor.baseProjectileList.at(i).Get());
    }
    // The view's corners in the world.
    static Vec2 Lo() { return eng::Camera::main()->ViewportToWorldPoint({0, 0, 0}).xy(); }
    static Vec2 Hi() { return eng::Camera::main()->ViewportToWorldPoint({1, 1, 0}).xy(); }
};

void ExpectDir(Vec2 got, Vec2 want, const char* label) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << label;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << label;
}

}  // namespace

TEST_F(Armor, ABladeBouncesOnceAtEachEdgeOfTheViewItLeaves) {
    Rows(SkillType::ArmorSkill, "1|0", 10, 5);
    StartFight();
    VolleySkill& armor = Play(SkillType::ArmorSkill);
    ArmorProjectile& blade = Blade(armor);
    const Vec2 lo = Lo(), hi = Hi(), mid = (lo + hi) * 0.5f;
    struct Case {
        const char* label;
        Vec2 at;
        Vec2 dir;
        Vec2 afterOne, afterTwo;  // the flight after one step and after a second one
    };
    const float out = 0.5f;  // beyond the edge by more than two steps of flight
    const Case cases[] = {
        {"out on the left: back to the right, once", {lo.x - out, mid.y}, {-1, 0}, {1, 0}, {1, 0}},
        {"out on the right", {hi.x + out, mid.y}, {1, 0}, {-1, 0}, {-1, 0}},
        {"out at the top", {mid.x, hi.y + out}, {0, 1}, {0, -1}, {0, -1}},
        {"out at the bottom", {mid.x, lo.y - out}, {0, -1}, {0, 1}, {0, 1}},
        {"through a corner: both axes in one step",
         {lo.x - out, lo.y - out},
         {-0.6f, -0.8f},
         {0.6f, 0.8f},
         {0.6f, 0.8f}},
        {"inside: straight on", mid, {-0.6f, 0.8f}, {-0.6f, 0.8f}, {-0.6f, 0.8f}},
    };
    for (const Case& c : cases) {
        // Back inside first, which clears every latch.
        blade.transform().SetPosition({mid.x, mid.y, 0});
        Steps(1);
        blade.transform().SetPosition({c.at.x, c.at.y, 0});
        blade.v2Dir = c.dir;
        Steps(1);
        ExpectDir(blade.v2Dir, c.afterOne, c.label);
        Steps(1);
        ExpectDir(blade.v2Dir, c.afterTwo, c.label);
    }
    // Met head on, whatever it met turns it back along the normal; met at a slant, it glances.
    blade.v2Dir = {1, 0};
    blade.UpdateReflectDir({-1, 0});
    ExpectDir(blade.v2Dir, {-1, 0}, "head on");
    blade.UpdateReflectDir({0.6f, 0.8f});
    ExpectDir(blade.v2Dir, {-0.28f, 0.96f}, "at a slant");
}

TEST_F(Armor, ABladeFliesAtTheRowsSpeedTimesTheBooksBonusWhateverItsStart) {
    struct Case {
        const char* label;
        const char* num;
        Vec2 monster;  // zero: none
        float speed;
    };
    const Case cases[] = {
        {"the row's speed along the walk", "1|0", {}, 6},
        {"half as fast again with 0.5", "1|0.5", {}, 9},
        {"toward a monster nearer than 1: the same speed", "1|0.5", {0.6f, 0.3f}, 9},
    };
    for (const Case& c : cases) {
        SkillManager::Instance().ResetSkillData();
        Rows(SkillType::ArmorSkill, c.num, 10, 5);
        StartFight();
        if (c.monster != Vec2{}) Spawn(c.monster);
        VolleySkill& armor = Play(SkillType::ArmorSkill);
        ArmorProjectile& blade = Blade(armor);
        const eng::Vec3 w = Hero().Weapon()->transform().position();
        const Vec2 start = blade.transform().position().xy();
        EXPECT_NEAR(start.x, w.x, 1e-4f) << c.label;
        EXPECT_NEAR(start.y, w.y + ArmorProjectile::kRise, 1e-4f) << c.label;
        Steps(1);
        EXPECT_NEAR(Vec2::Distance(blade.transform().position().xy(), start), c.speed * 0.02f, 1e-4f)
            << c.label;
        monsters->ReturnMonsterAll();
    }
}

TEST_F(Armor, BladesStartOneEveryThirdOfASecondEachAtItsOwnTargetOnAnySide) {
    Rows(SkillType::ArmorSkill, "3|0", 10, 5);
    StartFight();
    Monster* behind = Spawn({-2, 0});
    Monster* above = Spawn({0, 3});
    Monster* boss = Spawn({0, -8}, 3);
    Steer({1, 0});  // facing right: the facing does not limit the blades
    Steps(1);
    VolleySkill& armor = Play(SkillType::ArmorSkill);
    input->inputMove = false;  // the character stands again, so the distances stay
    EXPECT_EQ(Flying(armor), 1);
    StepSeconds(0.26f);
    EXPECT_EQ(Flying(armor), 1);
    StepSeconds(0.06f);
    EXPECT_EQ(Flying(armor), 2);
    StepSeconds(0.32f);
    EXPECT_EQ(Flying(armor), 3);
    // The nearest of all first, each ordinary monster once, the boss whenever it is the nearest.
    EXPECT_EQ(armor.enemyList, (std::vector<const Monster*>{behind, above, boss}));
    armor.enemyList.clear();
    EXPECT_EQ(armor.FindEnemy(Blade(armor)), behind) << "a new volley may choose it again";
    EXPECT_EQ(armor.FindEnemy(Blade(armor)), above);
    EXPECT_EQ(armor.FindEnemy(Blade(armor)), boss);
    EXPECT_EQ(armor.FindEnemy(Blade(armor)), boss) << "a boss again and again";
}

TEST_F(Armor, ABladeCutsEveryMonsterOnItsWayForTheRowsFactorTimesThePlayersAttack) {
    struct Case {
        const char* label;
        int attack;
        int damage;
    };
    const Case cases[] = {
        {"1 x 10", 10, 10},
        {"1 x 7", 7, 7},
    };
    for (const Case& c : cases) {
        HeroRow(c.attack, 0, 0.5f);
        SkillManager::Instance().ResetSkillData();
        Rows(SkillType::ArmorSkill, "1|0", 10, 5);
        StartFight();
        Monster* near = Spawn({1.5f, 0});
        Monster* far = Spawn({2.5f, 0});
        VolleySkill& armor = Play(SkillType::ArmorSkill);
        StepSeconds(0.4f);
        EXPECT_EQ(1000 - near->Life(), c.damage) << c.label;
        EXPECT_EQ(1000 - far->Life(), c.damage) << c.label;
        EXPECT_TRUE(Blade(armor).isPlaying) << c.label << ": no hit ends it";
        monsters->ReturnMonsterAll();
    }
}

TEST_F(Armor, EachLevelAddsItsBladesAndSpeed) {
    Rows(SkillType::ArmorSkill, "1|0", 10, 5, "1|0.5");
    StartFight();
    VolleySkill& armor = Play(SkillType::ArmorSkill);
    EXPECT_EQ(armor.baseProjectileList.size(), 1u);
    LevelUp(SkillType::ArmorSkill);
    ASSERT_EQ(armor.baseProjectileList.size(), 2u);
    EXPECT_FLOAT_EQ(Blade(armor, 1).moveSpeed, 9);
}

TEST_F(Armor, TheBladesLastTheirFlightTimeOrThePhaseWhicheverEndsFirst) {
    struct Case {
        const char* label;
        float duration;
        float outAt, goneAt;  // still listed at the first time, back in the pool at the second
    };
    const Case cases[] = {
        {"a long phase: the blade's 3 seconds", 10, 2.9f, 3.1f},
        {"a short phase: the phase's second", 1, 0.9f, 1.1f},
    };
    for (const Case& c : cases) {
        SkillManager::Instance().ResetSkillData();
        Rows(SkillType::ArmorSkill, "1|0", c.duration, 5);
        StartFight();
        Play(SkillType::ArmorSkill);
        StepSeconds(c.outAt);
        EXPECT_EQ(Listed(), 1) << c.label;
        StepSeconds(c.goneAt - c.outAt);
        EXPECT_EQ(Listed(), 0) << c.label;
    }
}
