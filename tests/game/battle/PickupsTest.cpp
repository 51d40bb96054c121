// The pickups of every kind, taken as the hit box, the pickup motion and the player projectiles
// take them, on the shipped templates and item rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Template.h"
#include "engine/testing/TestApp.h"
#include "game/battle/Box1Item.h"
#include "game/battle/Character.h"
#include "game/battle/EquipPickups.h"
#include "game/battle/GameLevelManager.h"
#include "game/battle/ItemManager.h"
#include "game/battle/PlayerManager.h"
#include "game/battle/RoulettePickups.h"
#include "game/combat/SkillManager.h"
#include "game/foundation/config/ConfigItem.h"
#include "game/foundation/config/ConfigItemRes.h"
#include "game/foundation/profile/PlayerAttrType.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "tests/game/battle/PickupScene.h"

namespace {

using eng::Vec2;
using Cells = std::vector<std::pair<int, int>>;  // item id, count

// Builds a row with an amount of the test's choosing; the fields not set here keep their defaults.
ConfigItem Row(int id, int num, ItemType type, int resId) {
    ConfigItem row;
    row.Id = id;
    row.Num = num;
    row.ItemType = static_cast<int>(type);
    row.ResId = resId;
    return row;
}

class Pickups : public PickupScene {
  protected:
    // Reduces the run's list to id and count pairs in list order, so a comparison checks the order
    // of pickups too.
    static Cells PickedUp() {
        Cells cells;
        for (const ItemCellData& cell : GameLevelManager::Instance().PickUpItemData)
            cells.emplace_back(cell.Id, cell.Num);
        return cells;
    }
    // The pointer form of any_cast gives null instead of throwing when the dialog carries no int.
    // The result is then -1, which matches neither of the award numbers expected below, 3 and 1.
    static int Argument(const UIManager::OpenDialogData& dialog) {
        const int* number = std::any_cast<int>(&dialog.Arg);
        return number ? *number : -1;
    }
};

// Each kind taken twice in a row (a touch and a fly-in in one step): one effect, one sound, and
// back to the pool at once.
TEST_F(Pickups, EachKindTakesItsEffectOnceAndGoesBackToThePool) {
    PlayerInfo& profile = PlayerInfo::Instance();
    static const ConfigItem twoCoins = Row(4, 2, ItemType::CoinItem, 105);
    static const ConfigItem tenMeat = Row(5, 10, ItemType::LifeItem, 106);
    struct Case {
        const char* label;
        const ConfigItem* row;
        std::any args;
        std::function<void()> arrange;
        std::function<void(const BaseItem&)> check;
    };
    // Baselines shared by the cases: arrange writes them just before the pickup and check reads
    // them after it, both through reference captures.
    int lifeBefore = 0;
    int saves = 0;
    std::size_t skillBoxes = 0;
    const Case cases[] = {
        {"blue gem",
         ConfigItem::GetByKey(1),
         {},
         [] {},
         [&](const BaseItem&) { EXPECT_EQ(profile.CurrentSkillEnergy(), 1); }},
        {"green gem",
         ConfigItem::GetByKey(3),
         {},
         [] {},
         [&](const BaseItem&) { EXPECT_EQ(profile.CurrentSkillEnergy(), 3); }},
        {"red gem levels the battle up",
         ConfigItem::GetByKey(2),
         {},
         [] {},
         [&](const BaseItem&) {
             // The gem is worth 10 energy and the first level costs 5, so the battle reaches level
             // 2 with 10 - 5 = 5 left over.
             EXPECT_EQ(profile.CurrentSkillEnergyLevel(), 2);
             EXPECT_EQ(profile.CurrentSkillEnergy(), 5);
         }},
        {"2 coins on a level that counts them three times",
         &twoCoins,
         {},
         [] {},
         [&](const BaseItem&) {
             // 2 coins times 3 is 6, and the tip shows the multiplied amount, not the row's 2.
             EXPECT_EQ(profile.CurrentCoin(), 6);
             EXPECT_EQ(LastLabel(TipType::Coin), "6");
         }},
        {"meat of 10 with a meat bonus of 2.9 and the meat skill at 0.5",
         &tenMeat,
         {},
         [&] {
             profile.AddPlayerUpgradeAttrData(PlayerAttrType::MeatHeal, 2.9f);
             SkillManager::Instance().AddSkillData(0, SkillType::EquipLifeItemRate, 1, "0.5", true);
             // Makes room for the heal: 30 points are missing and 18 come back, so the maximum
             // life cannot cut the result short.
             profile.SetCurrentLife(profile.PlayerLife() - 30);
             lifeBefore = profile.CurrentLife();
         },
         [&](const BaseItem&) {
             // The bonus is truncated before it is added: 2.9 becomes 2, 10 + 2 = 12, and the
             // skill's extra half makes 18. Without that first truncation it would be 1.5 * 12.9 =
             // 19.35, cut to 19.
             EXPECT_EQ(profile.CurrentLife(), lifeBefore + 18) << "trunc(1.5 * (10 + trunc(2.9)))";
             EXPECT_EQ(LastLabel(TipType::Life), "18");
             // The skill and the bonus are taken back by hand, so that they do not reach into the
             // cases that follow.
             SkillManager::Instance().RemoveSkillData(SkillType::EquipLifeItemRate);
             profile.playerUpgradeAttrData.clear();
         }},
        {"bomb", ConfigItem::GetByKey(14), {}, [] {}, [](const BaseItem&) {}},
        {"equipment is kept for the settlement, not granted",
         ConfigItem::GetByKey(21),
         {},
         [&] { saves = profile.saveCount(); },
         [&](const BaseItem&) {
             EXPECT_EQ(PickedUp(), (Cells{{21, 1}}));
             EXPECT_TRUE(profile.BackpackList.empty());
             // One save for two Pickup calls: the second call must not write the profile again.
             EXPECT_EQ(profile.saveCount(), saves + 1);
         }},
        {"fragments are kept for the settlement and drawn as their slot's",
         ConfigItem::GetByKey(1003),
         {},
         [&] { saves = profile.saveCount(); },
         [&](const BaseItem& item) {
             EXPECT_EQ(PickedUp(), (Cells{{1003, 1}}));
             EXPECT_EQ(profile.GetItemData(1003), 0);
             EXPECT_EQ(profile.saveCount(), saves + 1);
             const auto* fragment = dynamic_cast<const FragmentItem*>(&item);
             // In a lambda a failed ASSERT leaves only the lambda, so the loop still goes on to
             // the remaining cases.
             ASSERT_NE(fragment, nullptr);
             EXPECT_EQ(fragment->fragmentRenderer->sprite(), ItemManager::FragmentIcon(EquipType::Cloth));
         }},
        {"a boss's skill box gives three", ConfigItem::GetByKey(7), 3,
         [&] { skillBoxes = Queued(UIID::SkillBoxDialog).size(); },
         [&](const BaseItem&) {
             const auto queued = Queued(UIID::SkillBoxDialog);
             // Compared with the count from arrange, not with 1, because the queue is held up and
             // the request of an earlier skill box case is still waiting in it.
             ASSERT_EQ(queued.size(), skillBoxes + 1);
             EXPECT_EQ(queued.back().ArgsName, "awardNum");
             EXPECT_EQ(Argument(queued.back()), 3);
         }},
        {"a skill box spawned without a number gives one",
         ConfigItem::GetByKey(7),
         {},
         [&] { skillBoxes = Queued(UIID::SkillBoxDialog).size(); },
         [&](const BaseItem&) {
             const auto queued = Queued(UIID::SkillBoxDialog);
             ASSERT_EQ(queued.size(), skillBoxes + 1);
             EXPECT_EQ(Argument(queued.back()), 1);
         }},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh run, an empty list and a silent recorder, so the expected
        // values are totals and not differences. This has to come before arrange, which changes
        // the profile.
        profile.ResetGameData();
        GameLevelManager::Instance().PickUpItemData.clear();
        recorder->Clear();
        c.arrange();
        BaseItem* item = Lay(*c.row, {3, 3}, c.args);

        item->Pickup();
        item->Pickup();

        EXPECT_TRUE(item->isPickup) << c.label;
        // No time is stepped between the pickup and this check, so the return to the pool must
        // happen inside Pickup itself.
        EXPECT_FALSE(Spawned(item)) << c.label;
        // Gems sound with a clip of their own; the other kinds share Pick1. Both clips are
        // counted, so a pickup that played the two of them would fail.
        const bool gem = c.row->ItemType == static_cast<int>(ItemType::SkillEnergyItem);
        EXPECT_EQ(PlaysOf("Pick"), gem ? 1 : 0) << c.label;
        EXPECT_EQ(PlaysOf("Pick1"), gem ? 0 : 1) << c.label;
        {
            // The checks do not print the label themselves; the trace adds it to their failures
            // and ends with this block.
            SCOPED_TRACE(c.label);
            c.check(*item);
        }
    }
}

// A run closed after picking them up is resumed from the save file with its list.
TEST_F(Pickups, PickedUpEquipmentAndFragmentsAreReadBackFromTheSaveFile) {
    Lay(21, {3, 3})->Pickup();
    Lay(1003, {3, 3})->Pickup();
    // Empties only the list in memory. The pickups have already saved the profile, so whatever is
    // there after LoadData came from the file.
    GameLevelManager::Instance().PickUpItemData.clear();

    PlayerInfo::Instance().LoadData();

    EXPECT_EQ(PickedUp(), (Cells{{21, 1}, {1003, 1}}));
    // The config pointer has to be found again by id on loading, and must lead to the same row the
    // table gives.
    for (const ItemCellData& cell : GameLevelManager::Instance().PickUpItemData)
        EXPECT_EQ(cell.Config, ConfigItem::GetByKey(cell.Id));
}

// The box goes back to the pool at once, and a pool return cancels what is scheduled on the box:
// the roulette waits on the drop manager instead.
TEST_F(Pickups, ACoinBoxQueuesItsRouletteHalfASecondAfterItWentBackToThePool) {
    const std::size_t before = Queued(UIID::CoinBoxDialog).size();
    BaseItem* box = Lay(17, {3, 3});
    box->Pickup();
    EXPECT_FALSE(Spawned(box));
    // Stops at 0.45 seconds, just short of the half second; the next step reaches 0.55, just past
    // it. The full second after that shows that the request is not repeated.
    app.StepSeconds(0.45f);
    EXPECT_EQ(Queued(UIID::CoinBoxDialog).size(), before);
    app.StepSeconds(0.1f);
    ASSERT_EQ(Queued(UIID::CoinBoxDialog).size(), before + 1);
    EXPECT_TRUE(Queued(UIID::CoinBoxDialog).back().ArgsName.empty());
    app.StepSeconds(1);
    EXPECT_EQ(Queued(UIID::CoinBoxDialog).size(), before + 1);
}

// What a player projectile does to a crate it hits, and the hit box's touch in the same step.
TEST_F(Pickups, ACrateHitAndTouchedInOneStepShakesThenBreaksIntoOneReward) {
    // The cast gives null if the item is not a Box1Item, and the assertion below stops the test
    // before the crate is used.
    auto* crate = dynamic_cast<Box1Item*>(Lay(ItemManager::kCrateItemId, {3, 3}));
    ASSERT_NE(crate, nullptr);
    EXPECT_NEAR(crate->hurtTime, 0.3f, 1e-5f) << "the length of its hurt animation";
    // Taken once the crate lies there, so an item that shows up later and is not in this list came
    // out of the crate.
    const std::vector<BaseItem*> before = Ground();
    // The hero stands on the crate, so the next step brings the touch by itself, without a call
    // from the test.
    Hero().transform().SetPosition({3, 3, 0});

    crate->Pickup();  // the projectile's hit
    Steps(1);         // the hit box's touch
    EXPECT_EQ(PlaysOf("Pick1"), 1);
    EXPECT_TRUE(Spawned(crate)) << "it shakes on the ground first";
    // The hero steps away before the crate opens; standing there, it could take the reward at once
    // and the last check would fail.
    Hero().transform().SetPosition({0, 0, 0});
    // Longer than the hurt time of 0.3 seconds, so the shaking is over.
    StepSeconds(0.35f);

    EXPECT_FALSE(Spawned(crate));
    std::vector<BaseItem*> rewards;
    for (BaseItem* item : Ground()) {
        if (std::find(before.begin(), before.end(), item) == before.end()) rewards.push_back(item);
    }
    ASSERT_EQ(rewards.size(), 1u);
    // The test does not fix which reward comes out, so it only asks that the id is one of the
    // crate's own. The crate is in the pool by now, but its list can still be read.
    const std::vector<int>& ids = crate->RewardItemIds;
    EXPECT_NE(std::find(ids.begin(), ids.end(), rewards[0]->_ConfigItem->Id), ids.end());
    EXPECT_FALSE(rewards[0]->isPickup);
}

// A crate left behind or cleared by a new run while it shakes never opens afterwards.
TEST_F(Pickups, ACrateThatWentBackToThePoolWhileShakingGivesNothing) {
    BaseItem* crate = Lay(ItemManager::kCrateItemId, {3, 3});
    crate->Pickup();
    // Sends the crate back to the pool in the middle of its shaking.
    ItemManager::Instance()->Init();
    // The capture starts after Init, so it holds only what the following second logs. That second
    // is well past the 0.3 the shaking takes.
    eng::testing::LogCapture log;
    StepSeconds(1);
    EXPECT_TRUE(Ground().empty());
    EXPECT_FALSE(log.Contains("is not spawned from it")) << "no second return to the pool";
}

// Checks both halves of the magnet: the gems are handed over to the pickup motion at once, and
// their energy counts when they arrive. The coin lies nearer the origin than two of the gems and
// still stays, so the kind decides and not the distance.
TEST_F(Pickups, TheMagnetPullsEveryGemOnTheGroundWhereverItLies) {
    PlayerInfo& profile = PlayerInfo::Instance();
    std::vector<BaseItem*> gems = {Lay(1, {2, 0}), Lay(3, {0, -9}), Lay(2, {15, 12})};
    BaseItem* coin = Lay(4, {2, 1});
    BaseItem* magnet = Lay(10, {3, 3});
    magnet->Pickup();

    const auto& flying = PlayerManager::Instance().PickupItemList();
    for (BaseItem* gem : gems)
        EXPECT_NE(std::find(flying.begin(), flying.end(), gem), flying.end());
    // The gems leave the ground list as soon as they start flying, and the used magnet is gone
    // from it as well.
    EXPECT_EQ(Ground(), std::vector<BaseItem*>{coin});
    // Enough time for the farthest gem, which starts about 19 units from the origin.
    StepSeconds(8);
    for (BaseItem* gem : gems)
        EXPECT_TRUE(gem->isPickup);
    // 14 energy: 5 to level 2, 8 more to level 3.
    EXPECT_EQ(profile.CurrentSkillEnergyLevel(), 3);
    // The gems bring 1 + 3 + 10 = 14, and 14 - 5 - 8 leaves 1.
    EXPECT_EQ(profile.CurrentSkillEnergy(), 1);
    EXPECT_FALSE(coin->isPickup);
}

// A pickup spawned outside the drop manager has no row: it only sounds, and the kept kinds still
// save the profile.
TEST_F(Pickups, APickupWithoutARowHasNoEffectButItsSound) {
    PlayerInfo& profile = PlayerInfo::Instance();
    const std::pair<const char*, int> cases[] = {
        {"Prefabs/Item/EnergyItem", 0}, {"Prefabs/Item/EquipItem", 1}, {"Prefabs/Item/FragmentItem", 1}};
    for (const auto& [path, saves] : cases) {
        // Made straight from its template, so neither Spawn nor Init has given it a row.
        auto* item = eng::Instantiate(path)->GetComponent<BaseItem>();
        const int savesBefore = profile.saveCount();
        recorder->Clear();
        item->Pickup();
        EXPECT_EQ(profile.CurrentSkillEnergy(), 0) << path;
        EXPECT_TRUE(PickedUp().empty()) << path;
        // Even the energy item plays Pick1 here: without a row it does not get the gem sound.
        EXPECT_EQ(PlaysOf("Pick1"), 1) << path;
        EXPECT_EQ(profile.saveCount(), savesBefore + saves) << path;
    }
}

}  // namespace
