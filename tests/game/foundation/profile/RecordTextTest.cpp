/*
 * Checks the text forms in which profile records are stored, in both directions. Commas separate
 * the fields of a record and bars separate records. The map and list readers skip bad or unpaired
 * parts and go on, while the record readers stop at the first bad field and keep what they had.
 * Captured log lines tell which failures are reported and which pass silently.
 */
#include "game/foundation/profile/RecordText.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/testing/TestApp.h"
#include "game/foundation/profile/ItemCellData.h"
#include "game/foundation/profile/MonsterData.h"
#include "game/foundation/profile/PlayerAttrType.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/foundation/profile/PlayerInfoData.h"

namespace {

constexpr const char* kParseLine = "Source string could not parse int";

TEST(RecordText, IntegerMapSkipsBadPairs) {
    EXPECT_EQ(RecordText::ConvertIntIntDictionaryToString({{31, 2}, {1001, 15}}), "31,2,1001,15");
    EXPECT_EQ(RecordText::ConvertIntIntDictionaryToString({}), "");

    struct Case {
        const char* text;
        std::map<int, int> map;
        int logLines;
    };
    // A bad value costs its pair and logs one line, while a bad key drops the pair silently. In
    // "1,2,1,3,9" the later value for key 1 wins and the unpaired 9 is ignored. Spaces around a
    // number are accepted.
    const Case cases[] = {
        {"31,x,5,2", {{5, 2}}, 1},  {"y,3,5,2", {{5, 2}}, 0}, {"", {}, 0},
        {"1,2,1,3,9", {{1, 3}}, 0}, {" 7 ,-4", {{7, -4}}, 0},
    };
    for (const Case& c : cases) {
        eng::testing::LogCapture log;
        EXPECT_EQ(RecordText::ConvertStringToIntIntDictionary(c.text), c.map) << c.text;
        EXPECT_EQ(log.Count(kParseLine), c.logLines) << c.text;
    }
}

TEST(RecordText, EnumFloatMapReadsMemberNamesOnly) {
    const std::map<PlayerAttrType, float> bonuses{{PlayerAttrType::Attack, 12.5f},
                                                  {PlayerAttrType::Life, 30}};
    EXPECT_EQ(RecordText::convertEnumFloatDictionaryToString(bonuses), "Attack,12.5,Life,30");

    eng::testing::LogCapture log;
    using Map = std::map<PlayerAttrType, float>;
    // Speed is no member name and Life has no value, so both are dropped without a log line. Names
    // are case-sensitive, which also rules out "attack" below.
    EXPECT_EQ(RecordText::convertStringToEnumFloatDictionary<PlayerAttrType>("Attack,1.5,Speed,2,Life"),
              (Map{{PlayerAttrType::Attack, 1.5f}}));
    EXPECT_EQ(RecordText::convertStringToEnumFloatDictionary<PlayerAttrType>("attack,1,Defense,0.25"),
              (Map{{PlayerAttrType::Defense, 0.25f}}));
    EXPECT_EQ(log.Count(kParseLine), 0);
    // A float that cannot be parsed logs the same line as a bad integer, taking the count from 0
    // to 1.
    EXPECT_TRUE(RecordText::convertStringToEnumFloatDictionary<PlayerAttrType>("Life,much").empty());
    EXPECT_EQ(log.Count(kParseLine), 1);
}

TEST(RecordText, ListsJoinWithBarsAndSkipEmptyParts) {
    const auto text = [](const std::vector<std::string>& items) {
        return RecordText::JoinList(items, [](const std::string& item) { return item; });
    };
    EXPECT_EQ(text({"a", "b", "c"}), "a|b|c");
    EXPECT_EQ(text({"a"}), "a");
    EXPECT_EQ(text({}), "");

    // The empty part in the middle and the one after the last bar are skipped, so writing the
    // pieces back gives a shorter text.
    const auto pieces = PlayerInfo::GetBackpacksFromString("31,3||104,1|");
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[1]->Id, 104);
    EXPECT_EQ(PlayerInfo::GetStringBackpackList(pieces), "31,3|104,1");
    EXPECT_TRUE(PlayerInfo::GetBackpacksFromString("").empty());
}

TEST(RecordText, WornEquipmentPairsSlotNamesWithPieces) {
    // Parts are taken in twos. The unknown name "ring" uses up its piece "5,1" as well, which
    // keeps "Ring" paired with "104,1".
    const auto slots = PlayerInfo::WearEquipStringToDictionary("Weapon|31,3|ring|5,1|Ring|104,1|Belt");
    ASSERT_EQ(slots.size(), 2u) << "a slot name in other case and an unpaired last part are skipped";
    EXPECT_EQ(slots.at(EquipType::Weapon)->Level, 3);
    EXPECT_EQ(slots.at(EquipType::Ring)->Id, 104);
    EXPECT_EQ(PlayerInfo::WearEquipDictionaryToString(slots), "Weapon|31,3|Ring|104,1");
    EXPECT_EQ(PlayerInfo::WearEquipDictionaryToString({}), "");
}

TEST(RecordText, FailingReaderKeepsWhatItHadRead) {
    eng::testing::LogCapture log;
    ItemCellData cell(1, 5, nullptr);
    cell.FromString("8,abc");
    EXPECT_EQ(cell.Id, 8);
    EXPECT_EQ(cell.Num, 5);
    EXPECT_EQ(log.Count("ItemCellData FromString ex:"), 1);

    MonsterData wave;
    wave.tempCreateTime = 4;
    // The third field fails, so the two flags before it are set and the 9 after it is not read:
    // the creation time stays 4.
    wave.FromString("1,1,x,9");
    EXPECT_TRUE(wave.isEnterGame && wave.isTip);
    EXPECT_FALSE(wave.isLerpCamera);
    EXPECT_EQ(wave.tempCreateTime, 4.0f);
    EXPECT_EQ(log.Count("MonsterData FromString ex:"), 1);
}

TEST(RecordText, RecordsRoundTrip) {
    PlayerInfoData rewards;
    // A second field of 1 means no award is waiting and 0 means one is. The comma ending each
    // record is part of the format and has to come back.
    rewards.FromString("2,1,|3,0,");
    ASSERT_EQ(rewards.PlayerLevelData.size(), 2u);
    EXPECT_FALSE(rewards.PlayerLevelData[0].HasAward());
    EXPECT_TRUE(rewards.PlayerLevelData[1].HasAward());
    EXPECT_EQ(rewards.ToString(), "2,1,|3,0,");

    MonsterData wave;
    wave.FromString("1,0,0,2.5,101,3,0");
    EXPECT_EQ(wave.configGameLevelMonsterId, 101);
    EXPECT_EQ(wave.ToString(), "1,0,0,2.5,101,3,0");

    ItemCellData cell(31, 2, nullptr);
    EXPECT_EQ(cell.ToString(), "31,2");
}

}  // namespace
