// Projectiles and damage on the shipped main scene: the damage formulas, what a player
// projectile's touch does, the pool's take-back at battle start, and monster projectiles at the
// character's hit box.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/pool/PoolManager.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"
#include "game/battle/BaseItem.h"
#include "game/battle/BaseMonsterProjectile.h"
#include "game/battle/Character.h"
#include "game/battle/CharacterBoxCollider.h"
#include "game/battle/Monster.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/SkillController.h"
#include "game/combat/SkillManager.h"
#include "game/combat/skills/BroadswordProjectile.h"
#include "game/combat/skills/BroadswordSkill.h"
#include "game/foundation/config/ConfigMonster.h"
#include "game/foundation/config/ConfigProjectile.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "tests/game/combat/CombatScene.h"

namespace {

using eng::Vec2;

// A bullet that bursts on its first hit: it stops flying at once and leaves a moment later.
struct BurstShot : BasePlayerProjectile {
    // The base handles the hit first, then clearing isPlaying ends the flight, so a second monster
    // touched in the same physics step must come out unhurt.
    void Damage(DamageType type) override {
        BasePlayerProjectile::Damage(type);
        isPlaying = false;
    }
};

// A monster's shot that is used up when it hits the character.
struct MonsterShot : BaseMonsterProjectile {
    // Deactivating the object here makes activeSelf a witness: a shot still active after touching
    // the character never had Damage called on it.
    void Damage(DamageType type) override {
        BaseMonsterProjectile::Damage(type);
        gameObject().SetActive(false);
    }
};

// A monster's poison area: it lasts, whatever it touches.
struct Puddle : BaseMonsterProjectile {};

class Projectiles : public CombatScene {
  protected:
    // Templates name their components by string, so each shot type has to be registered under the
    // very name that is later passed to Make before the first Instantiate.
    Projectiles() {
        eng::ComponentRegistry::Register<BurstShot>("BurstShot");
        eng::ComponentRegistry::Register<MonsterShot>("MonsterShot");
        eng::ComponentRegistry::Register<Puddle>("Puddle");
    }

    // A projectile of that component on a trigger circle, not pooled.
    template <class Shot>
    Shot& Make(const char* type, int layer, Vec2 at) {
        // The one string serves as the template's name and as the type of its last component, so
        // it must be a registered name and must match Shot, or GetComponent finds nothing to
        // return. The collider is a trigger on a kinematic body: it reports touches without
        // pushing anything.
        const auto prototype = std::make_shared<eng::Template>(
            type, nlohmann::json{{"name", type},
                                 {"layer", layer},
                                 {"components",
                                  {{{"type", "Rigidbody2D"}, {"bodyType", "Kinematic"}},
                                   {{"type", "CircleCollider2D"}, {"isTrigger", true}, {"radius", 0.2}},
                                   {{"type", type}}}}});
        eng::GameObject* object = eng::Instantiate(*prototype);
        object->transform().SetPosition({at.x, at.y, 0});
        return *object->GetComponent<Shot>();
    }
    // A skill of that type acting for owner, kept for the test.
    BaseSkill& SkillOf(SkillType type, BaseGameObject* owner) {
        // Each skill has its own heap allocation, so a reference handed out earlier stays valid
        // when the vector grows. The fixture owns them for the whole test because shots are given
        // their address in Init.
        skills.push_back(std::make_unique<BaseSkill>());
        skills.back()->skillType = type;
        skills.back()->baseGameObject = owner;
        return *skills.back();
    }
    // Reads the profile's current life at every call, so tests compare it with a value taken
    // before the hits.
    static int Life() { return PlayerInfo::Instance().CurrentLife(); }

    std::vector<std::unique_ptr<BaseSkill>> skills;
};

}  // namespace

// The factors are multiplied as floats and the product loses its fraction. Precision decides the
// 0.7 of 10 case: 0.7f lies just below 0.7, so in double the product would be 6.9999999 and
// truncate to 6, while in float it rounds to 7. Truncating differs from flooring for the negative
// case: 0.2 - 0.45 = -0.25, times 10 is -2.5, which gives -2 and not -3.
TEST_F(Projectiles, DamageIsTheSinglePrecisionProductTruncatedTowardZero) {
    enum class Kind { Plain, Sword, MonsterShot };
    struct Case {
        const char* label;
        Kind kind;
        float rowAttack;
        int heroAttack;
        float criticalProb;
        // Skill types with their value text, where a bar separates the first value from the
        // second. The learned rate turns an attack of 10 into 15, and 0.3 of that is 4.5, so 4.
        // The sword sums 1 + 0.2 + 0.1 to 1.3, so 13.
        std::vector<std::pair<SkillType, const char*>> book;
        int want;
    };
    const Case cases[] = {
        {"0.3 of an attack of 5", Kind::Plain, 0.3f, 5, 0, {}, 1},
        {"0.1 of 95", Kind::Plain, 0.1f, 95, 0, {}, 9},
        {"0.2 of 50", Kind::Plain, 0.2f, 50, 0, {}, 10},
        {"no critical hit at probability 0", Kind::Plain, 0.7f, 10, 0, {}, 7},
        {"a critical hit: 7 times 1.5", Kind::Plain, 0.7f, 10, 1, {}, 10},
        {"the learned attack rate raises the attack",
         Kind::Plain,
         0.3f,
         10,
         0,
         {{SkillType::AttackRate, "0.5"}},
         4},
        {"the sword adds its second value and its bonus",
         Kind::Sword,
         1,
         10,
         0,
         {{SkillType::BroadswordSkill, "1|0.2"}, {SkillType::BroadSwordAddAttack, "0.1"}},
         13},
        {"a negative factor truncates toward zero",
         Kind::Sword,
         0.2f,
         10,
         0,
         {{SkillType::BroadSwordAddAttack, "-0.45"}},
         -2},
        {"a monster's shot: 1.5 of its attack 7", Kind::MonsterShot, 1.5f, 10, 0, {}, 10},
    };
    StartLevel(1);
    // One monster serves all cases: it takes the player's hits and is also the owner whose attack
    // the monster's shot multiplies.
    Monster* target = Spawn({30, 30});  // out of everything's reach
    for (const Case& c : cases) {
        HeroRow(c.heroAttack, c.criticalProb, 0.5f);
        SkillManager& book = SkillManager::Instance();
        // Emptied for each case, otherwise a rate learned by an earlier case would still raise the
        // later results.
        book.ResetSkillData();
        for (const auto& [type, num] : c.book)
            book.AddSkillData(1, type, 1, num, true);
        ConfigProjectile row;
        row.Attack = c.rowAttack;
        int dealt = 0;
        // A monster's shot is asked for its number directly, with no character to hit. Its base is
        // the owner's attack: 1.5 times 7 is 10.5, so 10, and the hero's attack of 10 plays no
        // part.
        if (c.kind == Kind::MonsterShot) {
            auto& shot = Make<MonsterShot>("MonsterShot", 12, {40, 40});
            shot.Init(&row, &SkillOf(SkillType::MonsterGunSkill, target));
            dealt = shot.HurtNum();
        } else {
            // These objects carry no collider and no step is run: ApplyDamage is called by hand,
            // so exactly one hit lands.
            eng::GameObject* object = eng::GameObject::Create("Shot");
            BasePlayerProjectile* shot = c.kind == Kind::Sword ? object->AddComponent<BroadswordProjectile>()
                                                               : object->AddComponent<BasePlayerProjectile>();
            shot->Init(&row, nullptr);
            // Taken anew for each hit because the target keeps its wounds from case to case. With
            // a negative result the life rises, and the difference comes out as -2.
            const int before = target->Life();
            shot->ApplyDamage(*target);
            dealt = before - target->Life();
        }
        EXPECT_EQ(dealt, c.want) << c.label;
    }
}

TEST_F(Projectiles, ATouchHurtsAMonsterOpensACrateAndLetsOtherPickupsBe) {
    StartFight();
    // The hero's own weapon would otherwise fire during the steps and could hurt the monster as
    // well.
    Hero().GetSkillController()->StopAllSkill();
    const ConfigProjectile& row = *ConfigProjectile::GetByKey(3500);
    ProjectileManager& manager = *ProjectileManager::Instance();
    // Two conditions are kept apart: whether Init was called, and whether it was given a row.
    // Hurting a monster needs both, opening a crate needs just the first.
    struct Case {
        const char* label;
        bool started;
        bool withRow;
    };
    for (const Case c : {Case{"a flying wave", true, true}, Case{"a wave without a row", true, false},
                         Case{"a wave not yet fired", false, true}}) {
        Monster* monster = Spawn({3, 3});
        // The crate and the gem lie 0.1 to either side of the monster, so one wave reaches all
        // three in the same step.
        BaseItem* crate = Drop({3, 3.1f}, ItemType::BoxItem1);
        BaseItem* gem = Drop({3, 2.9f}, ItemType::SkillEnergyItem);
        BaseProjectile* wave = manager.Spawn(row);
        // Without Init the wave is out of the pool and in place but not flying, and its touch must
        // do nothing.
        if (c.started) wave->Init(c.withRow ? &row : nullptr, nullptr);
        // Moved onto the targets before the step, so the touches are found within that one step.
        wave->transform().SetPosition({3, 3, 0});
        Steps(1);
        const bool hurts = c.started && c.withRow;
        // A monster starts with 1000 life and this row takes 10 from it.
        EXPECT_EQ(monster->Life(), hurts ? 990 : 1000) << c.label;
        EXPECT_EQ(wave->isDamage, hurts) << c.label;
        EXPECT_EQ(crate->isPickup, c.started) << c.label;
        EXPECT_FALSE(gem->isPickup) << c.label;
        // Both must go before the next case, which puts a fresh monster and a fresh wave on the
        // same spot.
        wave->Destroy();
        monster->Dead(false);
    }
}

TEST_F(Projectiles, AProjectileThatEndsOnItsFirstHitHurtsNothingElseInTheSameStep) {
    StartFight();
    Hero().GetSkillController()->StopAllSkill();
    // Both monsters stand on the same point, so both touches belong to one step.
    Monster* first = Spawn({3, 3});
    Monster* second = Spawn({3, 3});
    ConfigProjectile row;
    row.Attack = 1;
    BurstShot& shot = Make<BurstShot>("BurstShot", 11, {3, 3});
    shot.Init(&row, nullptr);
    Steps(1);
    // Which monster is touched first is left open, so the sum is checked: 1000 + 1000 less a
    // single hit of 10 is 1990, while two hits would give 1980.
    EXPECT_EQ(first->Life() + second->Life(), 1990) << "one of them hurt, once";
}

TEST_F(Projectiles, ReturnAllTakesEveryProjectileBackAndEndsTheUsesStillHeld) {
    ProjectileManager& manager = *ProjectileManager::Instance();
    // Taking back must also work when nothing is out.
    manager.ReturnAll();
    EXPECT_TRUE(manager.ProjectilesList().empty());

    // The first value, 3, is the size of the volley expected below, and it has to be set before
    // the fight starts the sword.
    Sword("3|0", 5, 1);
    StartFight();
    // A copy, since Init empties the manager's own list. The handles are weak, and they still
    // resolve afterwards because the projectiles go back to the pool instead of being destroyed.
    const std::vector<eng::Weak<BaseProjectile>> out = manager.ProjectilesList();
    ASSERT_EQ(out.size(), 3u) << "the sword's volley";
    manager.Init();
    EXPECT_TRUE(manager.ProjectilesList().empty());
    eng::Pool& pool = eng::PoolManager::Pools(ProjectileManager::poolName);
    for (const auto& weak : out) {
        EXPECT_FALSE(pool.IsSpawned(&weak->gameObject()));
        // Leaving the pool's spawned set is not enough: the use itself must be marked as ended,
        // since the sword still knows these objects.
        EXPECT_TRUE(weak->isDestroy);
        EXPECT_FALSE(weak->isPlaying);
    }

    // The next use of one of them belongs to someone else; the sword, stopped, lets it be.
    BaseProjectile* reused = manager.Spawn(*ConfigProjectile::GetByKey(3500));
    // The check on the sword means something only if this is an object it once fired, hence an
    // assertion that ends the test.
    ASSERT_TRUE(std::find(out.begin(), out.end(), reused) != out.end()) << "the pool hands an old one out";
    reused->Init(ConfigProjectile::GetByKey(3500), nullptr);
    // The sword ends its own volley here. Its claim on the reused object lapsed when that was
    // taken back, so the new use must stay spawned and playing.
    Hero().GetSkillController()->StopAllSkill();
    Steps(1);
    EXPECT_TRUE(pool.IsSpawned(&reused->gameObject()));
    EXPECT_TRUE(reused->isPlaying);
    EXPECT_EQ(manager.ProjectilesList().size(), 1u);
}

TEST_F(Projectiles, MonsterShotsHurtTheCharacterOnceOrEverySecondButNotThroughInvincibility) {
    StartFight();
    Hero().GetSkillController()->StopAllSkill();
    Monster* shooter = Spawn({30, 30});
    ConfigProjectile row;
    row.Attack = 1.5f;  // 10 of the shooter's 7
    const int full = Life();

    // Placed on the character, so the first step already brings the touch.
    auto& shot = Make<MonsterShot>("MonsterShot", 12, {0, 0});
    shot.Init(&row, &SkillOf(SkillType::MonsterGunSkill, shooter));
    Steps(1);
    EXPECT_EQ(Life(), full - 10);
    EXPECT_TRUE(shot.isDamage);
    EXPECT_FALSE(shot.gameObject().activeSelf()) << "used up";

    // The contact timer starts from zero for the puddle, whatever the earlier shot left on it, so
    // the hits below can be counted in whole seconds.
    Hero().BoxCollider()->tempHurtTime = 0;
    auto& puddle = Make<Puddle>("Puddle", 12, {0, 0});
    puddle.Init(&row, &SkillOf(SkillType::MonsterDuyeSkill, shooter));
    Steps(1);
    EXPECT_EQ(Life(), full - 10) << "a lasting area hurts on the contact timer";
    // The touch puts the puddle on the hit box's list at once, though it has not hurt yet.
    EXPECT_EQ(Hero().BoxCollider()->MonsterProjectileList().size(), 1u);
    // Hits fall after one and after two seconds, 10 each, which takes the life from full - 10 to
    // full - 30. The extra tenth keeps the second hit clear of rounding in the summed steps, and a
    // third is far off.
    StepSeconds(2.1f);
    EXPECT_EQ(Life(), full - 30);
    // An area that is switched off while touching must leave the list too, or it would go on
    // hurting.
    puddle.gameObject().SetActive(false);
    Steps(1);
    EXPECT_TRUE(Hero().BoxCollider()->MonsterProjectileList().empty());

    Hero().SetUnmatched(true);
    auto& blocked = Make<MonsterShot>("MonsterShot", 12, {0, 0});
    blocked.Init(&row, &SkillOf(SkillType::MonsterGunSkill, shooter));
    Steps(1);
    EXPECT_EQ(Life(), full - 30);
    // MonsterShot deactivates itself in Damage, so being active shows that the hit was refused as
    // a whole and not merely reduced to nothing.
    EXPECT_TRUE(blocked.gameObject().activeSelf()) << "not used up";
}
