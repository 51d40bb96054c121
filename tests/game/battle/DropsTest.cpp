// The drop manager on the shipped main scene, templates and item rows: drop rolls, the layout of
// a fresh run, the timed crate, item icons and award popups.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/pool/PoolManager.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/testing/TestApp.h"
#include "game/battle/Box1Item.h"
#include "game/battle/CameraManager.h"
#include "game/battle/Character.h"
#include "game/battle/EquipPickups.h"
#include "game/battle/GameManager.h"
#include "game/battle/InstantPickups.h"
#include "game/battle/ItemManager.h"
#include "game/battle/MapManager.h"
#include "game/battle/Monster.h"
#include "game/battle/MonsterManager.h"
#include "game/battle/RoulettePickups.h"
#include "game/foundation/config/ConfigGameLevel.h"
#include "game/foundation/config/ConfigGameLevelMonster.h"
#include "game/foundation/config/ConfigItem.h"
#include "game/foundation/config/ConfigItemRes.h"
#include "game/foundation/config/ConfigMonster.h"
#include "game/foundation/config/ConfigMonsterRes.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/foundation/ui/BaseUI.h"
#include "game/foundation/ui/UIManager.h"
#include "game/foundation/util/Utils.h"
#include "game/meta/AwardItemData.h"
#include "tests/game/battle/PickupScene.h"

namespace {

using eng::Vec2;
using eng::Vec3;
using Ids = std::vector<int>;

// Adds to PickupScene what the drop tests ask again and again: which rows lie on the ground, how
// far an item is from a point, and whether it is inside the walk rectangle.
class Drops : public PickupScene {
  protected:
    ItemManager& Items() const { return *ItemManager::Instance(); }
    // The rows of what lies on the ground, in the order it fell.
    static Ids GroundIds() {
        // One id per pickup with repeats kept, so a comparison checks the kind, the number and the
        // order of the drops at once.
        Ids ids;
        for (const BaseItem* item : Ground())
            ids.push_back(item->_ConfigItem->Id);
        return ids;
    }
    // Measured in the plane; z is left out, and InsideWalk checks it instead.
    static float Distance(const BaseItem* item, Vec2 to) {
        return Vec2::Distance(item->transform().position().xy(), to);
    }
    // The edges count as inside, so an item exactly on a corner passes. z must be exactly 0, which
    // catches a height carried over from the point of the drop.
    static bool InsideWalk(const BaseItem* item) {
        const Vec3 p = item->transform().position();
        return p.x >= MapManager::MinWalkX() && p.x <= MapManager::MaxWalkX() &&
               p.y >= MapManager::MinWalkY() && p.y <= MapManager::MaxWalkY() && p.z == 0;
    }
};

// Ids and rates are paired by their index. The rates used are 1 and 0 only, which makes each roll
// certain and the expected ground exact.
TEST_F(Drops, EachSlotRollsOnItsOwnAndASlotWithoutItsPairOrRowIsSkipped) {
    // exp is the gain, not the total. A null warning means that the log isn't looked at, not that
    // it must be empty.
    struct Case {
        const char* label;
        Ids items;
        std::vector<float> rates;
        Ids want;
        int exp;
        const char* warning;
    };
    // Two of the rows traced: {1} with rates {1, 1} drops item 1 from slot 0, while slot 1 has no
    // id and is logged. {20, 1, 20} leaves only item 1 on the ground, and the two experience rows
    // add 1 each to the run, 2 together.
    const Case cases[] = {
        {"every slot rolls on its own", {1, 4, 5}, {1, 1, 1}, {1, 4, 5}, 0, nullptr},
        {"a rate of 0 does not drop", {1, 4}, {0, 1}, {4}, 0, nullptr},
        {"a rate without its id", {1}, {1, 1}, {1}, 0, "drop slot 1 has a rate but no item id"},
        {"an id without its rate never rolls", {1, 4}, {1}, {1}, 0, nullptr},
        {"an id without a row", {999, 4}, {1, 1}, {4}, 0, "drop slot 0 names an item without a row:999"},
        {"experience goes to the run at once", {20, 1, 20}, {1, 1, 1}, {1}, 2, nullptr},
        {"equipment takes the shared look", {21}, {1}, {21}, 0, nullptr},
    };
    PlayerInfo& profile = PlayerInfo::Instance();
    for (const Case& c : cases) {
        // The ground and the experience carry over from case to case, so the first is emptied and
        // the second noted before the drop.
        ClearGround();
        const int exp = profile.CurrentExp();
        // A capture of its own for each case, so a warning from an earlier one can't satisfy this
        // one.
        eng::testing::LogCapture log;

        Items().CreateItem(c.items, c.rates, {2, 2, 0}, 1);

        EXPECT_EQ(GroundIds(), c.want) << c.label;
        EXPECT_EQ(profile.CurrentExp(), exp + c.exp) << c.label;
        if (c.warning) {
            EXPECT_TRUE(log.Contains(c.warning)) << c.label;
        }
    }
    // Looks at what the last case left behind, which is the equipment row; a case added after it
    // would change what is checked here.
    ASSERT_EQ(Ground().size(), 1u);
    EXPECT_NE(dynamic_cast<EquipItem*>(Ground()[0]), nullptr);
}

TEST_F(Drops, TheFirstDropLiesOnTheMonsterAndTheOthersScatterInsideTheWalkRectangle) {
    // A level on the fixed map, whose walk rectangle is 22 units across.
    Replace<ConfigGameLevel>(
        R"([{"Id": 1, "LevelId": 1, "MapId": 3, "GameLevelMonster": "", "GameLevelBoss": ""}])");
    StartLevel(1);
    // Half of the 22 units. This stops the test early if the level didn't get the fixed map, as
    // the positions below depend on it.
    ASSERT_NEAR(MapManager::MaxWalkX(), 11, 1e-4f);
    // Round brackets matter: this is eight ids of value 1, where braces would give the two ids 8
    // and 1.
    const Ids eight(8, 1);
    const std::vector<float> always(8, 1);
    const Vec2 open{1, 1};
    Items().CreateItem(eight, always, {open.x, open.y, 0}, 1);
    const std::vector<BaseItem*> scattered = Ground();
    ASSERT_EQ(scattered.size(), 8u);
    // The first drop sits a hundredth of a unit off the given point, well inside the ring where
    // the others land.
    EXPECT_NEAR(Distance(scattered[0], open), 0.01f, 1e-4f);
    // Starts at 1 to leave out the first drop. The others lie between 0.1 and 0.5 units away, with
    // a little room for float error at both ends.
    for (std::size_t i = 1; i < scattered.size(); ++i) {
        EXPECT_GE(Distance(scattered[i], open), 0.1f - 1e-4f) << i;
        EXPECT_LE(Distance(scattered[i], open), 0.5f + 1e-4f) << i;
        EXPECT_TRUE(InsideWalk(scattered[i])) << i;
    }

    ClearGround();
    // From the lower right corner a free scatter would leave the rectangle on two sides, so this
    // shows that the positions are held inside. The z of 5 given with it must not reach the items.
    const Vec2 corner{MapManager::MaxWalkX(), MapManager::MinWalkY()};
    Items().CreateItem(eight, always, {corner.x, corner.y, 5}, 1);
    ASSERT_EQ(Ground().size(), 8u);
    for (const BaseItem* item : Ground())
        EXPECT_TRUE(InsideWalk(item))
            << item->transform().position().x << ", " << item->transform().position().y;
}

// The boxes come from real deaths, not from a direct CreateItem call, so the way from the
// monster's kind to the box's award number is covered too.
TEST_F(Drops, ABossSkillBoxCarriesThreeAndAnyOtherMonstersOne) {
    // The rows differ in MonsterType and in their look. Item 7 at a rate of 1 makes each of them
    // drop its box for certain.
    Replace<ConfigMonster>(R"([
      {"Id": 1, "ResId": 1, "Attack": 5, "Life": 20, "moveXSpeed": 1, "moveYSpeed": 1, "MonsterType": 1, "DeadSkillIds": "0", "ItemId": "7", "DropItemRate": "1"},
      {"Id": 2, "ResId": 6, "Attack": 5, "Life": 20, "moveXSpeed": 1, "moveYSpeed": 1, "MonsterType": 2, "DeadSkillIds": "0", "ItemId": "7", "DropItemRate": "1"},
      {"Id": 3, "ResId": 8, "Attack": 5, "Life": 20, "moveXSpeed": 1, "moveYSpeed": 1, "MonsterType": 3, "DeadSkillIds": "0", "ItemId": "7", "DropItemRate": "1"}
    ])");
    Replace<ConfigGameLevelMonster>(R"([{"Id": 1, "MonsterId": 1, "IsFollowPlayer": 1}])");
    const std::pair<int, int> cases[] = {{1, 1}, {2, 1}, {3, 3}};  // monster row, award number
    for (const auto& [row, awardNum] : cases) {
        // The box of the previous monster has to go, or the count of one below would fail.
        ClearGround();
        const ConfigMonster& config = *ConfigMonster::GetByKey(row);
        // The template is found through the row's ResId, so each monster gets the body that
        // belongs to it, unlike BattleScene::Spawn with its default path.
        eng::GameObject* object = eng::PoolManager::Pools("Monster").Spawn(
            eng::Resources::Load<eng::Template>(ConfigMonsterRes::GetByKey(config.ResId)->path));
        object->transform().SetPosition({4, 4, 0});
        auto* monster = object->GetComponent<Monster>();
        monster->Init(config, *ConfigGameLevelMonster::GetByKey(1));
        // Init doesn't need this entry, but the monster should be listed among the live ones
        // before it dies, as a spawned one would be.
        monsters->MonsterList.emplace_back(monster);

        // Damage equal to the full life of 20 kills with one blow.
        monster->ApplyDamage(config.Life, false, 0);

        ASSERT_EQ(Ground().size(), 1u) << row;
        auto* box = dynamic_cast<Box2Item*>(Ground()[0]);
        ASSERT_NE(box, nullptr) << row;
        EXPECT_EQ(box->AwardNum(), awardNum) << row;
    }
}

TEST_F(Drops, AFreshRunGetsFiveGemsAroundTheCharacterAndTheCoinBoxAboveItAResumedRunNothing) {
    PlayerInfo& profile = PlayerInfo::Instance();
    // A game time above 0 in the profile marks the run as resumed. StartLevel resets only the
    // battle clock, so the 42 is still there when the run starts.
    profile.SetCurrentGameTime(42);
    StartLevel(1, true);
    EXPECT_TRUE(Ground().empty()) << "a resumed run";

    profile.SetCurrentGameTime(0);
    // Keeps the start items, which StartLevel would otherwise clear away before they could be
    // checked.
    StartLevel(1, true);
    const Vec2 hero = Hero().transform().position().xy();
    // The gems fall first and the box last, so indices 0 to 4 below are gems and 5 is the box. The
    // size is settled here too, before those indices are used.
    ASSERT_EQ(GroundIds(), (Ids{1, 1, 1, 1, 1, ItemManager::kStartCoinBoxItemId}));
    // Each gem lies one unit from the character; the angle is left open.
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(Distance(Ground()[i], hero), 1, 1e-4f) << i;
    EXPECT_NEAR(Distance(Ground()[5], hero + Vec2{0, 1}), 0, 1e-5f);
    EXPECT_NE(dynamic_cast<CoinBoxItem*>(Ground()[5]), nullptr);
}

// Calls Tick directly for the exact limit, then lets the running battle move the timer to show
// that a boss fight doesn't stop it.
TEST_F(Drops, ACrateFallsNearTheViewEachTimeMoreThanTenSecondsHavePassedBossFightsIncluded) {
    // The frames run by the fixture may have moved the timer already, so it is set to a known
    // start.
    Items().tempBoxItem1Time = 0;
    Items().Tick(10);
    EXPECT_TRUE(Ground().empty()) << "ten seconds exactly";
    // 10 + 0.01 is the first total above the limit; ten alone was not enough.
    Items().Tick(0.01f);
    ASSERT_EQ(GroundIds(), Ids{ItemManager::kCrateItemId});
    EXPECT_NE(dynamic_cast<Box1Item*>(Ground()[0]), nullptr);
    EXPECT_NEAR(Distance(Ground()[0], CameraManager::Center()), 5, 1e-3f);
    EXPECT_TRUE(InsideWalk(Ground()[0]));
    // The timer starts again from 0 and the hundredth beyond ten seconds is dropped.
    EXPECT_EQ(Items().tempBoxItem1Time, 0);

    // 7 kept and 3.1 more make 10.1, just past the limit. Had Init cleared the timer, 3.1 s would
    // bring no crate.
    Items().tempBoxItem1Time = 7;
    Items().Init();
    EXPECT_EQ(Items().tempBoxItem1Time, 7) << "the timer carries over into the next run";
    GameManager::fightState = FightState::Boss;
    StepSeconds(3.1f);
    // One id, not two: the first crate has to be gone after Init, and only the new one lies there.
    EXPECT_EQ(GroundIds(), Ids{ItemManager::kCrateItemId});
}

TEST_F(Drops, IconsComeFromTheItemAtlasAndAnyOtherSlotShowsTheWeaponFragment) {
    // Slots 1 to 6 are the equipment kinds; 0 and 7 lie just outside on either side and must fall
    // back to the weapon's fragment.
    const std::map<int, const char*> fragments = {
        {0, "SuiPianWeapon"}, {1, "SuiPianWeapon"}, {2, "SuiPianWrister"}, {3, "SuiPianRing"},
        {4, "SuiPianCloth"},  {5, "SuiPianBelt"},   {6, "SuiPianShoes"},   {7, "SuiPianWeapon"}};
    for (const auto& [slot, name] : fragments) {
        const auto icon = ItemManager::FragmentIcon(static_cast<EquipType>(slot));
        ASSERT_NE(icon, nullptr) << slot;
        // Compares the results of both lookups, so a slot that gave some other existing icon would
        // fail as well.
        EXPECT_EQ(icon, ItemManager::ItemIcon(name)) << slot;
    }
    EXPECT_EQ(ItemManager::ItemIcon("NoSuchIcon"), nullptr);
    for (const ConfigItemRes& look : ConfigItemRes::datas()) {
        // A look may have no icon name; only a name that is given must lead to an icon.
        if (!look.IconName.empty()) {
            EXPECT_NE(ItemManager::ItemIcon(look.IconName), nullptr) << look.Id;
        }
    }
}

TEST_F(Drops, TheListAwardGrantsEveryRowWithACountAndQueuesOnePopup) {
    // Row 8 gives 10 coins, row 19 gives 5 gems and row 40 has a count of 0. Id 999 is left out on
    // purpose, to stand for a missing row.
    Replace<ConfigItem>(R"([
      {"Id": 8, "Num": 10, "ItemType": 4, "ResId": 105},
      {"Id": 19, "Num": 5, "ItemType": 11, "ResId": 111},
      {"Id": 40, "Num": 0, "ItemType": 4, "ResId": 105}
    ])");
    struct Case {
        const char* label;
        const char* ids;
        int coins;
        int gems;
        std::vector<std::pair<int, int>> shown;
    };
    // In "8|19|8" row 8 is granted twice, 10 + 10 = 20 coins, and is shown as two cells: repeats
    // are neither merged nor dropped.
    const Case cases[] = {
        {"every row granted once and shown", "8|19|8", 20, 5, {{8, 10}, {19, 5}, {8, 10}}},
        {"rows without a count or a row are skipped", "40|999|19", 0, 5, {{19, 5}}},
        {"nothing granted opens nothing", "40|999", 0, 0, {}},
    };
    PlayerInfo& profile = PlayerInfo::Instance();
    for (const Case& c : cases) {
        const int coins = profile.CoinsNum();
        const int gems = profile.GemsNum();
        // Popups from earlier cases stay in the queue, so the growth is checked and not the total.
        const std::size_t popups = Queued(UIID::AwardItemDialog).size();

        ItemManager::ShowAwardItemDialog(c.ids, "Title", "Desc");

        EXPECT_EQ(profile.CoinsNum(), coins + c.coins) << c.label;
        EXPECT_EQ(profile.GemsNum(), gems + c.gems) << c.label;
        const auto queued = Queued(UIID::AwardItemDialog);
        ASSERT_EQ(queued.size(), popups + (c.shown.empty() ? 0 : 1)) << c.label;
        // Without a new popup, back() would be the one of an earlier case, or nothing at all.
        if (c.shown.empty()) continue;
        // The pointer form of any_cast gives null for another type instead of throwing, so the
        // check below can report it. The pointer leads into the local queue, which lives until the
        // end of this case.
        const auto* award = std::any_cast<AwardItemData>(&queued.back().Arg);
        ASSERT_NE(award, nullptr) << c.label;
        EXPECT_EQ(queued.back().ArgsName, "AwardItemData");
        EXPECT_EQ(award->Title, "Title");
        EXPECT_EQ(award->Desc, "Desc");
        std::vector<std::pair<int, int>> shown;
        for (const ItemCellData& cell : award->ItemCellDatas)
            shown.emplace_back(cell.Id, cell.Num);
        EXPECT_EQ(shown, c.shown) << c.label;
    }

    // The one-item popup shows what its caller granted already.
    const int coins = profile.CoinsNum();
    // The count of 25 is only displayed; the coins must be the same before and after.
    ItemManager::ShowAwardItemDialog(8, 25);
    const auto& opened = UIManager::Instance()->OpenedUIs();
    EXPECT_TRUE(std::any_of(opened.begin(), opened.end(), [](const BaseUI* ui) {
        return ui->ID == UIID::AwardItemDialog && ui->IsShow();
    })) << "opened at once";
    EXPECT_EQ(profile.CoinsNum(), coins);
}

TEST_F(Drops, CountsOfCoinsExperienceGemsFragmentsAndEnergyAddUp) {
    const std::vector<int> merged = {4, 10, 11, 12, 13};
    // Runs through the whole range, so a type that merges without being in the list fails just as
    // one that should merge and doesn't.
    for (int type = 0; type <= 16; ++type) {
        const bool want = std::find(merged.begin(), merged.end(), type) != merged.end();
        EXPECT_EQ(ItemManager::IsMergeItemType(type), want) << type;
    }
}

// Every row a monster, a crate or a run start can leave on the ground has a template whose pickup
// fits its kind.
TEST_F(Drops, EveryItemThatCanLieOnTheGroundHasATemplateOfItsKind) {
    Ids ground = {ItemManager::kStartEnergyItemId, ItemManager::kCrateItemId,
                  ItemManager::kStartCoinBoxItemId};
    // A crate is laid first only to read the reward ids from its component, as they aren't in the
    // item row.
    const Box1Item* crate = dynamic_cast<const Box1Item*>(Lay(ItemManager::kCrateItemId, {3, 3}));
    ASSERT_NE(crate, nullptr);
    ground.insert(ground.end(), crate->RewardItemIds.begin(), crate->RewardItemIds.end());
    // Ids shared by several monsters are kept and simply tried again; the drop rate is ignored, so
    // even an item with a rate of 0 needs its template.
    for (const ConfigMonster& monster : ConfigMonster::datas()) {
        for (int id : Utils::StrToIntList(monster.ItemId))
            ground.push_back(id);
    }
    // The expected class for each item type, as a cast that must succeed. A new type that can lie
    // on the ground needs an entry here.
    const std::map<ItemType, bool (*)(const BaseItem*)> kinds = {
        {ItemType::SkillEnergyItem,
         [](const BaseItem* i) { return dynamic_cast<const EnergyItem*>(i) != nullptr; }},
        {ItemType::BoxItem1, [](const BaseItem* i) { return dynamic_cast<const Box1Item*>(i) != nullptr; }},
        {ItemType::BoxItem2, [](const BaseItem* i) { return dynamic_cast<const Box2Item*>(i) != nullptr; }},
        {ItemType::CoinItem, [](const BaseItem* i) { return dynamic_cast<const CoinItem*>(i) != nullptr; }},
        {ItemType::LifeItem, [](const BaseItem* i) { return dynamic_cast<const LifeItem*>(i) != nullptr; }},
        {ItemType::MagnetItem,
         [](const BaseItem* i) { return dynamic_cast<const MagnetItem*>(i) != nullptr; }},
        {ItemType::BombItem, [](const BaseItem* i) { return dynamic_cast<const BombItem*>(i) != nullptr; }},
        {ItemType::EquipItem, [](const BaseItem* i) { return dynamic_cast<const EquipItem*>(i) != nullptr; }},
        {ItemType::CoinBoxItem,
         [](const BaseItem* i) { return dynamic_cast<const CoinBoxItem*>(i) != nullptr; }},
        {ItemType::FragmentItem,
         [](const BaseItem* i) { return dynamic_cast<const FragmentItem*>(i) != nullptr; }},
    };
    for (int id : ground) {
        const ConfigItem* row = ConfigItem::GetByKey(id);
        ASSERT_NE(row, nullptr) << id;
        const auto type = static_cast<ItemType>(row->ItemType);
        // Experience is added to the run at once and never lies on the ground, so it needs no
        // template.
        if (type == ItemType::EXPItem) continue;
        BaseItem* item = Lay(*row, {3, 3});
        ASSERT_NE(item, nullptr) << id;
        // Asked before at(), which would throw for a type without an entry and hide the id that
        // caused it.
        ASSERT_TRUE(kinds.count(type)) << id;
        EXPECT_TRUE(kinds.at(type)(item)) << id;
    }
}

}  // namespace
