// The level progress: what a settled run earns by its time and outcome, the next level opened,
// the picked-up items granted, the records in the save file, the start-up check and the icons.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/testing/TestApp.h"
#include "game/battle/GameLevelManager.h"
#include "game/battle/GameManager.h"
#include "game/foundation/config/ConfigGameLevel.h"
#include "game/foundation/config/ConfigItem.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "tests/game/battle/BattleScene.h"

namespace {

// Three main levels and a daily instance (a coin level).
constexpr const char* kLevels = R"([{"Id": 1, "GameLevelType": 1}, {"Id": 2, "GameLevelType": 1},
                                    {"Id": 3, "GameLevelType": 1}, {"Id": 1000, "GameLevelType": 2}])";

// The six fields of a record in their saved order.
std::vector<int> Fields(const GameLevelData& data) {
    // A record compares as a whole this way: {1, 1, 2, 1, 0, 412} is level 1, unlocked, with its
    // five-minute box at 2, its ten-minute box at 1, not passed, and a best time of 412 s.
    return {data.Id,     data.unlock, data.HasAwardLevel5, data.HasAwardLevel10, data.HasAwardPassLevel,
            data.MaxTime};
}

class LevelProgress : public BattleScene {
  protected:
    // The members below are initialised before this body runs, so Forget can already use `levels`.
    LevelProgress() {
        Replace<ConfigGameLevel>(kLevels);
        Forget();
    }

    // The manager as a new profile has it (it lives for the process).
    void Forget() {
        // Reading an empty text leaves no records. The picked-up items and the highest level are
        // not part of that text, so they are reset by hand.
        levels.ReadGameLevelData("");
        levels.PickUpItemData.clear();
        levels.maxGameLevel = 1;
    }
    // The run on `level` ends after `seconds` in `state`, and its level progress is settled.
    void Settle(int level, float seconds, GameState state) {
        // UpdateGamelevelAward takes no arguments: level, time and outcome reach it through the
        // profile, the battle and the game state, so all three are set before the call.
        profile.SetCurrentGameLevel(level);
        battle->SetGameTime(seconds);
        GameManager::gameState = state;
        levels.UpdateGamelevelAward();
    }
    // Adds the entry straight to the list, so no battle has to drop the item. Repeated calls with
    // one id make separate entries.
    void PickUp(int itemId, int count) {
        levels.PickUpItemData.emplace_back(itemId, count, ConfigItem::GetByKey(itemId));
    }

    // Both references are to objects of the whole process, so their state carries over from one
    // test or case to the next unless it is reset.
    GameLevelManager& levels = GameLevelManager::Instance();
    PlayerInfo& profile = PlayerInfo::Instance();
    eng::testing::LogCapture log;
};

TEST_F(LevelProgress, ASettledRunEarnsTheBoxesOfItsTimeAndAWinAfterTenMinutesOpensTheNextLevel) {
    struct Case {
        const char* label;
        int level;
        float seconds;
        GameState state;
        GameLevelData before;  // the level's record before the run (Id set by the case)
        int maxBefore;
        // The level's box5, box10, pass and best time afterwards; the current and highest level.
        std::vector<int> boxes;
        int current;
        int max;
    };
    // A box is 0 when not earned, 1 when earned and 2 when claimed. The record is unlocked, as a
    // level that can be played is.
    auto record = [](int box5, int box10, int pass, int maxTime) {
        GameLevelData data;
        data.SetUnlock(true);
        data.HasAwardLevel5 = box5;
        data.HasAwardLevel10 = box10;
        data.HasAwardPassLevel = pass;
        data.MaxTime = maxTime;
        return data;
    };
    const GameLevelData fresh = record(0, 0, 0, 0);
    // The best time is cut to whole seconds, not rounded: 599.9 s is stored as 599 and stays short
    // of the 600 s that the ten-minute box needs. A pass needs both the win and the ten minutes,
    // so 650 s lost and 590 s won both leave it at 0.
    const Case cases[] = {
        {"lost at 599.9 s: the five-minute box only",
         1,
         599.9f,
         GameState::OverFail,
         fresh,
         1,
         {1, 0, 0, 599},
         1,
         1},
        {"lost at 650 s: both time boxes, not passed",
         1,
         650,
         GameState::OverFail,
         fresh,
         1,
         {1, 1, 0, 650},
         1,
         1},
        {"won before ten minutes: not passed",
         1,
         590,
         GameState::OverSuccess,
         fresh,
         1,
         {1, 0, 0, 590},
         1,
         1},
        {"won at 620 s: passed, the next level current",
         1,
         620,
         GameState::OverSuccess,
         fresh,
         1,
         {1, 1, 1, 620},
         2,
         2},
        {"won again with its boxes claimed: nothing but no worse time",
         1,
         720,
         GameState::OverSuccess,
         record(2, 2, 2, 800),
         2,
         {2, 2, 2, 800},
         1,
         2},
        {"the last level won: passed, no level after it",
         3,
         700,
         GameState::OverSuccess,
         fresh,
         3,
         {1, 1, 1, 700},
         3,
         3},
        {"a daily instance earns no boxes",
         1000,
         900,
         GameState::OverSuccess,
         fresh,
         1,
         {0, 0, 0, 0},
         1000,
         1},
    };
    for (const Case& c : cases) {
        Forget();
        // The cases are const and share the `fresh` record, so the level's id goes into a copy.
        GameLevelData before = c.before;
        before.Id = c.level;
        levels.SetGameLevelData(c.level, before);
        // Winning level 1 while it is the highest moves the current level to 2. The replay,
        // already passed and with level 2 open, leaves the current level at 1.
        levels.maxGameLevel = c.maxBefore;

        Settle(c.level, c.seconds, c.state);

        const GameLevelData& after = levels.GetGameLevelData(c.level);
        EXPECT_EQ((std::vector<int>{after.HasAwardLevel5, after.HasAwardLevel10, after.HasAwardPassLevel,
                                    after.MaxTime}),
                  c.boxes)
            << c.label;
        EXPECT_EQ(profile.CurrentGameLevel(), c.current) << c.label;
        EXPECT_EQ(levels.MaxGameLevel(), c.max) << c.label;
        // After the win at 620 s this looks at level 2, for which the case stored no record, so
        // the settlement itself has to have opened it.
        EXPECT_TRUE(levels.GetGameLevelData(c.current).Unlock()) << c.label;
    }
}

TEST_F(LevelProgress, PickedUpItemsAreGrantedOnceAtAnyLevelEvenWhenTheRunIsSettledAfterARestart) {
    // The profile is shared by the process, so the grants are measured against these starting
    // amounts rather than as totals.
    const std::size_t pieces = profile.BackpackList.size();
    const int fragments = profile.GetItemData(1003);
    PickUp(21, 1);    // the default weapon
    PickUp(1003, 2);  // cloth fragments
    PickUp(1003, 1);
    profile.SaveData();
    // With the list emptied in memory, the three entries can come back only from the saved file.
    levels.PickUpItemData.clear();

    profile.LoadData();  // the game restarted with the run unsettled
    ASSERT_EQ(levels.PickUpItemData.size(), 3u);
    // A daily instance lost after 30 s earns no box, which shows that the grant depends on neither
    // the level's type nor the outcome.
    Settle(1000, 30, GameState::OverFail);

    ASSERT_EQ(profile.BackpackList.size(), pieces + 1);
    // The piece in the backpack has its own id: item 21 arrives as piece 31.
    EXPECT_EQ(profile.BackpackList.back()->Id, 31);
    EXPECT_EQ(profile.GetItemData(1003), fragments + 3);
    EXPECT_TRUE(levels.PickUpItemData.empty());

    // Had the settlement not saved the emptied list, this load would bring the three entries back
    // and the next settlement would grant them a second time.
    profile.LoadData();  // what the settlement saved
    EXPECT_TRUE(levels.PickUpItemData.empty());
    Settle(1000, 30, GameState::OverFail);
    EXPECT_EQ(profile.BackpackList.size(), pieces + 1);
    EXPECT_EQ(profile.GetItemData(1003), fragments + 3);
}

TEST_F(LevelProgress, RecordsAreSavedInTheOrderTheyWereAddedAndReadBack) {
    // Level 2 goes in before level 1, so that the order of adding differs from the order of ids
    // and a sorted save would show.
    GameLevelData second;
    second.Id = 2;
    second.SetUnlock(true);
    second.HasAwardLevel5 = 1;
    second.MaxTime = 300;
    levels.SetGameLevelData(2, second);
    // Asking for a level without a record adds one and returns a reference to it, so the writes
    // below change the stored record. Nothing here unlocks level 1, yet it is saved with unlock 1:
    // its new record starts unlocked.
    GameLevelData& first = levels.GetGameLevelData(1);
    first.HasAwardLevel5 = 2;
    first.HasAwardLevel10 = 1;
    first.MaxTime = 412;
    EXPECT_EQ(levels.GameLevelDataText(), "2|2,1,1,0,0,300|1|1,1,2,1,0,412");
    ASSERT_TRUE(profile.SaveData());

    Forget();
    profile.LoadData();

    EXPECT_EQ(levels.GameLevelDataText(), "2|2,1,1,0,0,300|1|1,1,2,1,0,412");
    EXPECT_EQ(Fields(levels.GetGameLevelData(1)), (std::vector<int>{1, 1, 2, 1, 0, 412}));
}

TEST_F(LevelProgress, AMalformedRecordTextKeepsWhatReadsAndSkipsTheRest) {
    struct Case {
        const char* label;
        const char* text;
        std::vector<std::pair<int, std::vector<int>>> records;
        bool logged;
    };
    // The text alternates ids and records between bars. In "1|1,1,0,0,0,5|2" the final 2 has no
    // partner and is dropped without a log line. In "4|4,1,x,1,1,1" reading stops at x, so id and
    // unlock are kept and the later fields stay 0 although they are numbers.
    const Case cases[] = {
        {"nothing saved yet", "", {}, false},
        {"a last id without its record", "1|1,1,0,0,0,5|2", {{1, {1, 1, 0, 0, 0, 5}}}, false},
        {"ids that are not above 0",
         "0|0,1,0,0,0,0|-2|-2,1,0,0,0,0|3|3,1,0,0,0,7",
         {{3, {3, 1, 0, 0, 0, 7}}},
         false},
        {"a field that is no number keeps the fields before it",
         "4|4,1,x,1,1,1",
         {{4, {4, 1, 0, 0, 0, 0}}},
         true},
        {"a short record", "5|5,1", {{5, {5, 1, 0, 0, 0, 0}}}, true},
    };
    for (const Case& c : cases) {
        levels.ReadGameLevelData("9|9,1,0,0,0,0");  // replaced as a whole by the read below
        // Drops what the previous case logged, so that the check below sees this read alone.
        log.Clear();

        levels.ReadGameLevelData(c.text);

        std::vector<std::pair<int, std::vector<int>>> read;
        for (const auto& [id, data] : levels.GameLevelDataDic)
            read.emplace_back(id, Fields(data));
        EXPECT_EQ(read, c.records) << c.label;
        EXPECT_EQ(log.Contains("GameLevelData FromString ex:"), c.logged) << c.label;
    }
}

TEST_F(LevelProgress, StartUpOpensTheLevelAfterThePassedHighestOneUnlessASavedRunWaits) {
    struct Case {
        const char* label;
        std::string records;
        float savedRunSeconds;
        int current;
        int max;
        bool thirdUnlocked;
    };
    // In the first case level 2 is the highest record and its fifth field is 1, so level 3 opens.
    // A saved run of 42 s holds that back, since its level must stay the current one. In the last
    // case record 1000 is passed but of level type 2, so the highest main level remains 1.
    const Case cases[] = {
        {"levels 1 and 2 passed, level 3 added since", "1|1,1,1,1,1,700|2|2,1,1,1,1,650", 0, 3, 3, true},
        {"the same with a saved run of level 2 waiting", "1|1,1,1,1,1,700|2|2,1,1,1,1,650", 42, 2, 2, false},
        {"level 2 unlocked, not passed", "1|1,1,1,1,1,700|2|2,1,0,0,0,100", 0, 2, 2, false},
        {"the daily instance is no main level", "1|1,1,0,0,0,100|1000|1000,1,0,0,1,100", 0, 1, 1, false},
    };
    for (const Case& c : cases) {
        Forget();
        levels.ReadGameLevelData(c.records);
        // The current level starts at 2 in the first case, so Init has to move it to 3 itself.
        // Records, level and saved time are all in place before Init.
        profile.SetCurrentGameLevel(c.max == 1 ? 1 : 2);
        profile.SetCurrentGameTime(c.savedRunSeconds);

        levels.Init();

        EXPECT_EQ(profile.CurrentGameLevel(), c.current) << c.label;
        EXPECT_EQ(levels.MaxGameLevel(), c.max) << c.label;
        // Looked up in the dictionary directly, because GetGameLevelData would add a record for
        // level 3 if it had none.
        EXPECT_EQ(levels.GameLevelDataDic.contains(3) && levels.GameLevelDataDic.at(3).Unlock(),
                  c.thirdUnlocked)
            << c.label;
    }
}

TEST_F(LevelProgress, LevelIconsAreKeptOnceLoadedAndAMissingOneIsLookedForAgain) {
    const auto icon = levels.GameLevelIcon("Level1Name");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(levels.GameLevelIcon("Level1Name"), icon);

    EXPECT_EQ(levels.GameLevelIcon("NoSuchLevel"), nullptr);
    EXPECT_EQ(levels.GameLevelIcon("NoSuchLevel"), nullptr);
    // Two requests give two log lines, so a failed load is not remembered. A kept null would have
    // logged once.
    EXPECT_EQ(log.Count("GameLevelIcon is null:GameLevel/NoSuchLevel"), 2);
}

}  // namespace
