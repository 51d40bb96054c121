// The monster, the character and its hit box, and the player manager's pickup motion, on the
// shipped main scene and templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/pool/PoolManager.h"
#include "game/battle/BaseItem.h"
#include "game/battle/Character.h"
#include "game/battle/CharacterBoxCollider.h"
#include "game/battle/GameManager.h"
#include "game/battle/ItemManager.h"
#include "game/battle/Monster.h"
#include "game/battle/MonsterManager.h"
#include "game/battle/PlayerManager.h"
#include "game/combat/SkillManager.h"
#include "game/foundation/config/ConfigCharacter.h"
#include "game/foundation/config/ConfigGameLevel.h"
#include "game/foundation/config/ConfigGameLevelMonster.h"
#include "game/foundation/config/ConfigItem.h"
#include "game/foundation/config/ConfigMonster.h"
#include "game/foundation/input/InputManager.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/foundation/ui/UIManager.h"
#include "tests/game/battle/BattleScene.h"
#include "tests/game/foundation/ui/SettleScreens.h"

namespace {

using eng::Vec2;

// A walker of 20 life and attack 5 at one unit a second, a boss, and a level without waves.
constexpr const char* kMonsters = R"([
  {"Id": 1, "ResId": 1, "Attack": 5, "Life": 20, "moveXSpeed": 1, "moveYSpeed": 1, "MonsterType": 1, "DeadSkillIds": "0"},
  {"Id": 3, "ResId": 8, "Attack": 20, "Life": 100, "moveXSpeed": 1, "moveYSpeed": 1, "MonsterType": 3, "DeadSkillIds": "0"}
])";
constexpr const char* kWaves = R"([
  {"Id": 1, "MonsterId": 1, "IsFollowPlayer": 1},
  {"Id": 2, "MonsterId": 1, "IsFollowPlayer": 0}
])";
constexpr const char* kLevels = R"([{"Id": 1, "MapId": 1, "GameLevelMonster": "", "GameLevelBoss": ""}])";
// A character of 100 life with a magnet of 1.5 units, whatever the shipped one has.
constexpr const char* kCharacter = R"([{"Id": 1, "Attack": 10, "Life": 100, "MoveSpeed": 3, "Magnet": 1.5,
                                        "CriticalHitProb": 0.05, "CriticalHitRate": 1.5}])";

class Actors : public BattleScene {
  protected:
    Actors() {
        WithoutSwordWaves();
        Replace<ConfigMonster>(kMonsters);
        Replace<ConfigGameLevelMonster>(kWaves);
        Replace<ConfigGameLevel>(kLevels);
        Replace<ConfigCharacter>(kCharacter);
        StartLevel(1);
    }

    int Life() const { return PlayerInfo::Instance().CurrentLife(); }
    static bool Listed(const std::vector<eng::Weak<BaseItem>>& list, const BaseItem* item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    }
};

}  // namespace

TEST_F(Actors, AMonsterChasesTheCharacterFacingItAndSlowsDownCloseBy) {
    struct Case {
        Vec2 at;
        float dirLength;
        DirectionType2D facing;
    };
    // Within 0.1 to 8 units it aims at the point opposite, beyond the character.
    const Case cases[] = {{{5, 0}, 1, DirectionType2D::Left},
                          {{-0.3f, 0}, 0.6f, DirectionType2D::Right},
                          {{0.05f, 0}, 0.05f, DirectionType2D::Left}};
    // The expected length is the way to the aimed point, cut to 1. From 5 the point opposite is
    // -5, 10 away, which gives 1; from -0.3 it is 0.3, which gives 0.6. At 0.05, under the 0.1
    // limit, the monster aims at the character itself, which gives 0.05.
    for (const Case& c : cases) {
        Monster* monster = Spawn(c.at);
        monster->Tick(0.02f, {0, 0});
        EXPECT_NEAR(monster->MoveDir().Length(), c.dirLength, 1e-4f) << c.at.x;
        EXPECT_EQ(monster->GetDirectionType(), c.facing) << c.at.x;
        EXPECT_EQ(monster->GetStateType(), StateType::Walk);
        const Vec2 p = monster->transform().position().xy();
        EXPECT_NEAR(p.x, c.at.x + monster->MoveDir().x * 0.02f, 1e-5f) << c.at.x;
        monsters->ReturnMonster(monster);
    }
    // One that does not follow keeps its first aim, and far away it goes back without dying.
    Monster* straight = Spawn({3, 0}, 1, 2);
    const int killed = PlayerInfo::Instance().CurrentKilled();
    straight->Tick(0.02f, {0, 0});
    const Vec2 aim = straight->MoveDir();
    // With the target moved to (0, 10), about 10.4 units off, the aim stays; at 30 units the
    // monster is returned. The unchanged kill count shows that this is not taken as a death.
    straight->Tick(0.02f, {0, 10});
    EXPECT_EQ(straight->MoveDir(), aim);
    straight->Tick(0.02f, {0, 30});
    EXPECT_FALSE(straight->gameObject().activeSelf());
    EXPECT_TRUE(monsters->MonsterList.empty());
    EXPECT_EQ(PlayerInfo::Instance().CurrentKilled(), killed);
}

TEST_F(Actors, DamageFlashesStunsAndKillsOnce) {
    Monster* monster = Spawn({3, 0});
    auto* skeleton = monster->gameObject().GetComponentInChildren<eng::SkeletonAnimation>();
    const int killed = PlayerInfo::Instance().CurrentKilled();
    // Life goes from 20 to 15, and the last argument is the stun in seconds: the monster still
    // stands after 10 steps (0.2 s) and walks again after 0.7 s.
    monster->ApplyDamage(5, false, 0.5f);
    EXPECT_EQ(monster->Life(), 15);
    EXPECT_EQ(skeleton->AnimationName(), "hurt_l");
    EXPECT_TRUE(monster->IsHitTime());
    EXPECT_EQ(LastLabel(TipType::Narmal), "5");

    const Vec2 before = monster->transform().position().xy();
    Steps(10);
    EXPECT_EQ(monster->transform().position().xy(), before) << "stunned";
    app.StepSeconds(0.5f);
    EXPECT_FALSE(monster->IsHitTime());
    EXPECT_EQ(monster->GetStateType(), StateType::Walk) << "back to walking after the hurt animation";
    EXPECT_NE(monster->transform().position().xy(), before);

    // 15 - 5 - 10 is exactly 0, which has to count as dead. The third hit lands on a dying monster
    // and must not count a second kill.
    monster->ApplyDamage(5, false, 1);   // stunned again
    monster->ApplyDamage(10, false, 0);  // exactly its life
    monster->ApplyDamage(10, false, 0);  // already dying
    EXPECT_TRUE(monster->HasDead());
    EXPECT_EQ(PlayerInfo::Instance().CurrentKilled(), killed + 1);
    EXPECT_EQ(skeleton->AnimationName(), "die_l");
    // The collider goes off at death, but the monster stays listed until its die animation ends,
    // between 0.45 and 0.55 s later.
    EXPECT_FALSE(monster->gameObject().GetComponent<eng::BoxCollider2D>()->enabled());
    app.StepSeconds(0.45f);
    EXPECT_EQ(monsters->MonsterList.size(), 1u) << "still playing its die animation";
    app.StepSeconds(0.1f);
    EXPECT_TRUE(monsters->MonsterList.empty());
    EXPECT_FALSE(eng::PoolManager::Pools("Monster").IsSpawned(&monster->gameObject()));
}

// A killed monster goes back to the pool when its die animation ends. Here it is sent back
// earlier, so that later return has to be dropped, or it would take the same object away in its
// second life. One second outlasts the animation, and the new monster, walking from 3 to about 2,
// touches nothing.
TEST_F(Actors, ADyingMonstersReturnNeverReachesTheCopysNextLife) {
    Monster* monster = Spawn({3, 0});
    monster->ApplyDamage(100, false, 0);
    monsters->ReturnMonsterAll();  // a new run starts before its die animation ends
    Monster* again = Spawn({3, 0});
    ASSERT_EQ(again, monster) << "the pool hands the same copy out";
    app.StepSeconds(1);
    EXPECT_TRUE(eng::PoolManager::Pools("Monster").IsSpawned(&again->gameObject()));
    EXPECT_FALSE(again->HasDead());
}

TEST_F(Actors, TouchingMonstersHurtAtOnceAndEverySecondUntilTheyDie) {
    const int full = Life();
    const int hurt = PlayerInfo::Instance().PlayerHurt(5);
    Monster* monster = Spawn({0.2f, 0});
    monster->Tick(0, {0, 0});       // stands still; the contact starts at the next physics step
    monsters->MonsterList.clear();  // nothing moves it
    Steps(1);
    EXPECT_EQ(Life(), full - hurt);
    EXPECT_EQ(monster->Life(), 15) << "hurt by its own attack";
    EXPECT_TRUE(Hero().IsHurt());
    // 1 + 49 steps make 1 s, which is not yet more than a second; the next two reach 1.04 s and
    // bring the second hurt.
    Steps(49);  // the shared timer counted the first step too
    EXPECT_EQ(Life(), full - hurt) << "the repeat waits for more than a second";
    Steps(2);
    EXPECT_EQ(Life(), full - 2 * hurt);
    // Two more repeats kill it on the second; after that it no longer hurts.
    app.StepSeconds(2.1f);
    // The monster loses its own attack of 5 at each hurt: 20, 15, 10, 5, 0. The fourth one kills
    // it, so the character has been hurt four times, and the empty contact list at the end shows
    // that the dead monster was dropped from it.
    EXPECT_TRUE(monster->HasDead());
    const int afterDeath = Life();
    EXPECT_EQ(afterDeath, full - 4 * hurt);
    app.StepSeconds(1.1f);
    EXPECT_EQ(Life(), afterDeath);
    EXPECT_TRUE(Hero().BoxCollider()->MonsterList().empty());
}

TEST_F(Actors, TheJoystickMovesBeyondItsDeadZoneAndTurnsTheCharacter) {
    struct Case {
        Vec2 stick;
        float distance;  // in one second at 3 units a second
        DirectionType2D facing;
    };
    // Straight up or down turns left on the walk (x is not positive), then right with the weapon.
    const Case cases[] = {{{0.4f, 0}, 0, DirectionType2D::Right},
                          {{0.8f, 0}, 2.4f, DirectionType2D::Right},
                          {{-1.5f, 0}, 3, DirectionType2D::Left},
                          {{0, 1}, 3, DirectionType2D::Right},
                          {{0, -1}, 3, DirectionType2D::Right}};
    // The stick's length scales the speed up to 1: 0.8 gives 0.8 x 3 = 2.4 units in 50 steps, 1.5
    // is cut to 1 and gives 3, and 0.4 is within the dead zone.
    for (const Case& c : cases) {
        Hero().transform().SetPosition({0, 0, 0});
        Steer(c.stick);
        Steps(50);
        EXPECT_NEAR(Hero().transform().position().xy().Length(), c.distance, 1e-3f)
            << c.stick.x << "," << c.stick.y;
        if (c.distance > 0) {
            EXPECT_EQ(Hero().GetDirectionType2D(), c.facing) << c.stick.x << "," << c.stick.y;
        }
    }
    input->inputMove = false;
    Steps(1);
    EXPECT_EQ(Hero().GetStateType(), StateType::Idle);
}

TEST_F(Actors, RegenerationHealsEveryPeriodAndMovingRegenerationNeedsUnbrokenSteering) {
    PlayerInfo& profile = PlayerInfo::Instance();
    SkillManager& book = SkillManager::Instance();
    // 0.1 is a share of the full life of 100, not of the current 50, which would give 5. The
    // period lies between 4.9 and 5.1 s.
    book.AddSkillData(20051, SkillType::RecoveryLifeRate, 1, "0.1", false);
    profile.SetCurrentLife(50);
    app.StepSeconds(4.9f);
    EXPECT_EQ(profile.CurrentLife(), 50);
    app.StepSeconds(0.2f);
    EXPECT_EQ(profile.CurrentLife(), 60);
    EXPECT_EQ(LastLabel(TipType::Life), "10");

    book.RemoveSkillData(SkillType::RecoveryLifeRate);
    book.AddSkillData(40111, SkillType::EquipMoveRecoveryLifeRate, 1, "0.05", true);
    Hero().UpdateCharacterAttr();
    Steer({1, 0});
    // Two seconds of steering, then one step without. If the time before the pause still counted,
    // the heal would come about 1 s into the next stretch. It is 0.05 of the full 100, so 5.
    app.StepSeconds(2);
    input->inputMove = false;
    Steps(1);
    Steer({1, 0});
    const int before = profile.CurrentLife();
    app.StepSeconds(2.9f);
    EXPECT_EQ(profile.CurrentLife(), before) << "the pause restarted the timer";
    app.StepSeconds(0.2f);
    EXPECT_EQ(profile.CurrentLife(), before + 5);
}

TEST_F(Actors, AKillingTouchLeavesTheCharacterDeadForTheReviveDecisionWalkingOrStanding) {
    // The two passes differ just in inputMove: neither the walk nor the idle state may overwrite
    // the death that the touch causes in the same step. With a life of 1 the first touch kills.
    for (const bool walking : {true, false}) {
        SCOPED_TRACE(walking ? "walking" : "standing");
        StartLevel(1);
        PlayerInfo::Instance().SetCurrentLife(1);
        input->inputMove = walking;
        input->UpdateInputDirection({1, 0});
        Monster* monster = Spawn({0.2f, 0});
        monster->Tick(0, {0, 0});
        monsters->MonsterList.clear();
        Steps(1);
        EXPECT_EQ(Hero().GetStateType(), StateType::Dead);
        app.StepSeconds(1.1f);
        ASSERT_FALSE(UIManager::Instance()->DialogQueue().empty()) << "the revive decision came";
        EXPECT_EQ(UIManager::Instance()->DialogQueue().front().UIId, UIID::ReviveDialog);
        UIManager::Instance()->CloseUI(UIID::ReviveDialog);
    }
}

TEST_F(Actors, DeathWaitsASecondForTheReviveDecisionAndReviveRestoresLife) {
    PlayerInfo& profile = PlayerInfo::Instance();
    // Takes exactly the life that is left. The game state is Revive at once; the dialog follows
    // between 0.9 and 1.1 s later.
    Hero().UpdatePlayerLife(Life());
    EXPECT_EQ(Life(), 0);
    EXPECT_EQ(Hero().GetStateType(), StateType::Dead);
    EXPECT_EQ(GameManager::GetGameState(), GameState::Revive);
    Hero().UpdatePlayerLife(10);  // nothing more happens at 0
    app.StepSeconds(0.9f);
    EXPECT_TRUE(UIManager::Instance()->DialogQueue().empty());
    app.StepSeconds(0.2f);
    ASSERT_FALSE(UIManager::Instance()->DialogQueue().empty());
    EXPECT_EQ(UIManager::Instance()->DialogQueue().front().UIId, UIID::ReviveDialog);
    UIManager::Instance()->CloseUI(UIID::ReviveDialog);  // answered, as its buttons close it first
    SettleScreens(app, UIManager::Instance()->gameObject());

    Monster* near = Spawn({2, 0});
    Monster* far = Spawn({8, 0});
    // 30% of the full life comes back and the game goes on. Of the two monsters just the one at 2
    // units, inside the radius of 5, is killed.
    battle->ReviveGame(0.3f);
    EXPECT_EQ(Life(), profile.PlayerLife() * 3 / 10);
    EXPECT_EQ(GameManager::GetGameState(), GameState::Play);
    EXPECT_EQ(Hero().GetStateType(), StateType::Idle);
    EXPECT_TRUE(near->HasDead()) << "ordinary monsters within 5 units die";
    EXPECT_FALSE(far->HasDead());
    battle->ReviveGame(1.5f);
    EXPECT_EQ(Life(), profile.PlayerLife());

    // A run that ends in the second after a death gets no decision from it.
    profile.SetReviveTimes(1);
    // Another death, with a new run started before its second is up. A decision left over from the
    // old run would take the fresh one out of Play.
    Hero().UpdatePlayerLife(Life());
    StartLevel(1);
    app.StepSeconds(1.5f);
    EXPECT_EQ(GameManager::GetGameState(), GameState::Play);
}

TEST_F(Actors, GemsInTheMagnetRadiusFlyInAndCapturedPickupsSpringAwayThenAreTaken) {
    PlayerManager& player = PlayerManager::Instance();
    ItemManager* items = ItemManager::Instance();
    player.detectingRadius = 0.5f;
    BaseItem* gem = Drop({0.4f, 0});
    BaseItem* coin = Drop({0.4f, 0.01f}, ItemType::CoinItem);
    BaseItem* crate = Drop({0, -0.2f}, ItemType::BoxItem1);
    BaseItem* lost = Drop({21, 0}, ItemType::EquipItem);
    player.Tick(0.02f);
    EXPECT_NEAR(gem->transform().position().x, 0.32f, 1e-5f) << "4 units a second toward the character";
    EXPECT_NEAR(coin->transform().position().x, 0.4f, 1e-5f) << "coins wait for the last boss";
    EXPECT_FALSE(Listed(items->DropItemList, lost));
    EXPECT_FALSE(eng::PoolManager::Pools(ItemManager::poolName).IsSpawned(&lost->gameObject()));
    EXPECT_FALSE(Listed(player.PickupItemList(), crate)) << "crates wait for the hit box";

    // Close enough to be captured: the gem changes from DropItemList to PickupItemList and first
    // moves outward, by 2.5 x 0.02 = 0.05.
    gem->transform().SetPosition({0.2f, 0, 0});
    player.Tick(0.02f);
    ASSERT_TRUE(Listed(player.PickupItemList(), gem));
    EXPECT_FALSE(Listed(items->DropItemList, gem));
    EXPECT_NEAR(gem->transform().position().x, 0.25f, 1e-5f) << "springs away at 2.5 units a second";
    float farthest = 0;
    // Follows the flight out and back. The limit of 100 ticks, 2 s, ends the loop if the gem is
    // never taken, and the checks after it then fail.
    for (int i = 0; i < 100 && Listed(player.PickupItemList(), gem); ++i) {
        player.Tick(0.02f);
        farthest = std::max(farthest, gem->transform().position().x);
    }
    EXPECT_GE(farthest, 0.6f);
    EXPECT_FALSE(Listed(player.PickupItemList(), gem));
    EXPECT_TRUE(gem->isPickup);
    EXPECT_FALSE(gem->gameObject().activeSelf());
}

TEST_F(Actors, APickupTakenByTheHitBoxInFlightLeavesBothLists) {
    PlayerManager& player = PlayerManager::Instance();
    BaseItem* gem = Drop({0.2f, 0});
    // The tick captures the gem, and the full step after it lets the hit box reach it before the
    // flight is over. It must then leave the flying list, or the manager would go on moving a copy
    // that has already been taken.
    player.Tick(0.02f);
    ASSERT_TRUE(Listed(player.PickupItemList(), gem));
    Steps(1);  // the hit box touches it
    EXPECT_TRUE(gem->isPickup);
    EXPECT_FALSE(Listed(player.PickupItemList(), gem));
    EXPECT_FALSE(Listed(ItemManager::Instance()->DropItemList, gem));
    // Its next use lies still on the ground.
    BaseItem* again = Drop({3, 0});
    // The pool hands out the same copy, so a flight left over from its first use would show as
    // movement. At 3 units it lies outside the magnet of 1.5.
    ASSERT_EQ(again, gem);
    Steps(10);
    EXPECT_NEAR(again->transform().position().x, 3, 1e-5f);
}

TEST_F(Actors, AfterTheLastBossCoinsAndEquipmentWithinEightUnitsFlyIn) {
    PlayerManager& player = PlayerManager::Instance();
    // With this flag coins and equipment are pulled in from beyond the magnet of 1.5. Both move 4
    // x 0.02 = 0.08 units, from 2 to 1.92 and from 7.9 to 7.82, while the coin at 9 is out of
    // reach.
    player.autoMagnetEquip = true;
    BaseItem* coin = Drop({2, 0}, ItemType::CoinItem);
    BaseItem* piece = Drop({0, 7.9f}, ItemType::EquipItem);
    BaseItem* far = Drop({9, 0}, ItemType::CoinItem);
    player.Tick(0.02f);
    EXPECT_NEAR(coin->transform().position().x, 1.92f, 1e-5f);
    EXPECT_NEAR(piece->transform().position().y, 7.82f, 1e-5f);
    EXPECT_NEAR(far->transform().position().x, 9, 1e-5f);
}
