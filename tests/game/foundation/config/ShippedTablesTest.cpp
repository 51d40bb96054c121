#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/testing/TestApp.h"
#include "game/foundation/config/ConfigCamera.h"
#include "game/foundation/config/ConfigCameraSize.h"
#include "game/foundation/config/ConfigChannel.h"
#include "game/foundation/config/ConfigCharacter.h"
#include "game/foundation/config/ConfigEffect.h"
#include "game/foundation/config/ConfigGameLevel.h"
#include "game/foundation/config/ConfigGameLevelMonster.h"
#include "game/foundation/config/ConfigGuide.h"
#include "game/foundation/config/ConfigItem.h"
#include "game/foundation/config/ConfigItemRes.h"
#include "game/foundation/config/ConfigLearnSkill.h"
#include "game/foundation/config/ConfigMap.h"
#include "game/foundation/config/ConfigMonster.h"
#include "game/foundation/config/ConfigMonsterRes.h"
#include "game/foundation/config/ConfigPlayerLevel.h"
#include "game/foundation/config/ConfigProjectile.h"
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
        eng::Resources::SetRoot(NS_BUILD_ASSETS);
        IntegritySettings::SetSalt(
            IntegritySalt::Parse(eng::Resources::ReadText(IntegritySalt::kSettingPath)));
    }
};

// The ids of a "|" list cell, without the "0" that means none.
std::vector<int> Ids(std::string_view list) {
    std::vector<int> ids;
    for (int id : Utils::StrToIntList(list)) {
        if (id != 0) ids.push_back(id);
    }
    return ids;
}

template <class Table>
void ExpectRows(std::string_view column, std::string_view list, int owner) {
    for (int id : Ids(list)) {
        EXPECT_NE(Table::GetByKey(id), nullptr)
            << column << " of row " << owner << " names missing row " << id;
    }
}

std::string_view LastSegment(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

template <class Table>
void ExpectLoads() {
    EXPECT_FALSE(Table::datas().empty()) << Table::jsonName;
}

template <class... Tables>
void ExpectAllLoad() {
    (ExpectLoads<Tables>(), ...);
}

TEST_F(ShippedTables, EveryTableLoads) {
    ExpectAllLoad<ConfigGameLevel, ConfigGameLevelMonster, ConfigMonster, ConfigMonsterRes, ConfigMap,
                  ConfigCamera, ConfigCameraSize, ConfigSkill, ConfigLearnSkill, ConfigSkillEnergy,
                  ConfigProjectile, ConfigItem, ConfigItemRes, ConfigEffect, ConfigTip, ConfigCharacter,
                  ConfigPlayerLevel, ConfigChannel, ConfigUnlock, ConfigGuide>();
}

TEST_F(ShippedTables, RowsTheCodeAsksForByIdExist) {
    for (int id : {3008, 3009, 5000, 5001, 5002, 3500, 6015})
        EXPECT_NE(ConfigSkill::GetByKey(id), nullptr) << id;
    for (int id :
         {1, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 31, 32, 1000, 1001, 1002, 1003, 1004, 1005}) {
        EXPECT_NE(ConfigItem::GetByKey(id), nullptr) << id;
    }
    EXPECT_NE(ConfigItemRes::GetByKey(2001), nullptr);
    for (int type = 1; type <= 7; ++type) {
        ASSERT_NE(ConfigTip::GetByKey(type), nullptr) << type;
        EXPECT_EQ(ConfigTip::GetByKey(type)->TipType, type);
    }
    EXPECT_NE(ConfigCharacter::GetByKey(1), nullptr);
    EXPECT_NE(ConfigGameLevel::GetByKey(1), nullptr);
    // Player and battle levels are looked up from 1 upward, one row per level.
    for (int level = 1; level <= 30; ++level) {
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
        ASSERT_FALSE(Ids(level.GameLevelBoss).empty()) << level.Id;
        float lastBoss = 0;
        // A boss holds the clock, so a boss entry that could repeat would spawn again and again,
        // and one with more than one monster would win the level before all of them are dead.
        for (int id : Ids(level.GameLevelBoss)) {
            const ConfigGameLevelMonster* boss = ConfigGameLevelMonster::GetByKey(id);
            if (!boss) continue;
            EXPECT_LT(boss->StopTime, boss->MonsterTime) << id;
            EXPECT_EQ(boss->MonsterNum, 1) << id;
            EXPECT_EQ(boss->TipType, 5) << id;
            lastBoss = std::max(lastBoss, boss->MonsterTime);
        }
        // The second reward box needs 600 seconds on the clock, which stops for the bosses.
        if (level.GameLevelType == 1) {
            EXPECT_GE(lastBoss, 600.0f) << level.Id;
        }
    }
    for (const ConfigGameLevelMonster& entry : ConfigGameLevelMonster::datas()) {
        EXPECT_NE(ConfigMonster::GetByKey(entry.MonsterId), nullptr) << entry.Id;
        EXPECT_GT(entry.Frequency, 0.0f) << entry.Id;
        if (entry.CameraSizeId > 0) {
            EXPECT_NE(ConfigCameraSize::GetByKey(entry.CameraSizeId), nullptr) << entry.Id;
        }
    }
    for (const ConfigMap& map : ConfigMap::datas()) {
        EXPECT_GT(map.width, 0) << map.Id;
        EXPECT_GT(map.height, 0) << map.Id;
        EXPECT_EQ(map.Name, LastSegment(map.path)) << map.Id;
    }
}

TEST_F(ShippedTables, MonstersSkillsAndItemsResolve) {
    for (const ConfigMonster& monster : ConfigMonster::datas()) {
        EXPECT_NE(ConfigMonsterRes::GetByKey(monster.ResId), nullptr) << monster.Id;
        ExpectRows<ConfigSkill>("SkillId", monster.SkillId, monster.Id);
        ExpectRows<ConfigSkill>("DeadSkillIds", monster.DeadSkillIds, monster.Id);
        ExpectRows<ConfigItem>("ItemId", monster.ItemId, monster.Id);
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
        if (skill.EffectId > 0) {
            EXPECT_NE(ConfigEffect::GetByKey(skill.EffectId), nullptr) << skill.Id;
        }
    }
    for (const ConfigLearnSkill& line : ConfigLearnSkill::datas()) {
        for (int id : Ids(line.SkillIds)) {
            const ConfigSkill* level = ConfigSkill::GetByKey(id);
            ASSERT_NE(level, nullptr) << line.Id << " names missing skill " << id;
            EXPECT_EQ(level->SkillType, line.SkillType) << line.Id << " level " << id;
        }
    }
    for (const ConfigItem& item : ConfigItem::datas()) {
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
    eng::testing::TestApp app(NS_BUILD_ASSETS);
    for (const ConfigLearnSkill& line : ConfigLearnSkill::datas()) {
        for (int id : Ids(line.SkillIds)) {
            const ConfigSkill* level = ConfigSkill::GetByKey(id);
            if (!level) continue;  // a missing level is reported by MonstersSkillsAndItemsResolve
            EXPECT_EQ(level->BigSkillType, line.BigSkillType) << line.Id << " level " << id;
            EXPECT_NE(ResourceManager::Instance().LoadSprite(level->IconName, "SpriteAtlas/SkillSpriteAtlas"),
                      nullptr)
                << "skill " << id << " icon \"" << level->IconName << '"';
        }
    }
}

}  // namespace
