// The profile's file as a whole: its exact bytes for a known profile, and a run that resumes
// after the game is started again; and the one stored preference that holds a date.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/system/Files.h"
#include "engine/system/Prefs.h"
#include "game/foundation/profile/PlayerInfoKey.h"
#include "game/foundation/save/SaveFile.h"
#include "tests/game/foundation/profile/ProfileTestSupport.h"

namespace {

using Key = PlayerInfo::Key;

class ProfileFileTest : public ProfileTest {
  protected:
    ~ProfileFileTest() override {
        for (Key key : {Key::CurrentGameTime2, Key::MonsterData, Key::GuideData})
            profile.UnregisterEntry(key);
    }

    // What the next start finds: a profile with nothing but the file to go on.
    void Relaunch() {
        for (Key key : {Key::CurrentGameTime2, Key::MonsterData})
            profile.UnregisterEntry(key);
        profile.RestoreInitialValues();
        profile.LoadData();
        ASSERT_TRUE(profile.hasLoadData);
    }
};

TEST_F(ProfileFileTest, AKnownProfileIsWrittenByteForByte) {
    profile.LoadData();
    profile.SetUserId("12345");
    profile.AddCoins(250);
    profile.SetItemData(31, 2);
    profile.AddEquipToBackpack(std::make_shared<EquipItemData>(104, 1));
    profile.AddEquipAtrrData(PlayerAttrType::Attack, 12.5f);
    profile.RegisterEntry(Key::GuideData, [] { return std::string("1,1|2,0"); });
    ASSERT_TRUE(profile.SaveData());

    const auto expected =
        eng::Files::Read(std::filesystem::path(NS_TEST_FIXTURES) / "save" / "known-profile.bin");
    ASSERT_TRUE(expected);
    EXPECT_EQ(eng::Files::Read(profile.GetSavePath()), *expected);
}

TEST_F(ProfileFileTest, ARunSavedMidwayIsBackAfterARelaunch) {
    profile.LoadData();
    profile.SetCurrentCoin(87);
    profile.SetCurrentKilled(412);
    profile.SetCurrentExp(930);
    profile.SetCurrentSkillEnergyLevel(2);
    profile.SetCurrentSkillEnergy(4);
    profile.SetCurrentLife(180);
    profile.SetReviveTimes(1);
    profile.SetSkillVideoTimes(2);
    profile.bossDeadNum = 1;
    profile.bossNum = 2;
    profile.SkillStatDic = {{1000, 5120}, {1004, 77}};
    // The battle's own entries, as its managers write them while the battle runs.
    profile.RegisterEntry(Key::CurrentGameTime2, [] { return std::string("95.25"); });
    profile.RegisterEntry(Key::MonsterData,
                          [] { return std::string("1,1,0,3.5,101,3,0|1,1,1,0,105,9,2400"); });
    ASSERT_TRUE(profile.SaveData());

    Relaunch();

    EXPECT_FLOAT_EQ(profile.CurrentGameTime(), 95.25f);
    EXPECT_EQ(profile.CurrentCoin(), 87);
    EXPECT_EQ(profile.CurrentKilled(), 412);
    EXPECT_EQ(profile.CurrentExp(), 930);
    EXPECT_EQ(profile.CurrentSkillEnergyLevel(), 2);
    EXPECT_EQ(profile.CurrentSkillEnergy(), 4);
    EXPECT_EQ(profile.CurrentLife(), 180);
    EXPECT_EQ(profile.ReviveTimes(), 1);
    EXPECT_EQ(profile.SkillVideoTimes(), 2);
    EXPECT_EQ(profile.bossDeadNum, 1);
    EXPECT_EQ(profile.bossNum, 2);
    EXPECT_EQ(profile.SkillStatDic, (std::map<int, int>{{1000, 5120}, {1004, 77}}));
    ASSERT_EQ(profile.MonsterDataList.size(), 2u);
    EXPECT_TRUE(profile.MonsterDataList[0].isTip);
    EXPECT_FLOAT_EQ(profile.MonsterDataList[0].tempCreateTime, 3.5f);
    EXPECT_TRUE(profile.MonsterDataList[1].isLerpCamera);
    EXPECT_EQ(profile.MonsterDataList[1].configMonsterId, 9);
    EXPECT_EQ(profile.MonsterDataList[1].HP, 2400);

    // Saved again from the home screen (no battle running), the run stays in the file: the
    // profile writes its own run values, and the battle's entries are left out.
    ASSERT_TRUE(profile.SaveData());
    Relaunch();
    EXPECT_EQ(profile.CurrentKilled(), 412);
    EXPECT_FLOAT_EQ(profile.CurrentGameTime(), 0.0f);
    EXPECT_TRUE(profile.MonsterDataList.empty());
}

TEST_F(ProfileFileTest, TheRatePopupDayIsStoredAsALocalIsoDate) {
    clock.SetUtcOffset(9 * 3600);  // 2023-11-14 22:13 UTC is already the 15th there
    profile.SetHasShownRatePopupToday(true);
    EXPECT_EQ(eng::Prefs::GetString("hasShownRatePopupToday"), "2023-11-15");
    EXPECT_TRUE(profile.HasShownRatePopupToday());

    // A text from another build or a damaged store never reads as today.
    for (const char* stored : {"15.11.2023", "11/15/2023", "2023-02-30", "", "2023-11-15x"}) {
        SCOPED_TRACE(stored);
        eng::Prefs::SetString("hasShownRatePopupToday", stored);
        EXPECT_FALSE(profile.HasShownRatePopupToday());
    }
    profile.SetHasShownRatePopupToday(true);
    EXPECT_TRUE(profile.HasShownRatePopupToday());
}

}  // namespace
