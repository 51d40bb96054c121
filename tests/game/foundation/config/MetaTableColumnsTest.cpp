/*
 * Checks that each meta table refuses a damaged resource, recovers once the resource is repaired,
 * and reads its columns under the right names. Cases() pairs a loading lookup with a column check
 * for each table, and the first test runs every pair through the same damage, retry and repair
 * steps. The real tables keep static state for the whole process, so the steps work only while
 * nothing has loaded them before. The two tests at the end use rows built by hand and need no
 * resources.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/foundation/config/ConfigAttrType.h"
#include "game/foundation/config/ConfigChannel.h"
#include "game/foundation/config/ConfigCharacterAttr.h"
#include "game/foundation/config/ConfigDailyInstance.h"
#include "game/foundation/config/ConfigDailyTask.h"
#include "game/foundation/config/ConfigDailyTaskBox.h"
#include "game/foundation/config/ConfigEquipAttr.h"
#include "game/foundation/config/ConfigEquipRes.h"
#include "game/foundation/config/ConfigEquipment.h"
#include "game/foundation/config/ConfigGuide.h"
#include "game/foundation/config/ConfigLoadError.h"
#include "game/foundation/config/ConfigOffLineRewards.h"
#include "game/foundation/config/ConfigShopBox.h"
#include "game/foundation/config/ConfigShopItem.h"
#include "game/foundation/config/ConfigSigned.h"
#include "game/foundation/config/ConfigUnlock.h"
#include "game/foundation/config/TableEnvelope.h"
#include "tests/game/foundation/config/ConfigTestSupport.h"

namespace {

// One meta table: a lookup that loads it, and the check of every column of its fixture rows. The
// fixtures (tests/fixtures/config/meta) give each column a value of its own, so a column read
// under another name shows as the reader's default.
struct MetaCase {
    // Views the table's static jsonName. The test builds the resource path and the fixture path
    // from it and looks for it in the error text.
    std::string_view table;
    // Run while the resource is damaged. The row it finds is dropped, since the test waits for the
    // exception.
    std::function<void()> lookup;
    // Run after the repair. Its first row access is what loads the table, so it also proves that
    // the earlier failures left nothing behind.
    std::function<void()> expectColumns;
};

// Makes the pair for one table. The table type is fixed inside the lambda, which lets tables of
// different types share one vector.
template <class Table>
MetaCase Case(std::function<void()> expectColumns) {
    return {Table::jsonName, [] { Table::GetByKey(1); }, std::move(expectColumns)};
}

// Throws on a missing row because ASSERT macros can't be used in a function that returns a value.
// The exception skips the remaining columns of that table, and the test reports it and goes on to
// the next one.
template <class Table>
const Table& Row(int id) {
    const Table* row = Table::GetByKey(id);
    if (!row) throw std::runtime_error(std::string(Table::jsonName) + " has no row " + std::to_string(id));
    return *row;
}

// Building the list looks up nothing: the checks are stored as functions and run when the test
// calls them. This matters because the resource root and the damaged file must be in place before
// the first lookup.
std::vector<MetaCase> Cases() {
    return {
        Case<ConfigUnlock>([] {
            const auto& row = Row<ConfigUnlock>(1);
            EXPECT_EQ(row.PlyaerLevel, 7);
            EXPECT_EQ(row.ExtDesc, "unlock note");
        }),
        Case<ConfigGuide>([] {
            const auto& row = Row<ConfigGuide>(1);
            EXPECT_EQ(row.PlyaerLevel, 4);
            EXPECT_EQ(row.LimitType, 9);
            EXPECT_EQ(row.ExtDesc, "guide note");
        }),
        Case<ConfigEquipment>([] {
            const auto& row = Row<ConfigEquipment>(1);
            EXPECT_EQ(row.ResId, 21);
            EXPECT_EQ(row.EquipType, 2);
            EXPECT_EQ(row.MaxLevel, 30);
            EXPECT_EQ(row.UpgradeCoin, 45);
            EXPECT_EQ(row.Quality, 3);
            EXPECT_EQ(row.NextEquipId, 7);
            EXPECT_EQ(row.SkillId, 3500);
            EXPECT_EQ(row.BaseAttrId, 11);
            // List cells stay raw text with their separators; splitting them is left to the code
            // that uses the row.
            EXPECT_EQ(row.ExtAttrId, "4006|4008|4016|3005");
            EXPECT_EQ(row.ExtDesc, "piece note");
        }),
        Case<ConfigEquipAttr>([] {
            const auto& row = Row<ConfigEquipAttr>(1);
            EXPECT_EQ(row.EquipAttrType, 5);
            EXPECT_FLOAT_EQ(row.Num, 2.5f);
            EXPECT_FLOAT_EQ(row.UpgradeNum, 0.25f);
            EXPECT_EQ(row.Beizhu, "attr note");
        }),
        Case<ConfigEquipRes>([] {
            const auto& row = Row<ConfigEquipRes>(1);
            EXPECT_EQ(row.Name, "EquipSword1");
            EXPECT_EQ(row.Desc, "EquipSword1Desc");
            EXPECT_EQ(row.PrefabPath, "Prefabs/Weapon/Broadsword");
        }),
        Case<ConfigAttrType>([] {
            const auto& row = Row<ConfigAttrType>(1);
            EXPECT_EQ(row.Name, "Attack");
            EXPECT_EQ(row.Desc, "attr type note");
        }),
        Case<ConfigCharacterAttr>([] {
            const auto& row = Row<ConfigCharacterAttr>(1);
            EXPECT_EQ(row.AttrType, 2);
            EXPECT_FLOAT_EQ(row.Value, 12.5f);
            EXPECT_EQ(row.level, 3);
            EXPECT_EQ(row.coins, 150);
            // The chain is bought in Id order and ends where the rows end.
            EXPECT_EQ(ConfigCharacterAttr::NextStep(0), &row);
            // The argument is the Id of the last step bought, with 0 for none. Comparing addresses
            // shows that NextStep returns the table's own row, not a copy.
            EXPECT_EQ(ConfigCharacterAttr::NextStep(1), &Row<ConfigCharacterAttr>(2));
            EXPECT_EQ(ConfigCharacterAttr::NextStep(2), nullptr);
        }),
        Case<ConfigShopItem>([] {
            const auto& row = Row<ConfigShopItem>(1);
            EXPECT_EQ(row.Name, "ShopBoxName");
            EXPECT_EQ(row.Desc, "ShopBoxDesc");
            EXPECT_EQ(row.Icon, "ShopBox");
            EXPECT_EQ(row.ItemNum, 2);
            EXPECT_EQ(row.ItemType, 14);
            EXPECT_EQ(row.BuyType, "4|3");
            EXPECT_EQ(row.BuyNum, "0|100");
            EXPECT_EQ(row.LimitTimes, "3|10");
        }),
        Case<ConfigShopBox>([] {
            const auto& row = Row<ConfigShopBox>(1);
            EXPECT_EQ(row.Name, "ShopBoxTierCommon");
            EXPECT_FLOAT_EQ(row.Num, 0.75f);
            EXPECT_EQ(row.ItemIds, "101|102");
            EXPECT_EQ(row.BoxType, 14);
            EXPECT_EQ(row.Desc, "tier note");
            // A box's tiers are its rows in file order, whatever rows of other boxes lie between.
            const auto ids = [](int boxType) {
                std::vector<int> ids;
                // TiersOf gives pointers to rows, so their ids are collected to compare both
                // content and order.
                for (const ConfigShopBox* tier : ConfigShopBox::TiersOf(boxType))
                    ids.push_back(tier->Id);
                return ids;
            };
            // Rows 1 and 3 belong to box 14 and row 2 lies between them with box 15. A box without
            // rows, such as 16, gives an empty list and no error.
            EXPECT_EQ(ids(14), (std::vector<int>{1, 3}));
            EXPECT_EQ(ids(15), (std::vector<int>{2}));
            EXPECT_EQ(ids(16), (std::vector<int>{}));
        }),
        Case<ConfigSigned>([] {
            const auto& row = Row<ConfigSigned>(1);
            EXPECT_EQ(row.Name, "day one");
            EXPECT_EQ(row.SignType, 2);
            EXPECT_EQ(row.ItemIds, "8|19");
            EXPECT_EQ(row.Desc, "sign note");
        }),
        Case<ConfigDailyTask>([] {
            const auto& row = Row<ConfigDailyTask>(1);
            EXPECT_EQ(row.Name, "TaskLogin");
            EXPECT_EQ(row.Num, 3);
            EXPECT_EQ(row.TaskType, 6);
            EXPECT_EQ(row.GoType, 2);
            EXPECT_EQ(row.AwardNum, 15);
            EXPECT_EQ(row.Desc, "task note");
        }),
        Case<ConfigDailyTaskBox>([] {
            const auto& row = Row<ConfigDailyTaskBox>(1);
            EXPECT_EQ(row.Name, "box");
            EXPECT_EQ(row.Num, 40);
            EXPECT_EQ(row.ItemIds, "15|1000");
            EXPECT_EQ(row.Desc, "box note");
        }),
        Case<ConfigDailyInstance>([] {
            const auto& row = Row<ConfigDailyInstance>(1);
            EXPECT_EQ(row.Name, "DailyCoinInstanceName");
            EXPECT_EQ(row.Desc, "DailyCoinInstanceDesc");
            EXPECT_EQ(row.PlayTimes, 3);
            EXPECT_EQ(row.GameLevelType, 2);
            EXPECT_EQ(row.ExtDesc, "instance note");
        }),
        Case<ConfigOffLineRewards>([] {
            const auto& row = Row<ConfigOffLineRewards>(1);
            EXPECT_EQ(row.Name, "offline");
            EXPECT_EQ(row.BaseItemIds, "8|20");
            EXPECT_EQ(row.UpgradeNums, "5|2");
            EXPECT_EQ(row.RandomItemIds, "1000|19");
            EXPECT_EQ(row.Probs, "0.05|0.5");
            EXPECT_EQ(row.Desc, "offline note");
        }),
        Case<ConfigChannel>([] {
            const auto& row = Row<ConfigChannel>(1);
            EXPECT_EQ(row.Name, "store");
            EXPECT_EQ(row.RateUrl, "https://nightswarm.example/rate");
            EXPECT_EQ(row.MoreGames, 2);
            EXPECT_EQ(row.ShowShare, 1);
            EXPECT_EQ(row.showLeadboard, 3);
            EXPECT_EQ(row.ShowPrivacy, 1);
        }),
    };
}

// The real table classes load once per process, so no other test of this binary loads them.
TEST(MetaTables, ADamagedTableFailsUntilRepairedThenReadsEveryColumn) {
    // Built before the first lookup, since it sets the root and the salt that the lookups load
    // with.
    ConfigResourceRoot root;
    for (const MetaCase& c : Cases()) {
        // The column checks don't name their table, so a failure message depends on this trace.
        SCOPED_TRACE(std::string(c.table));
        const std::string resource = "Configs/" + std::string(c.table) + ".txt";
        const std::string body = ConfigResourceRoot::FixtureBody("meta/" + std::string(c.table) + ".json");
        // Packed with another salt: the checksum no longer matches the body.
        root.Write(resource, TableEnvelope::Pack(body, "a salt the game does not use"));
        // The second attempt shows that a failed load isn't remembered as done. If it were, the
        // second lookup would answer from an empty table instead of throwing.
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                c.lookup();
                ADD_FAILURE() << "a damaged table answered";
            } catch (const ConfigLoadError& error) {
                // With many tables to load, the message has to say which one failed.
                EXPECT_NE(std::string(error.what()).find(c.table), std::string::npos) << error.what();
            }
        }
        // Same body and same path; the salt is the one thing that differs from the damaged file,
        // so a load that now works was refused before because of the checksum alone.
        root.Write(resource, TableEnvelope::Pack(body, ConfigResourceRoot::kTestSalt));
        // An exception from Row or from the load would otherwise leave the loop, and the tables
        // after this one would go unchecked.
        try {
            c.expectColumns();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

// Quality skill k of a piece comes with quality k + 2: none for White, all four for Red.
TEST(MetaTables, AQualitySkillIsActiveFromItsQuality) {
    struct QualityCase {
        int quality;
        std::vector<bool> active;  // skills 0 to 3
    };
    // Worked for quality 3: skill 0 needs 2 and skill 1 needs 3, so both are active, while skill 2
    // needs 4 and skill 3 needs 5.
    const QualityCase cases[] = {
        {1, {false, false, false, false}},
        {2, {true, false, false, false}},
        {3, {true, true, false, false}},
        {5, {true, true, true, true}},
    };
    for (const QualityCase& c : cases) {
        // Just Quality is set on a row built by hand, so the answer has to follow from that field
        // without any table being loaded.
        ConfigEquipment piece;
        piece.Quality = c.quality;
        std::vector<bool> active;
        for (int index = 0; index < 4; ++index)
            active.push_back(piece.IsExtSkillActive(index));
        EXPECT_EQ(active, c.active) << "quality " << c.quality;
        // A negative index needs its own refusal. By the k + 2 rule alone, index -1 would need
        // quality 1 and so count as active for every piece here.
        EXPECT_FALSE(piece.IsExtSkillActive(-1)) << "quality " << c.quality;
    }
}

TEST(MetaTables, AnEquipmentAttributeGrowsFromItsLevelOneValue) {
    ConfigEquipAttr attr;
    attr.Num = 2.5f;
    attr.UpgradeNum = 0.25f;
    // Level 1 is the base value and each further level adds UpgradeNum once: level 2 gives 2.5 +
    // 0.25 = 2.75, and level 10 gives 2.5 + 9 * 0.25 = 4.75.
    EXPECT_FLOAT_EQ(attr.ValueAt(1), 2.5f);
    EXPECT_FLOAT_EQ(attr.ValueAt(2), 2.75f);
    EXPECT_FLOAT_EQ(attr.ValueAt(10), 4.75f);
}

}  // namespace
