/*
 * Checks the tables of the build against each other and against the ids that game code asks for,
 * so a data edit that breaks a reference fails here. Before each test the fixture sets the asset
 * root and then the salt, which the table lookups depend on. The tests walk the rows of one table,
 * split list cells with Ids and look up the named rows, often through ExpectRows. EXPECT reports a
 * broken row and goes on, so one run can list many; ASSERT ends the test at once and mainly guards
 * a pointer that is read next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/testing/TestApp.h"
#include "game/foundation/config/ConfigAttrType.h"
#include "game/foundation/config/ConfigCamera.h"
#include "game/foundation/config/ConfigCameraSize.h"
#include "game/foundation/config/ConfigChannel.h"
#include "game/foundation/config/ConfigCharacter.h"
#include "game/foundation/config/ConfigCharacterAttr.h"
#include "game/foundation/config/ConfigDailyInstance.h"
#include "game/foundation/config/ConfigDailyTask.h"
#include "game/foundation/config/ConfigDailyTaskBox.h"
#include "game/foundation/config/ConfigEffect.h"
#include "game/foundation/config/ConfigEquipAttr.h"
#include "game/foundation/config/ConfigEquipRes.h"
#include "game/foundation/config/ConfigEquipment.h"
#include "game/foundation/config/ConfigGameLevel.h"
#include "game/foundation/config/ConfigGameLevelMonster.h"
#include "game/foundation/config/ConfigGuide.h"
#include "game/foundation/config/ConfigItem.h"
#include "game/foundation/config/ConfigItemRes.h"
#include "game/foundation/config/ConfigLearnSkill.h"
#include "game/foundation/config/ConfigMap.h"
#include "game/foundation/config/ConfigMonster.h"
#include "game/foundation/config/ConfigMonsterRes.h"
#include "game/foundation/config/ConfigOffLineRewards.h"
#include "game/foundation/config/ConfigPlayerLevel.h"
#include "game/foundation/config/ConfigProjectile.h"
#include "game/foundation/config/ConfigShopBox.h"
#include "game/foundation/config/ConfigShopItem.h"
#include "game/foundation/config/ConfigSigned.h"
#include "game/foundation/config/ConfigSkill.h"
#include "game/foundation/config/ConfigSkillEnergy.h"
#include "game/foundation/config/ConfigTip.h"
#include "game/foundation/config/ConfigUnlock.h"
#include "game/foundation/config/IntegritySalt.h"
#include "game/foundation/config/IntegritySettings.h"
#include "game/foundation/util/ResourceManager.h"
#include "game/foundation/util/Utils.h"

namespace {

// The tables as the build packed them, checked with the shipped salt setting.
class ShippedTables : public ::testing::Test {
  protected:
    void SetUp() override {
        // The root comes first, because the salt setting on the next line is itself read as a
        // resource below it.
        eng::Resources::SetRoot(NS_BUILD_ASSETS);
        IntegritySettings::SetSalt(
            IntegritySalt::Parse(eng::Resources::ReadText(IntegritySalt::kSettingPath)));
    }
};

// The ids of a "|" list cell, without the "0" that means none.
std::vector<int> Ids(std::string_view list) {
    // A cell "4|0|7" gives 4 and 7. Positions shift when a 0 is dropped, so lists that pair up by
    // position are compared with the plain Utils splitters instead.
    std::vector<int> ids;
    for (int id : Utils::StrToIntList(list)) {
        if (id != 0) ids.push_back(id);
    }
    return ids;
}

// Looks up each id of the list in Table; column and owner serve the message alone. A list that is
// empty or holds just "0" passes, so a column that must name something needs a separate check by
// the caller.
template <class Table>
void ExpectRows(std::string_view column, std::string_view list, int owner) {
    for (int id : Ids(list)) {
        EXPECT_NE(Table::GetByKey(id), nullptr)
            << column << " of row " << owner << " names missing row " << id;
    }
}

// "Prefabs/Monster/Slime01" gives "Slime01". Without a slash, rfind returns npos, and npos + 1
// wraps to 0, so the whole path comes back. The result views the caller's string and must not
// outlive it.
std::string_view LastSegment(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

// An empty table fails as well, since a file that loads but holds no rows is of no use to the
// game.
template <class Table>
void ExpectLoads() {
    EXPECT_FALSE(Table::datas().empty()) << Table::jsonName;
}

// The fold calls ExpectLoads once per type, from left to right. An empty table is reported and the
// rest still run, but an exception from a load ends the test at that table.
template <class... Tables>
void ExpectAllLoad() {
    (ExpectLoads<Tables>(), ...);
}

TEST_F(ShippedTables, EveryTableLoads) {
    ExpectAllLoad<ConfigGameLevel, ConfigGameLevelMonster, ConfigMonster, ConfigMonsterRes, ConfigMap,
                  ConfigCamera, ConfigCameraSize, ConfigSkill, ConfigLearnSkill, ConfigSkillEnergy,
                  ConfigProjectile, ConfigItem, ConfigItemRes, ConfigEffect, ConfigTip, ConfigCharacter,
                  ConfigPlayerLevel, ConfigChannel, ConfigUnlock, ConfigGuide, ConfigEquipment,
                  ConfigEquipAttr, ConfigEquipRes, ConfigAttrType, ConfigCharacterAttr, ConfigShopItem,
                  ConfigShopBox, ConfigSigned, ConfigDailyTask, ConfigDailyTaskBox, ConfigDailyInstance,
                  ConfigOffLineRewards>();
}

TEST_F(ShippedTables, RowsTheCodeAsksForByIdExist) {
    for (int id : {3008, 3009, 5000, 5001, 5002, 3500, 6015})
        EXPECT_NE(ConfigSkill::GetByKey(id), nullptr) << id;
    for (int id :
         {1, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 31, 32, 1000, 1001, 1002, 1003, 1004, 1005}) {
        EXPECT_NE(ConfigItem::GetByKey(id), nullptr) << id;
    }
    // The look that every item of type 8 uses in place of its own ResId;
    // MonstersSkillsAndItemsResolve relies on the same row.
    EXPECT_NE(ConfigItemRes::GetByKey(2001), nullptr);
    for (int type = 1; type <= 7; ++type) {
        // Must stop the test on a missing row, because the next line reads through the pointer.
        ASSERT_NE(ConfigTip::GetByKey(type), nullptr) << type;
        // Id and TipType have to agree, so that a tip type can serve directly as the key.
        EXPECT_EQ(ConfigTip::GetByKey(type)->TipType, type);
    }
    EXPECT_NE(ConfigCharacter::GetByKey(1), nullptr);
    EXPECT_NE(ConfigGameLevel::GetByKey(1), nullptr);
    // Player and battle levels are looked up from 1 upward, one row per level.
    for (int level = 1; level <= 30; ++level) {
        // Both tables are keyed by the level number itself, so a gap in the ids would leave a
        // level without its row.
        EXPECT_NE(ConfigPlayerLevel::GetByKey(level), nullptr) << level;
        EXPECT_NE(ConfigSkillEnergy::GetByKey(level), nullptr) << level;
    }
    // Home features and guide steps without a row would stay locked or never show.
    for (int feature = 1; feature <= 8; ++feature)
        EXPECT_NE(ConfigUnlock::GetByKey(feature), nullptr) << feature;
    for (int step = 1; step <= 2; ++step)
        EXPECT_NE(ConfigGuide::GetByKey(step), nullptr) << step;
}

TEST_F(ShippedTables, LevelsAndWavesAreConsistent) {
    for (const ConfigGameLevel& level : ConfigGameLevel::datas()) {
        EXPECT_NE(ConfigMap::GetByKey(level.MapId), nullptr) << level.Id;
        ExpectRows<ConfigGameLevelMonster>("GameLevelMonster", level.GameLevelMonster, level.Id);
        ExpectRows<ConfigGameLevelMonster>("GameLevelBoss", level.GameLevelBoss, level.Id);
        ExpectRows<ConfigItem>("LevelItemIds5", level.LevelItemIds5, level.Id);
        ExpectRows<ConfigItem>("LevelItemIds10", level.LevelItemIds10, level.Id);
        ExpectRows<ConfigItem>("PassLevelItemIds", level.PassLevelItemIds, level.Id);
        // ExpectRows lets an empty list pass, so the need for at least one boss is stated here.
        // Without one, lastBoss would stay 0 and say nothing about the level.
        ASSERT_FALSE(Ids(level.GameLevelBoss).empty()) << level.Id;
        float lastBoss = 0;
        // A boss holds the clock, so a boss entry that could repeat would spawn again and again,
        // and one with more than one monster would win the level before all of them are dead.
        for (int id : Ids(level.GameLevelBoss)) {
            const ConfigGameLevelMonster* boss = ConfigGameLevelMonster::GetByKey(id);
            // ExpectRows has already reported this missing row above, so it is skipped to avoid
            // reading through null.
            if (!boss) continue;
            // The bound is strict: equal times count as an entry that could repeat.
            EXPECT_LT(boss->StopTime, boss->MonsterTime) << id;
            EXPECT_EQ(boss->MonsterNum, 1) << id;
            EXPECT_EQ(boss->TipType, 5) << id;
            // Taking the maximum makes the order of the list irrelevant: bosses at 600 and 300
            // count as 600, the same as 300 and 600.
            lastBoss = std::max(lastBoss, boss->MonsterTime);
        }
        // The second reward box needs 600 seconds on the clock, which stops for the bosses.
        if (level.GameLevelType == 1) {
            // Asked of type 1 levels alone. Bosses at 300 and 600 pass; with the last one at 540
            // the check fails.
            EXPECT_GE(lastBoss, 600.0f) << level.Id;
        }
    }
    for (const ConfigGameLevelMonster& entry : ConfigGameLevelMonster::datas()) {
        EXPECT_NE(ConfigMonster::GetByKey(entry.MonsterId), nullptr) << entry.Id;
        // Strictly positive: an entry with a zero interval fails here.
        EXPECT_GT(entry.Frequency, 0.0f) << entry.Id;
        // Zero or less means the entry names no camera size, so there is nothing to look up.
        if (entry.CameraSizeId > 0) {
            EXPECT_NE(ConfigCameraSize::GetByKey(entry.CameraSizeId), nullptr) << entry.Id;
        }
    }
    for (const ConfigMap& map : ConfigMap::datas()) {
        EXPECT_GT(map.width, 0) << map.Id;
        EXPECT_GT(map.height, 0) << map.Id;
        // The name has to repeat the last part of the path. Monster looks and projectiles are held
        // to the same rule in the next test.
        EXPECT_EQ(map.Name, LastSegment(map.path)) << map.Id;
    }
}

TEST_F(ShippedTables, MonstersSkillsAndItemsResolve) {
    for (const ConfigMonster& monster : ConfigMonster::datas()) {
        EXPECT_NE(ConfigMonsterRes::GetByKey(monster.ResId), nullptr) << monster.Id;
        ExpectRows<ConfigSkill>("SkillId", monster.SkillId, monster.Id);
        ExpectRows<ConfigSkill>("DeadSkillIds", monster.DeadSkillIds, monster.Id);
        ExpectRows<ConfigItem>("ItemId", monster.ItemId, monster.Id);
        // Rates and items pair up by position, so the raw lists are counted with their zeros. Ids
        // would drop a "0" item and make a correct pair of lists look uneven.
        EXPECT_EQ(Utils::StrToFloatList(monster.DropItemRate).size(),
                  Utils::StrToIntList(monster.ItemId).size())
            << monster.Id;
    }
    for (const ConfigMonsterRes& res : ConfigMonsterRes::datas())
        EXPECT_EQ(res.Name, LastSegment(res.path)) << res.Id;
    for (const ConfigProjectile& projectile : ConfigProjectile::datas()) {
        EXPECT_EQ(projectile.Name, LastSegment(projectile.Path)) << projectile.Id;
    }
    for (const ConfigSkill& skill : ConfigSkill::datas()) {
        ExpectRows<ConfigProjectile>("ProjectileIds", skill.ProjectileIds, skill.Id);
        // Zero or less means the skill has no effect, which is allowed.
        if (skill.EffectId > 0) {
            EXPECT_NE(ConfigEffect::GetByKey(skill.EffectId), nullptr) << skill.Id;
        }
    }
    for (const ConfigLearnSkill& line : ConfigLearnSkill::datas()) {
        for (int id : Ids(line.SkillIds)) {
            const ConfigSkill* level = ConfigSkill::GetByKey(id);
            // Stops the whole test, since the level's fields are read right after. The icon test
            // skips missing levels and depends on this report.
            ASSERT_NE(level, nullptr) << line.Id << " names missing skill " << id;
            // The levels of one line are steps of the same skill, so they share the line's
            // SkillType.
            EXPECT_EQ(level->SkillType, line.SkillType) << line.Id << " level " << id;
        }
    }
    for (const ConfigItem& item : ConfigItem::datas()) {
        // For example, an item of type 8 with ResId 5 is checked against look 2001, while any
        // other type with ResId 5 is checked against look 5.
        const int look = item.ItemType == 8 ? 2001 : item.ResId;  // equipment: ResId is the equipment
        EXPECT_NE(ConfigItemRes::GetByKey(look), nullptr) << item.Id;
    }
    for (const ConfigPlayerLevel& level : ConfigPlayerLevel::datas()) {
        ExpectRows<ConfigItem>("ItemIds", level.ItemIds, level.Id);
    }
}

// The level-up, the skill box and the pause screen draw every level of a line as a card with its
// icon. Owned skills are counted by their row's group and candidates drawn by their line's, so a
// level filed under another group would be offered past the limits or never upgraded.
TEST_F(ShippedTables, EveryOfferedLevelHasItsIconAndItsLinesGroup) {
    // The tests that load sprites build an app first and keep it until their end; those that read
    // tables alone do without one.
    eng::testing::TestApp app(NS_BUILD_ASSETS);
    for (const ConfigLearnSkill& line : ConfigLearnSkill::datas()) {
        for (int id : Ids(line.SkillIds)) {
            const ConfigSkill* level = ConfigSkill::GetByKey(id);
            if (!level) continue;  // a missing level is reported by MonstersSkillsAndItemsResolve
            // The row's own group must equal that of the line which offers it, so both ways of
            // counting meet the same number.
            EXPECT_EQ(level->BigSkillType, line.BigSkillType) << line.Id << " level " << id;
            EXPECT_NE(ResourceManager::Instance().LoadSprite(level->IconName, "SpriteAtlas/SkillSpriteAtlas"),
                      nullptr)
                << "skill " << id << " icon \"" << level->IconName << '"';
        }
    }
}

// Works on its own copy. The cast to unsigned char is needed because tolower is undefined for
// negative values other than EOF, and a plain char above 127 may be negative.
std::string Lower(std::string text) {
    for (char& ch : text)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
}

// The equipment screens draw every piece with its icon, its attribute and the skills its quality
// unlocks, the merge bench makes the next quality of the same slot, and the developer grant draws
// a piece id from 1 to the number of rows.
TEST_F(ShippedTables, EquipmentPiecesResolveAndMergeUpTheQualities) {
    eng::testing::TestApp app(NS_BUILD_ASSETS);
    auto& sprites = ResourceManager::Instance();
    const auto& pieces = ConfigEquipment::datas();
    // Looking up every number from 1 to the row count proves that the ids have no gaps. With 60
    // rows and one of them numbered 61, some id from 1 to 60 would be missing and a draw could hit
    // it.
    for (int id = 1; id <= static_cast<int>(pieces.size()); ++id)
        EXPECT_NE(ConfigEquipment::GetByKey(id), nullptr) << "piece ids leave out " << id;
    // Piece 31 is asked for by its id and has to be of EquipType 1, the type whose skill and
    // prefab are checked further down.
    const ConfigEquipment* fallbackWeapon = ConfigEquipment::GetByKey(31);
    ASSERT_NE(fallbackWeapon, nullptr);
    EXPECT_EQ(fallbackWeapon->EquipType, 1);
    // Six slots times five qualities make 30 combinations, and each needs at least one piece. More
    // than one is fine.
    for (int slot = 1; slot <= 6; ++slot) {
        for (int quality = 1; quality <= 5; ++quality) {
            EXPECT_TRUE(std::any_of(pieces.begin(), pieces.end(),
                                    [&](const ConfigEquipment& piece) {
                                        return piece.EquipType == slot && piece.Quality == quality;
                                    }))
                << "no piece of slot " << slot << " and quality " << quality;
        }
    }
    for (const ConfigEquipment& piece : pieces) {
        // Several checks below print no id, so the trace tells which piece they are about.
        SCOPED_TRACE("piece " + std::to_string(piece.Id));
        const ConfigEquipRes* look = ConfigEquipRes::GetByKey(piece.ResId);
        // Ends the test at the first piece without a look, as its name and prefab path are read
        // next.
        ASSERT_NE(look, nullptr);
        EXPECT_NE(sprites.LoadSprite(look->Name, "SpriteAtlas/EquipSpriteAtlas"), nullptr) << look->Name;
        const ConfigEquipAttr* attr = ConfigEquipAttr::GetByKey(piece.BaseAttrId);
        ASSERT_NE(attr, nullptr);
        // The attribute leads on to its type, so a piece is followed over two links: BaseAttrId to
        // the attribute row, then EquipAttrType to the type row.
        EXPECT_NE(ConfigAttrType::GetByKey(attr->EquipAttrType), nullptr) << attr->EquipAttrType;
        // A piece of type 1 needs a skill and a prefab; for the other slots neither is asked for.
        if (piece.EquipType == 1) {
            EXPECT_NE(ConfigSkill::GetByKey(piece.SkillId), nullptr);
            EXPECT_FALSE(look->PrefabPath.empty());
        }
        // One quality skill for each quality above White: the merge preview shows skill Quality - 2.
        const std::vector<int> skills = Ids(piece.ExtAttrId);
        // Asked of every piece, even one of quality 1 that has none of them active yet. Ids drops
        // zeros, so a cell padded with "0" comes out short and fails.
        EXPECT_EQ(skills.size(), 4u);
        for (int id : skills) {
            const ConfigSkill* skill = ConfigSkill::GetByKey(id);
            ASSERT_NE(skill, nullptr) << id;
            // Piece skills must belong to group 3 or 4; a skill of another group here would be a
            // wrong id that happens to exist.
            EXPECT_TRUE(skill->BigSkillType == 3 || skill->BigSkillType == 4) << id;
        }
        // Together these checks make each merge go up exactly one step within the slot: a piece of
        // slot 3 and quality 2 must lead to one of slot 3 and quality 3. Starting from quality 1,
        // four merges reach quality 5, where the chain has to end with an id that names no row.
        const ConfigEquipment* next = ConfigEquipment::GetByKey(piece.NextEquipId);
        if (piece.Quality == 5) {
            EXPECT_EQ(next, nullptr);
        } else {
            ASSERT_NE(next, nullptr);
            EXPECT_EQ(next->EquipType, piece.EquipType);
            EXPECT_EQ(next->Quality, piece.Quality + 1);
        }
    }
    for (const ConfigAttrType& type : ConfigAttrType::datas()) {
        // Each attribute type needs three sprites whose names come from its Name. For "Attack"
        // they are "icon_attr_attack" in the equipment atlas, and "Attack" and "Attack_hui" in the
        // character atlas. Just the first is in lower case, so the spelling of Name matters for
        // the other two.
        EXPECT_NE(sprites.LoadSprite("icon_attr_" + Lower(type.Name), "SpriteAtlas/EquipSpriteAtlas"),
                  nullptr)
            << type.Name;
        for (const std::string& icon : {type.Name, type.Name + "_hui"}) {
            EXPECT_NE(sprites.LoadSprite(icon, "SpriteAtlas/CharacterAttrSpriteAtlas"), nullptr) << icon;
        }
    }
}

TEST_F(ShippedTables, CharacterAttributeStepsFormOneChain) {
    const auto& steps = ConfigCharacterAttr::datas();
    // With no rows the loop below would run zero times and the test would pass without checking
    // anything.
    ASSERT_FALSE(steps.empty());
    std::map<int, int> stepsPerLevel;
    int lastLevel = 0;
    // Walks by id and not in row order, because steps are bought in Id order. Each id up to the
    // row count must exist, or buying would stop at the gap.
    for (int id = 1; id <= static_cast<int>(steps.size()); ++id) {
        const ConfigCharacterAttr* step = ConfigCharacterAttr::GetByKey(id);
        ASSERT_NE(step, nullptr) << "the chain breaks before step " << id;
        // Levels may repeat but not fall: 1, 1, 2 passes and 1, 2, 1 fails at the third step,
        // which would otherwise sit behind one of a higher level.
        EXPECT_GE(step->level, lastLevel) << id;
        EXPECT_NE(ConfigAttrType::GetByKey(step->AttrType), nullptr) << id;
        EXPECT_GT(step->coins, 0) << id;
        lastLevel = step->level;
        // The map creates a missing level with 0, so its first step makes the count 1.
        ++stepsPerLevel[step->level];
    }
    // The attribute screen has room for three steps a level.
    for (const auto& [level, count] : stepsPerLevel)
        EXPECT_LE(count, 3) << "level " << level;
}

// Every way of buying an offer has its price and daily limit, and what the shop, the boxes and
// the daily features grant are items that exist.
TEST_F(ShippedTables, ShopAndDailyRewardsResolve) {
    eng::testing::TestApp app(NS_BUILD_ASSETS);
    for (const ConfigShopItem& offer : ConfigShopItem::datas()) {
        SCOPED_TRACE("offer " + std::to_string(offer.Id));
        // BuyType, BuyNum and LimitTimes pair up by position. With "4|3", "0|100" and "3|10", way
        // 4 costs 0 and is limited to 3, and way 3 costs 100 and is limited to 10. The plain
        // splitter keeps a price of 0 in its place, where Ids would drop it and shift the rest.
        const std::vector<int> ways = Utils::StrToIntList(offer.BuyType);
        EXPECT_FALSE(ways.empty());
        for (int way : ways)
            EXPECT_TRUE(way >= 1 && way <= 4) << way;
        EXPECT_EQ(Utils::StrToIntList(offer.BuyNum).size(), ways.size());
        EXPECT_EQ(Utils::StrToIntList(offer.LimitTimes).size(), ways.size());
        EXPECT_NE(ResourceManager::Instance().LoadSprite(offer.Icon, "SpriteAtlas/ItemsSpriteAtlas"), nullptr)
            << offer.Icon;
        // For these two types the ItemType is also the box type that TiersOf looks for, so an
        // offer without tiers would have nothing to draw from.
        if (offer.ItemType == 14 || offer.ItemType == 15) {
            EXPECT_FALSE(ConfigShopBox::TiersOf(offer.ItemType).empty());
        }
    }
    const auto& offers = ConfigShopItem::datas();
    EXPECT_TRUE(std::any_of(offers.begin(), offers.end(), [](const auto& offer) {
        return offer.ItemType == 13;
    })) << "the energy dialog shows the energy offer";
    for (const ConfigShopBox& tier : ConfigShopBox::datas()) {
        // A tier with Num 0 counts as an error, not as a tier that is switched off.
        EXPECT_GT(tier.Num, 0.0f) << tier.Id;
        // Stated apart from the lookup below, since ExpectRows accepts a list that names nothing.
        // A cell of "0" fails here.
        EXPECT_FALSE(Ids(tier.ItemIds).empty()) << tier.Id;
        ExpectRows<ConfigItem>("ItemIds", tier.ItemIds, tier.Id);
    }
    // The sign-in cycle is seven days; five cumulative rewards fall due within ten sign-ins.
    int days = 0;
    int totals = 0;
    for (const ConfigSigned& reward : ConfigSigned::datas()) {
        // Each comparison adds 1 when it holds and 0 otherwise, so the two lines count the rows of
        // SignType 1 and 2. A row of another type would enter neither count.
        days += reward.SignType == 1;
        totals += reward.SignType == 2;
        EXPECT_FALSE(Ids(reward.ItemIds).empty()) << reward.Id;
        ExpectRows<ConfigItem>("ItemIds", reward.ItemIds, reward.Id);
    }
    EXPECT_EQ(days, 7);
    EXPECT_EQ(totals, 5);
    // Starting at 0 makes the first box need more than 0 points. Each box must then ask for more
    // than the one before it in row order: 20, 40, 40 fails at the third.
    int lastPoints = 0;
    for (const ConfigDailyTaskBox& box : ConfigDailyTaskBox::datas()) {
        EXPECT_GT(box.Num, lastPoints) << box.Id;
        lastPoints = box.Num;
        ExpectRows<ConfigItem>("ItemIds", box.ItemIds, box.Id);
    }
    int pointsOfTheDay = 0;
    for (const ConfigDailyTask& task : ConfigDailyTask::datas())
        pointsOfTheDay += task.AwardNum;
    // After the loop above, lastPoints holds the mark of the last box. If that is 100 and the
    // tasks of a day award 90 in all, it stays out of reach; exactly 100 is enough.
    EXPECT_LE(lastPoints, pointsOfTheDay) << "the last activity box could never open";
    // An instance plays the level of its kind that matches the player's highest main level.
    const auto& levels = ConfigGameLevel::datas();
    // Each instance is checked against every main level, the rows with GameLevelType 1. For an
    // instance of type 2 and a main level with LevelId 3, some row must have type 2, LevelId 3 and
    // an Id of at least 1000. A row with a lower Id doesn't count, even when its type and LevelId
    // match.
    for (const ConfigDailyInstance& instance : ConfigDailyInstance::datas()) {
        EXPECT_GT(instance.PlayTimes, 0) << instance.Id;
        for (const ConfigGameLevel& main : levels) {
            if (main.GameLevelType != 1) continue;
            EXPECT_TRUE(std::any_of(levels.begin(), levels.end(),
                                    [&](const ConfigGameLevel& level) {
                                        return level.GameLevelType == instance.GameLevelType &&
                                               level.LevelId == main.LevelId && level.Id >= 1000;
                                    }))
                << "instance " << instance.Id << " has no level for main level " << main.LevelId;
        }
    }
    const ConfigOffLineRewards* offline = ConfigOffLineRewards::GetByKey(1);
    // Row 1 is the one the checks below read, so the test can't go on without it.
    ASSERT_NE(offline, nullptr);
    ExpectRows<ConfigItem>("BaseItemIds", offline->BaseItemIds, 1);
    ExpectRows<ConfigItem>("RandomItemIds", offline->RandomItemIds, 1);
    // Amounts pair with base items by position: items "8|20" with upgrades "5|2" give item 8 the 5
    // and item 20 the 2. A shorter list would leave an item without its amount.
    EXPECT_EQ(Utils::StrToIntList(offline->UpgradeNums).size(),
              Utils::StrToIntList(offline->BaseItemIds).size());
    // The same pairing holds for the random items, so "1000|19" with "0.05|0.5" gives item 1000
    // the 0.05. The chances are fractions and therefore go through the float splitter.
    EXPECT_EQ(Utils::StrToFloatList(offline->Probs).size(),
              Utils::StrToIntList(offline->RandomItemIds).size());
}

}  // namespace
