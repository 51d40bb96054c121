/*
 * Checks what a running battle reads from and writes to the profile: combat numbers, current life,
 * coins and kills, and the settlement that ends the run. Combat numbers combine the character's
 * row, two bonus maps and the rates of the installed skill book, and the tests work out the
 * expected sums by hand. Setters are watched through the events they raise. The last test covers
 * the static merging of item lists, which needs no fixture.
 */
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "engine/system/Random.h"
#include "game/foundation/config/ConfigItem.h"
#include "game/foundation/profile/SkillNumbers.h"
#include "game/foundation/profile/SkillType.h"
#include "tests/game/foundation/profile/ProfileTestSupport.h"

namespace {

using Ints = std::vector<int>;

// A skill book with fixed numbers, installed in the profile while it lives.
class FixedSkillNumbers final : public SkillNumbers {
  public:
    explicit FixedSkillNumbers(std::map<SkillType, float> numbers) : numbers_(std::move(numbers)) {
        // The profile receives a bare pointer to this object, so the destructor has to take it out
        // again.
        PlayerInfo::Instance().SetSkillNumbers(this);
    }
    ~FixedSkillNumbers() { PlayerInfo::Instance().SetSkillNumbers(nullptr); }

    float GetSkillDataNum(SkillType type) const override {
        const auto it = numbers_.find(type);
        // A type missing from the map counts as 0, which leaves a factor of the form 1 + rate
        // unchanged.
        return it == numbers_.end() ? 0.0f : it->second;
    }

  private:
    std::map<SkillType, float> numbers_;
};

// Character 1 of the fixture: attack 100, life 300, move speed 2.5, magnet 1.5, critical
// probability 0.25 and rate 0.5. The run's skill book is empty here, so every skill factor is 1.
TEST_F(ProfileTest, CombatValuesAddTheRowAndTheBonusMaps) {
    // All five types get both bonuses, even those that ignore them, so a value that adds one by
    // mistake shows up. Attack is 100 + 20 + 30 = 150, move speed 2.5 + 30 = 32.5.
    for (PlayerAttrType type : {PlayerAttrType::Attack, PlayerAttrType::Life, PlayerAttrType::Defense,
                                PlayerAttrType::MoveSpeed, PlayerAttrType::Magnet}) {
        profile.AddPlayerUpgradeAttrData(type, 20);
        profile.AddEquipAtrrData(type, 30);
    }
    EXPECT_EQ(profile.PlayerAttack(), 150);
    EXPECT_EQ(profile.PlayerLife(), 350);
    EXPECT_FLOAT_EQ(profile.PlayerDefense(), 50);
    EXPECT_FLOAT_EQ(profile.PlayerMoveSpeed(), 32.5f) << "attribute nodes do not raise the speed";
    EXPECT_FLOAT_EQ(profile.PlayerMagnet(), 1.5f) << "no bonus map raises the magnet";
    EXPECT_FLOAT_EQ(profile.PlayerCriticalHitRate(), 0.5f);
    EXPECT_EQ(profile.PlayerReduceDamage(), 0.0f);
    EXPECT_EQ(profile.PlayerHurt(60), 10);
    // Reads the character's own number without the bonuses, hence 0 although PlayerDefense gives
    // 50.
    EXPECT_EQ(profile.GetPlayerAttrData(PlayerAttrType::Defense), 0.0f);
    EXPECT_EQ(profile.GetPlayerAttrData(PlayerAttrType::MeatHeal), 0.0f);

    // Id 99 has no row: attack and life drop to 0, but the move speed keeps the 30 from equipment.
    profile.SetCurrentCharacterId(99);
    EXPECT_EQ(profile.PlayerAttack(), 0) << "no character row, no attack whatever the bonuses";
    EXPECT_EQ(profile.PlayerLife(), 0);
    EXPECT_FLOAT_EQ(profile.PlayerMoveSpeed(), 30);
    EXPECT_EQ(profile.CurrentLifeRate(), 0.0f) << "a life of 0 gives no share rather than NaN";
}

// Each value reads its own numbers of the installed book; the others are set too, to catch a
// value that reads a wrong one.
TEST_F(ProfileTest, CombatValuesScaleByTheInstalledSkillBook) {
    profile.AddPlayerUpgradeAttrData(PlayerAttrType::Attack, 20);
    profile.AddEquipAtrrData(PlayerAttrType::Attack, 30);
    // These rates are exact in binary floating point, so rounding cannot blur the results. Attack
    // is 150 x 1.4375 = 215.625, cut to 215. The 8 for EquipMagnetRate would push the magnet far
    // above 3 if it were read.
    const FixedSkillNumbers book({{SkillType::AttackRate, 0.125f},
                                  {SkillType::EquipAttackRate, 0.0625f},
                                  {SkillType::EquipKillAttackRate, 0.25f},
                                  {SkillType::LifeRate, 0.5f},
                                  {SkillType::EquipLifeRate, 0.25f},
                                  {SkillType::ReduceDamage, 0.25f},
                                  {SkillType::EquipReduceDamage, 0.25f},
                                  {SkillType::MoveSpeedRate, 0.25f},
                                  {SkillType::EquipMoveSpeedRate, 0.25f},
                                  {SkillType::MagnetRate, 1},
                                  {SkillType::EquipMagnetRate, 8},
                                  {SkillType::EquipCriticalHitProb, 0.75f},
                                  {SkillType::EquipCriticalHitRate, 0.5f}});

    EXPECT_EQ(profile.PlayerAttack(), 215) << "150 x (1 + 0.125 + 0.0625 + 0.25), truncated";
    EXPECT_EQ(profile.PlayerLife(), 525) << "300 x (1 + 0.5 + 0.25)";
    EXPECT_FLOAT_EQ(profile.PlayerReduceDamage(), 0.5f);
    EXPECT_EQ(profile.PlayerHurt(50), 25);
    EXPECT_FLOAT_EQ(profile.PlayerMoveSpeed(), 3.75f) << "2.5 x (1 + 0.25 + 0.25)";
    EXPECT_FLOAT_EQ(profile.PlayerMagnet(), 3.0f) << "only the learned magnet rate counts";
    EXPECT_FLOAT_EQ(profile.PlayerCriticalHitRate(), 1.0f);
    EXPECT_EQ(profile.PlayerCriticalHitProb(), 1.0f) << "0.25 + 0.75: every roll hits";
}

TEST_F(ProfileTest, CriticalRollDrawsAgainOnEveryCall) {
    const std::uint32_t seed = 99;
    eng::Random::Seed(seed);
    std::vector<float> draws;
    for (int i = 0; i < 200; ++i)
        draws.push_back(eng::Random::Value());

    // The same seed replays the stored draws. The comparison below holds only if each call
    // consumes exactly one draw; a cached roll or a second draw would put the sequences out of
    // step.
    eng::Random::Seed(seed);
    int hits = 0;
    for (float draw : draws) {
        const float roll = profile.PlayerCriticalHitProb();
        EXPECT_EQ(roll, draw <= 0.25f ? 0.25f : 0.0f);
        if (roll > 0) ++hits;
    }
    // Both outcomes must occur, or the loop would have tested a single branch.
    EXPECT_GT(hits, 0);
    EXPECT_LT(hits, 200);

    profile.SetCurrentCharacterId(3);  // probability 1
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(profile.PlayerCriticalHitProb(), 1.0f);
    profile.SetCurrentCharacterId(2);  // probability 0
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(profile.PlayerCriticalHitProb(), 0.0f);
}

TEST_F(ProfileTest, CurrentLifeIsCappedByTheCharactersLife) {
    Raised<int> changed(profile.onCurrentLifeChanged);
    profile.SetCurrentLife(500);
    EXPECT_EQ(profile.CurrentLife(), 300);
    profile.SetCurrentLife(300);
    // The value is compared before it is capped: 300 equals the current life and raises nothing,
    // while 400 differs, is cut to 300 and raises 300 again.
    profile.SetCurrentLife(400);
    EXPECT_EQ(profile.CurrentLife(), 300);
    profile.SetCurrentLife(-20);
    EXPECT_EQ(profile.CurrentLife(), -20) << "no lower bound";
    EXPECT_EQ(changed.values, (Ints{300, 300, -20}))
        << "the cap may leave the life unchanged and still raise";

    profile.SetCurrentLife(150);
    EXPECT_FLOAT_EQ(profile.CurrentLifeRate(), 0.5f);
}

TEST_F(ProfileTest, RunSettersRaiseOnChangeOnly) {
    Raised<int> coins(profile.onCurrentCoinChanged);
    Raised<int> kills(profile.onCurrentKilledChanged);
    // Both already stand at 0, so these calls leave nothing in the recorded values.
    profile.SetCurrentCoin(0);
    profile.SetCurrentKilled(0);
    profile.SetCurrentCoin(12);
    profile.SetCurrentKilled(3);
    // Fractions are dropped: 5.9 takes the coins from 12 to 17, and 7.9 adds 7 experience.
    // AttackRate changes neither.
    profile.AddItemSkillData(SkillType::AddCoin, 5.9f);
    profile.AddItemSkillData(SkillType::AddExp, 7.9f);
    profile.AddItemSkillData(SkillType::AttackRate, 100);
    EXPECT_EQ(coins.values, (Ints{12, 17}));
    EXPECT_EQ(kills.values, Ints{3});
    EXPECT_EQ(profile.CurrentExp(), 7);

    EXPECT_TRUE(profile.CanRevive());
    profile.SetReviveTimes(1);
    EXPECT_FALSE(profile.CanRevive());
}

TEST_F(ProfileTest, SettlementPaysOutTheRunThenResetsAndSaves) {
    profile.SetPlayerExp(90);
    profile.SetCurrentExp(120);
    profile.SetCurrentKilled(40);
    profile.SetCurrentSkillEnergyLevel(3);
    profile.SetCurrentLife(200);
    profile.SetCurrentGameTime(61.5f);
    profile.SetReviveTimes(1);
    profile.SetSkillVideoTimes(2);
    profile.SkillStatDic[1000] = 640;
    profile.MonsterDataList.emplace_back();
    profile.bossNum = 2;
    profile.bossDeadNum = 1;
    const int saves = profile.saveCount();
    // The listeners go in after the setup, so they record only what the settlement raises.
    RaisedCount coins(profile.onCoinsChanged);
    Raised<int> levels(profile.onPlayerLevelChanged);
    Raised<int> runCoins(profile.onCurrentCoinChanged);
    Raised<int> kills(profile.onCurrentKilledChanged);
    Raised<int> battleLevels(profile.onSkillEnergyLevelChanged);

    // 90 + 120 makes 210 experience; the first level takes 100, which leaves 110 at level 2.
    profile.SettleGameData();

    EXPECT_EQ(coins.count, 0) << "a run without coins pays nothing";
    EXPECT_EQ(levels.values, Ints{2});
    EXPECT_EQ(profile.PlayerExp(), 110);
    EXPECT_EQ(profile.saveCount() - saves, 1);
    EXPECT_EQ(profile.CurrentExp(), 0);
    EXPECT_EQ(profile.CurrentKilled(), 0);
    EXPECT_EQ(profile.CurrentSkillEnergyLevel(), 1);
    EXPECT_EQ(profile.CurrentLife(), 0);
    EXPECT_EQ(profile.CurrentGameTime(), 0.0f);
    EXPECT_EQ(profile.ReviveTimes(), 0);
    EXPECT_EQ(profile.SkillVideoTimes(), 0);
    EXPECT_TRUE(profile.SkillStatDic.empty());
    EXPECT_TRUE(profile.MonsterDataList.empty());
    EXPECT_EQ(profile.bossNum + profile.bossDeadNum, 0);
    EXPECT_TRUE(runCoins.values.empty() && kills.values.empty() && battleLevels.values.empty())
        << "the reset raises no events";

    profile.SetCurrentCoin(25);
    profile.SettleGameData();
    EXPECT_EQ(profile.CoinsNum(), 25);
    EXPECT_EQ(coins.count, 1);
}

TEST(PlayerInfoItemList, MergesStackingKindsIntoEveryEntryOfTheId) {
    ConfigItem coinRow;
    coinRow.ItemType = 4;
    ConfigItem pieceRow;
    pieceRow.ItemType = 7;
    const auto stacks = [](int itemType) { return itemType == 4; };
    const auto counts = [](const std::vector<ItemCellData>& list) {
        Ints result;
        for (const ItemCellData& entry : list)
            result.push_back(entry.Num);
        return result;
    };

    std::vector<ItemCellData> list;
    PlayerInfo::UpdateItemDataList(list, ItemCellData(1, 5, &coinRow), stacks);
    // A stacking id would be merged by UpdateItemDataList, so the duplicate is put in by hand.
    // Adding 10 then turns 5 and 2 into 15 and 12.
    list.emplace_back(1, 2, &coinRow);
    PlayerInfo::UpdateItemDataList(list, ItemCellData(1, 10, &coinRow), stacks);
    EXPECT_EQ(counts(list), (Ints{15, 12})) << "both entries of the id grow";

    // Without a row the 3 is appended although id 1 is present. Kind 7 fails the predicate, so its
    // two pieces stay separate entries.
    PlayerInfo::UpdateItemDataList(list, ItemCellData(1, 3, nullptr), stacks);
    PlayerInfo::UpdateItemDataList(list, ItemCellData(2, 1, &pieceRow), stacks);
    PlayerInfo::UpdateItemDataList(list, ItemCellData(2, 1, &pieceRow), stacks);
    EXPECT_EQ(counts(list), (Ints{15, 12, 3, 1, 1})) << "no row, or a kind that does not stack: appended";
}

}  // namespace
