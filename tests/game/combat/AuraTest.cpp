// The aura on the shipped main scene: whom it hurts and when, for how much, how its size follows
// its level, and what a new level or a new run does with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/Character.h"
#include "game/battle/Monster.h"
#include "game/battle/MonsterManager.h"
#include "game/combat/SkillController.h"
#include "game/combat/SkillManager.h"
#include "game/combat/skills/FusheProjectile.h"
#include "game/combat/skills/FusheSkill.h"
#include "tests/game/combat/CombatScene.h"

namespace {

using eng::Vec2;

// The aura's template circle has a radius of 1.2; a monster's box is 0.6 wide.
constexpr Vec2 kInside{1.4f, 0};
constexpr Vec2 kJustOutside{1.6f, 0};

class Aura : public CombatScene {
  protected:
    // A fight with the aura learned on an empty book at these levels (one "Num" per level, learned in turn).
    void FightWith(const std::vector<std::string>& nums) { CombatScene::FightWith(1000, nums, 0, 0, "1000"); }
    FusheSkill& Fushe() const {
        return dynamic_cast<FusheSkill&>(*Hero().GetSkillController()->GetSkill(SkillType::FusheSkill, true));
    }
    FusheProjectile* Field() const { return dynamic_cast<FusheProjectile*>(Fushe().baseProjectile.Get()); }
    static int Lost(const Monster* monster) { return 1000 - monster->Life(); }
};

}  // namespace

TEST_F(Aura, HurtsAMonsterAsItComesInThenAtTheFirstStepAfterEachHalfSecondWhileItStays) {
    FightWith({"1"});
    Monster* inside = Spawn(kInside);
    Monster* outside = Spawn(kJustOutside);
    Steps(1);
    EXPECT_EQ(Lost(inside), 5) << "hurt as it came in: 0.5 × attack 10";
    // Passes come on the first step past 0.5 s: 26 steps of 0.02 s after the last.
    std::vector<int> hurtAt;
    int last = Lost(inside);
    for (int step = 1; step <= 60; ++step) {
        Steps(1);
        if (Lost(inside) != last) hurtAt.push_back(step);
        last = Lost(inside);
    }
    ASSERT_EQ(hurtAt.size(), 2u);
    EXPECT_NEAR(hurtAt[1] - hurtAt[0], 26, 1);
    EXPECT_EQ(Lost(inside), 15);
    EXPECT_EQ(Lost(outside), 0);

    // Out and back in: hurt again at once, not at the next pass.
    inside->transform().SetPosition({6, 0, 0});
    Steps(2);
    const int before = Lost(inside);
    inside->transform().SetPosition({kInside.x, kInside.y, 0});
    Steps(1);
    EXPECT_EQ(Lost(inside), before + 5);
}

TEST_F(Aura, DamageIsTheRowsFactorPlusTheLearnedBonusTimesTheAttackTruncated) {
    struct Case {
        const char* label;
        std::vector<std::string> levels;
        int attack;
        int hit;
    };
    const Case cases[] = {
        {"level 1", {"1"}, 10, 5},
        {"a bonus of 0.25 learned", {"1", "0|0.25"}, 10, 7},
        {"two bonuses add up", {"1", "0|0.25", "0|0.25"}, 10, 10},
        {"truncated toward zero", {"1"}, 7, 3},
    };
    for (const Case& c : cases) {
        HeroRow(c.attack, 0, 0.5f);
        FightWith(c.levels);
        Monster* monster = Spawn(kInside);
        Steps(1);
        EXPECT_EQ(Lost(monster), c.hit) << c.label;
        monsters->ReturnMonsterAll();
    }
}

TEST_F(Aura, ItsSizeIsTheLearnedFactorAndANewLevelPutsOutAFreshAura) {
    SkillManager::Instance().ResetSkillData();
    Skill(1000, {"1", "0.5"}, 0, 0, "1000");
    StartFight();
    Learn(10001);
    ASSERT_NE(Field(), nullptr);
    const FusheProjectile* first = Field();
    EXPECT_EQ(first->transform().localScale().x, 1);
    Monster* monster = Spawn(kJustOutside);
    Steps(1);
    EXPECT_EQ(Lost(monster), 0);

    Learn(10002);  // half as big again
    EXPECT_EQ(Listed(), 1) << "the old aura went back";
    const eng::Vec3 scale = Field()->transform().localScale();
    EXPECT_EQ(scale.x, 1.5f);
    EXPECT_EQ(scale.y, 1.5f);
    EXPECT_EQ(scale.z, 1.5f);
    Steps(1);
    EXPECT_EQ(Lost(monster), 5) << "within the larger aura";

    // It rides on the character.
    Hero().transform().SetPosition({10, 3, 0});
    Steps(1);
    EXPECT_NEAR(Field()->transform().position().x, 10, 1e-4f);
    EXPECT_NEAR(Field()->transform().position().y, 3, 1e-4f);
}

TEST_F(Aura, AnAuraOfNoSizeTouchesNothing) {
    FightWith({"0"});
    // Near enough for any aura with a size, clear of the character; a point would still lie
    // within a monster standing over it.
    Monster* monster = Spawn({0.9f, 0});
    StepSeconds(1.2f);
    EXPECT_EQ(Lost(monster), 0);
}

TEST_F(Aura, AMonsterThatDiesInsideIsDroppedWithoutBeingHurtAgain) {
    FightWith({"1"});
    Monster* dying = Spawn(kInside);
    Monster* staying = Spawn({-kInside.x, 0});
    Steps(1);
    ASSERT_EQ(Field()->MonsterList.size(), 2u);
    dying->Dead(false);
    StepSeconds(0.6f);
    ASSERT_EQ(Field()->MonsterList.size(), 1u);
    EXPECT_EQ(Field()->MonsterList.front().Get(), staying);
    EXPECT_EQ(Lost(staying), 10);
}

TEST_F(Aura, ARowWithoutAUsableProjectilePlaysWithoutAnAura) {
    for (const char* ids : {"", "0", "99", "1000|1000"}) {
        SkillManager::Instance().ResetSkillData();
        Skill(1000, {"1"}, 0, 0, ids);
        StartFight();
        Learn(10001);
        StepSeconds(0.6f);
        EXPECT_TRUE(Fushe().isStartSkill) << ids;
        EXPECT_EQ(Fushe().baseProjectile.Get(), nullptr) << ids;
        EXPECT_EQ(Listed(), 0) << ids;
    }
}

TEST_F(Aura, ANewRunTakesBackTheLastRunsAura) {
    FightWith({"1"});
    const ProjectileUse old = Fushe().baseProjectile;
    ASSERT_NE(old.Get(), nullptr);
    SkillManager::Instance().ResetSkillData();
    StartFight();
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_EQ(Listed(), 0);
    Monster* monster = Spawn(kInside);
    StepSeconds(1);
    EXPECT_EQ(Lost(monster), 0);
}
