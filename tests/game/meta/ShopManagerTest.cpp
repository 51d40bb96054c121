/*
 * Checks what each kind of award does to the player's profile and which kinds have an item to
 * display. Every award case starts from the same known profile, calls GetAward once, and compares
 * a snapshot of the whole profile, so a change in an unrelated value fails as well. The profile is
 * then wiped and loaded again to prove that the change reached the save file.
 */
#include "game/meta/ShopManager.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "game/foundation/profile/ItemType.h"
#include "tests/game/foundation/profile/ProfileTestSupport.h"

namespace {

using Pieces = std::vector<std::pair<int, int>>;  // backpack: equipment id, level
using Counts = std::map<int, int>;                // item id -> owned count
// Coins, gems, energy, player level, experience, item counts, backpack.
using Values = std::tuple<int, int, int, int, int, Counts, Pieces>;

// Flattens the profile into one comparable value. The order must match Values and the std::get
// indexes in the cases: the first five are all int, so a swapped pair would still compile.
Values ValuesOf(const PlayerInfo& profile) {
    Pieces pieces;
    for (const EquipItemPtr& piece : profile.BackpackList)
        pieces.emplace_back(piece->Id, piece->Level);
    return {profile.CoinsNum(),
            profile.GemsNum(),
            profile.EnergyNum(),
            profile.PlayerLevel(),
            profile.PlayerExp(),
            profile.ItemDataDic,
            pieces};
}

class ShopManagerTest : public ProfileTest {
  protected:
    // Coins 100, gems 50, energy 20, level 1 with 50 of its 100 experience, one revive item, four
    // wrister fragments and one piece in the backpack.
    void StartProfile() {
        // The Add calls work on top of what is there, so the reset has to come first for the
        // totals to be exactly 100, 50 and 20. It also undoes the previous case, since one test
        // runs through many.
        profile.RestoreInitialValues();
        profile.hasLoadData = true;
        profile.AddCoins(100);
        profile.AddGems(50);
        profile.AddEnergy(20);
        profile.SetPlayerExp(50);
        profile.SetItemData(31, 1);
        profile.SetItemData(1001, 4);
        // This 31 is an equipment id in the backpack and has nothing to do with the item count
        // kept under 31 above.
        profile.AddEquipToBackpack(std::make_shared<EquipItemData>(31, 3));
    }
};

TEST_F(ShopManagerTest, EveryKindChangesTheProfileByItsRuleAndIsSaved) {
    struct Case {
        const char* label;
        ItemType type;
        int num;
        int id;
        Values want;
    };
    const Counts items{{31, 1}, {1001, 4}};
    const Pieces pieces{{31, 3}};
    const Values start{100, 50, 20, 1, 50, items, pieces};
    // Copies the start values and applies one change, so a case names only what should differ and
    // start itself stays untouched.
    const auto with = [&](auto change) {
        Values values = start;
        change(values);
        return values;
    };
    // Experience of 50 + 80 = 130 pays the 100 for level 1 and leaves 30 at level 2. Owned
    // fragments go from 4 to 9, and revive items from 1 to 3 under 31 although the case passes
    // 999. The cases that want start must leave every value alone.
    const Case cases[] = {
        {"coins", ItemType::CoinItem, 30, 0, with([](Values& v) { std::get<0>(v) = 130; })},
        {"no coins for a count of 0", ItemType::CoinItem, 0, 0, start},
        {"gems", ItemType::GemItem, 10, 0, with([](Values& v) { std::get<1>(v) = 60; })},
        {"no gems for a count of 0", ItemType::GemItem, 0, 0, start},
        {"energy", ItemType::EnergyItem, 5, 0, with([](Values& v) { std::get<2>(v) = 25; })},
        {"experience levels up", ItemType::EXPItem, 80, 0,
         with([](Values& v) { std::get<3>(v) = 2, std::get<4>(v) = 30; })},
        {"one level-1 piece whatever the count", ItemType::EquipItem, 3, 21,
         with([](Values& v) { std::get<6>(v).emplace_back(21, 1); })},
        {"fragments add to their count", ItemType::FragmentItem, 5, 1001,
         with([](Values& v) { std::get<5>(v)[1001] = 9; })},
        {"fragments never owned start at the count", ItemType::FragmentItem, 5, 1002,
         with([](Values& v) { std::get<5>(v)[1002] = 5; })},
        {"revive items count under 31 whatever the id", ItemType::ReviveItem, 2, 999,
         with([](Values& v) { std::get<5>(v)[31] = 3; })},
        {"None", ItemType::None, 5, 1, start},
        {"energy gem", ItemType::SkillEnergyItem, 5, 1, start},
        {"crate", ItemType::BoxItem1, 5, 1, start},
        {"skill box", ItemType::BoxItem2, 5, 1, start},
        {"meat", ItemType::LifeItem, 5, 1, start},
        {"magnet", ItemType::MagnetItem, 5, 1, start},
        {"bomb", ItemType::BombItem, 5, 1, start},
        {"coin box", ItemType::CoinBoxItem, 5, 1, start},
        {"shop box", ItemType::ShopBoxItem, 5, 1, start},
        {"super shop box", ItemType::ShopSuperBoxItem, 5, 1, start},
        {"a kind outside the list", static_cast<ItemType>(99), 5, 1, start},
    };
    for (const Case& c : cases) {
        StartProfile();
        // Read after StartProfile, so saves made while setting up are not counted.
        const int saves = profile.saveCount();

        ShopManager::Instance().GetAward(static_cast<int>(c.type), c.num, c.id);

        EXPECT_EQ(ValuesOf(profile), c.want) << c.label;
        // One save is expected even when nothing changed, as with a count of 0 or an unknown kind.
        EXPECT_EQ(profile.saveCount(), saves + 1) << c.label;
        // Memory is cleared before loading, so the second comparison can't pass on values left
        // over from the award.
        profile.RestoreInitialValues();
        profile.LoadData();
        EXPECT_EQ(ValuesOf(profile), c.want) << c.label << ", read back from the save file";
    }
}

TEST_F(ShopManagerTest, OnlyCurrenciesAndReviveItemsHaveAnItemToShow) {
    const std::map<ItemType, int> shown = {{ItemType::CoinItem, 8},
                                           {ItemType::GemItem, 19},
                                           {ItemType::EnergyItem, 32},
                                           {ItemType::ReviveItem, 31}};
    // The other two arguments stay at 5 and 1000 for every kind, and neither may show up in the
    // result: it is the fixed id from the map, or 0 for a kind that is not in it.
    for (int type = 0; type <= 17; ++type) {
        const auto it = shown.find(static_cast<ItemType>(type));
        EXPECT_EQ(ShopManager::GetItemId(type, 5, 1000), it == shown.end() ? 0 : it->second) << type;
    }
}

}  // namespace
