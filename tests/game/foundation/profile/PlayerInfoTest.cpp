/*
 * Drives the setters of the player profile and checks both the stored values and the events they
 * raise. The profile is one shared instance, so tests that loop over cases with fresh starts
 * restore it first, then set up the case, and attach recorders last so that the setup's own events
 * stay out of the expected lists. A recorder unsubscribes in its destructor, which ends its
 * listening with the loop pass or test that made it. Expected events are compared in order and
 * number, not just by final value.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "game/foundation/config/ConfigGameLevel.h"
#include "tests/game/foundation/profile/ProfileTestSupport.h"

namespace {

using Ints = std::vector<int>;
constexpr int kMaxInt = std::numeric_limits<int>::max();

// Player levels of the fixture: 1 needs 100, 2 needs 200, 3 needs 300, 4 needs 0, 5 has no row.
TEST_F(ProfileTest, ExperienceClimbsLevelsAndCarriesTheSurplus) {
    struct Case {
        const char* label;
        int level;
        int exp;
        int setExp;
        int wantLevel;
        int wantExp;
        Ints levelEvents;
        Ints expEvents;
    };
    // Tracing the first row: 350 pays 100 for level 1 and 200 for level 2, and the remaining 50 is
    // below the 300 of level 3. Experience is raised three times, once for the set and once per
    // paid level, each time with the final 50. A level costing 0 changes no experience, so the row
    // starting at level 4 expects a single experience event. Level 5 has no row, so climbing stops
    // there and the value simply grows.
    const Case cases[] = {
        {"one gain, two levels", 1, 0, 350, 3, 50, {2, 3}, {50, 50, 50}},
        {"just short of the next level", 1, 0, 99, 1, 99, {}, {99}},
        {"exactly the next level", 1, 0, 100, 2, 0, {2}, {0, 0}},
        {"a level that costs nothing rises once", 4, 0, 10, 5, 10, {5}, {10}},
        {"past the last level experience grows", 5, 0, 1'000'000, 5, 1'000'000, {}, {1'000'000}},
        {"the same value does nothing", 1, 50, 50, 1, 50, {}, {}},
    };
    for (const Case& c : cases) {
        profile.RestoreInitialValues();
        // The level goes in before the experience, because a set amount is weighed against the
        // cost of the level held at that moment.
        profile.SetPlayerLevel(c.level);
        profile.SetPlayerExp(c.exp);
        Raised<int> levels(profile.onPlayerLevelChanged);
        Raised<int> exps(profile.onPlayerExpChanged);

        profile.SetPlayerExp(c.setExp);

        EXPECT_EQ(profile.PlayerLevel(), c.wantLevel) << c.label;
        EXPECT_EQ(profile.PlayerExp(), c.wantExp) << c.label;
        EXPECT_EQ(levels.values, c.levelEvents) << c.label;
        EXPECT_EQ(exps.values, c.expEvents) << c.label;
    }
}

// The rate is experience divided by the current level's cost, here 50 / 100. A cost of 0 and a
// missing row both have to give 0 instead of a division.
TEST_F(ProfileTest, ExperienceRateOfTheCurrentLevel) {
    profile.SetPlayerExp(50);
    EXPECT_FLOAT_EQ(profile.CurrentPlayExpRate(), 0.5f);
    profile.SetPlayerLevel(4);  // costs 0
    EXPECT_EQ(profile.CurrentPlayExpRate(), 0.0f);
    profile.SetPlayerLevel(5);  // no row
    EXPECT_EQ(profile.CurrentPlayExpRate(), 0.0f);
}

// Skill-energy levels of the fixture: 1 needs 10, 2 needs 20, 3 needs 0, 4 has no row.
TEST_F(ProfileTest, SkillEnergyRaisesEachBattleLevelInOrder) {
    // Both handlers write into one list, so the interleaving of the two events is checked too. The
    // steps are 35 - 10 = 25 at level 2, then 25 - 20 = 5 at level 3. Level 3 costs 0, so level 4
    // follows without another energy event. Unlike player experience, the intermediate amounts are
    // raised here.
    std::vector<std::string> raised;
    const auto energy = profile.onSkillEnergyChanged.Add(
        [&](int value) { raised.push_back("energy " + std::to_string(value)); });
    const auto level = profile.onSkillEnergyLevelChanged.Add(
        [&](int value) { raised.push_back("level " + std::to_string(value)); });

    profile.SetCurrentSkillEnergy(35);

    EXPECT_EQ(raised, (std::vector<std::string>{"energy 35", "level 2", "energy 25", "level 3", "energy 5",
                                                "level 4"}));
    EXPECT_EQ(profile.CurrentSkillEnergyLevel(), 4);
    EXPECT_EQ(profile.CurrentSkillEnergy(), 5);
    EXPECT_EQ(profile.CurrentSkillEnergyRate(), 0.0f);
    // The handlers capture a local list by reference while the profile outlives this test, so they
    // must be removed before it returns.
    profile.onSkillEnergyChanged.Remove(energy);
    profile.onSkillEnergyLevelChanged.Remove(level);

    // The reset puts the energy level back to 1, which costs 10, hence 5 / 10 = 0.5 below.
    profile.ResetGameData();
    profile.SetCurrentSkillEnergy(5);
    EXPECT_FLOAT_EQ(profile.CurrentSkillEnergyRate(), 0.5f);
}

TEST_F(ProfileTest, LeavingFullEnergyStampsTheClockAndSaves) {
    struct Case {
        const char* label;
        int energy;
        int add;
        int remove;
        int wantEnergy;
        bool stamped;
        int events;
    };
    // Full is 30. The clock is stamped and the profile saved just when a removal crosses from 30
    // or more to less: 35 - 10 = 25 does, 35 - 5 = 30 does not. Going from 29 to 24 keeps the
    // earlier stamp, since energy was already below full. Zero and negative amounts change nothing
    // and raise nothing.
    const Case cases[] = {
        {"full to below", 30, 0, 5, 25, true, 1},
        {"above full to below", 35, 0, 10, 25, true, 1},
        {"above full, still full", 35, 0, 5, 30, false, 1},
        {"below full, further down", 29, 0, 5, 24, false, 1},
        {"rewards above full", 20, 15, 0, 35, false, 1},
        {"nothing to remove", 30, 0, 0, 30, false, 0},
        {"negative amounts", 30, -3, -3, 30, false, 0},
    };
    for (const Case& c : cases) {
        profile.RestoreInitialValues();
        // A time different from kNow makes an unwanted stamp visible. The save counter keeps
        // running across cases, so it is compared with a reading taken after the setup.
        profile.SetEnergyTime(100);
        profile.SetEnergy(c.energy);
        const int saves = profile.saveCount();
        RaisedCount changed(profile.onEnergyChanged);

        profile.AddEnergy(c.add);
        profile.RemoveEnergy(c.remove);

        EXPECT_EQ(profile.EnergyNum(), c.wantEnergy) << c.label;
        EXPECT_EQ(profile.EnergyTime(), c.stamped ? kNow : 100) << c.label;
        EXPECT_EQ(profile.saveCount() - saves, c.stamped ? 1 : 0) << c.label;
        EXPECT_EQ(changed.count, c.events) << c.label;
    }
}

TEST_F(ProfileTest, CurrenciesIgnoreNonPositiveAmountsAndSaturate) {
    struct Currency {
        const char* label;
        std::function<void(int)> add;
        std::function<void(int)> remove;
        std::function<int()> value;
        eng::Event<>& changed;
    };
    const Currency currencies[] = {
        {"coins", [&](int n) { profile.AddCoins(n); }, [&](int n) { profile.RemoveCoins(n); },
         [&] { return profile.CoinsNum(); }, profile.onCoinsChanged},
        {"gems", [&](int n) { profile.AddGems(n); }, [&](int n) { profile.RemoveGems(n); },
         [&] { return profile.GemsNum(); }, profile.onGemsChanged},
    };
    for (const Currency& c : currencies) {
        RaisedCount changed(c.changed);
        c.add(0);
        c.add(-5);
        c.remove(0);
        EXPECT_EQ(changed.count, 0) << c.label;

        // From 0, 10 - 15 gives -5, as removal does not stop at zero. The first kMaxInt then gives
        // kMaxInt - 5, and the second would overflow an int, so the sum is held at kMaxInt. These
        // four calls account for the four events.
        c.add(10);
        c.remove(15);
        EXPECT_EQ(c.value(), -5) << c.label << ": callers check the balance";
        c.add(kMaxInt);
        c.add(kMaxInt);
        EXPECT_EQ(c.value(), kMaxInt) << c.label;
        EXPECT_EQ(changed.count, 4) << c.label;
    }
}

TEST_F(ProfileTest, UserIdNamesAProfileStillCalledPlayer) {
    profile.SetUserId("0");
    EXPECT_EQ(profile.UserName(), "P0") << "the rename runs also when the id is unchanged";

    profile.RestoreInitialValues();
    profile.SetUserId("12345");
    EXPECT_EQ(profile.UserId(), "12345");
    EXPECT_EQ(profile.UserName(), "P12345");
    // The name became "P12345" with the first id and no longer counts as the default, so a later
    // id leaves it alone, just as it leaves a chosen name such as "Ann".
    profile.SetUserId("777");
    EXPECT_EQ(profile.UserId(), "777");
    EXPECT_EQ(profile.UserName(), "P12345");

    profile.RestoreInitialValues();
    profile.SetUserName("Ann");
    profile.SetUserId("12345");
    EXPECT_EQ(profile.UserName(), "Ann");
}

TEST_F(ProfileTest, GameLevelCachesItsRowOnChangeOnly) {
    Raised<int> changed(profile.onGameLevelChanged);
    EXPECT_EQ(profile.CurrentConfigGameLevel(), ConfigGameLevel::GetByKey(1));

    profile.SetCurrentGameLevel(2);
    EXPECT_EQ(profile.CurrentConfigGameLevel(), ConfigGameLevel::GetByKey(2));
    // This swaps the cached row while the level number stays 2. Setting 2 again is then no change,
    // so row 1 stays cached and no second event is raised. A number without a row, such as 9
    // below, caches null.
    profile.SetCurrentConfigGameLevel(ConfigGameLevel::GetByKey(1));
    profile.SetCurrentGameLevel(2);
    EXPECT_EQ(profile.CurrentConfigGameLevel(), ConfigGameLevel::GetByKey(1));
    EXPECT_EQ(changed.values, Ints{2});

    profile.SetCurrentGameLevel(9);
    EXPECT_EQ(profile.CurrentConfigGameLevel(), nullptr);
}

TEST_F(ProfileTest, EquipmentSlotsAndBackpackShareThePieces) {
    Raised<EquipType> slots(profile.onWearEquipChanged);
    Raised<EquipItemPtr> backpack(profile.onBackpackChanged);
    const auto sword = std::make_shared<EquipItemData>(31, 2);
    // Same id and level as the sword but a separate object, which shows that pieces are matched by
    // identity and not by their fields.
    const auto twin = std::make_shared<EquipItemData>(31, 2);

    profile.RemoveWearEquip(EquipType::Weapon, sword);
    EXPECT_TRUE(slots.values.empty()) << "an empty slot raises nothing";

    profile.AddEquipToBackpack(twin);
    profile.AddEquipToBackpack(sword);
    profile.RemoveEquipFromBackpack(sword);
    ASSERT_EQ(profile.BackpackList.size(), 1u);
    EXPECT_EQ(profile.BackpackList[0], twin) << "the given piece goes, not an equal one";
    // Wearing a piece sets its flag but raises no backpack event, so moving it out of the backpack
    // is a separate call.
    profile.SetWearEquip(EquipType::Weapon, sword);
    EXPECT_TRUE(sword->isWearEquip);
    EXPECT_EQ(profile.GetWearEquip(EquipType::Weapon), sword);

    profile.RemoveEquipFromBackpack(sword);
    EXPECT_EQ(backpack.values, (std::vector<EquipItemPtr>{twin, sword, sword, sword}))
        << "removing a piece that is not there still raises";

    // The slot alone decides what comes off: passing null still clears it and raises the event.
    profile.RemoveWearEquip(EquipType::Weapon, nullptr);
    EXPECT_EQ(profile.GetWearEquip(EquipType::Weapon), nullptr);
    EXPECT_TRUE(sword->isWearEquip) << "taking off leaves the flag to the caller";
    EXPECT_EQ(slots.values, (std::vector<EquipType>{EquipType::Weapon, EquipType::Weapon}));
}

TEST_F(ProfileTest, ItemCountsAndBonusesAddUp) {
    EXPECT_EQ(profile.GetItemData(31), 0);
    // Despite its name the call adds to the stored count: 2 - 1 = 1. An id not seen before starts
    // from 0 and may go negative, as -4 shows.
    profile.SetItemData(31, 2);
    profile.SetItemData(31, -1);
    profile.SetItemData(1001, -4);
    EXPECT_EQ(profile.GetItemData(31), 1);
    EXPECT_EQ(profile.GetItemData(1001), -4);

    EXPECT_EQ(profile.GetEquipAtrrData(PlayerAttrType::Attack), 0.0f);
    profile.AddEquipAtrrData(PlayerAttrType::Attack, 1.5f);
    profile.AddEquipAtrrData(PlayerAttrType::Attack, 2.0f);
    // Equipment and upgrade bonuses are kept apart, so the Attack sum of 3.5 must not show up
    // among the upgrades.
    profile.AddPlayerUpgradeAttrData(PlayerAttrType::Life, 4.0f);
    EXPECT_FLOAT_EQ(profile.GetEquipAtrrData(PlayerAttrType::Attack), 3.5f);
    EXPECT_EQ(profile.GetPlayerUpgradeAttrData(PlayerAttrType::Attack), 0.0f);
    EXPECT_FLOAT_EQ(profile.GetPlayerUpgradeAttrData(PlayerAttrType::Life), 4.0f);
}

TEST_F(ProfileTest, AttributeNodeSettersRaiseOnChange) {
    Raised<int> ids(profile.onCurrentCharacterAttrIdChanged);
    Raised<int> levels(profile.onCurrentCharacterAttrLevelChanged);
    // 0 and 1 are the values a restored profile already holds, so these two calls raise nothing.
    profile.SetCurrentCharacterAttrId(0);
    profile.SetCurrentCharacterAttrLevel(1);
    profile.SetCurrentCharacterAttrId(7);
    profile.SetCurrentCharacterAttrLevel(3);
    EXPECT_EQ(ids.values, Ints{7});
    EXPECT_EQ(levels.values, Ints{3});
}

}  // namespace
