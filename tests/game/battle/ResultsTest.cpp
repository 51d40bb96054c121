// The results screen on the shipped templates: what it shows of the run, the award cells, the
// one settlement and its report, the double-coins video and the way out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/battle/GameLevelManager.h"
#include "game/battle/GameManager.h"
#include "game/battle/screens/GameOverUI.h"
#include "game/foundation/config/ConfigItem.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/foundation/ui/UIManager.h"
#include "game/meta/AwardItemCell.h"
#include "game/meta/ItemCell.h"
#include "tests/game/battle/BattleScreens.h"

namespace {

// Level 1 a main level without waves (ten minutes long), level 2 after it.
constexpr const char* kTwoLevels =
    R"([{"Id": 1, "LevelId": 1, "LevelTime": 10, "Name": "Level1Name", "GameLevelType": 1, "MapId": 1},
        {"Id": 2, "LevelId": 2, "LevelTime": 10, "Name": "Level2Name", "GameLevelType": 1, "MapId": 1}])";

// Runs a level to its end and reads the results screen. A test starts from a running level, sets
// the run's figures with Play and PickUp, then ends it with Win or by dying. The figures must be
// in place before the end, because that is when they are shown and settled.
class ResultsScreen : public BattleScreens {
  protected:
    ResultsScreen() : BattleScreens(kTwoLevels) {
        GameLevelManager::Instance().ReadGameLevelData("");
        GameLevelManager::Instance().PickUpItemData.clear();
    }

    // Writes straight into the run's list, without an item on the ground, so any count can be
    // given. Two calls with the same id leave two entries, which the results have to merge.
    void PickUp(int itemId, int count) {
        GameLevelManager::Instance().PickUpItemData.emplace_back(itemId, count, ConfigItem::GetByKey(itemId));
    }
    // The run as the results will find it.
    void Play(int coins, int kills, int exp, float seconds) {
        PlayerInfo& profile = PlayerInfo::Instance();
        profile.SetCurrentCoin(coins);
        profile.SetCurrentKilled(kills);
        profile.SetCurrentExp(exp);
        battle->SetGameTime(seconds);
    }
    void Win() {
        LastBossDies();
        // Slightly more than the five seconds between the boss's death and the victory.
        StepSeconds(5.1f);
    }
    // The award cells shown, each as its count text or "equipment".
    std::vector<std::string> Cells() const {
        std::vector<std::string> shown;
        for (const AwardItemCell* cell : Results()->cells.AwardItemCellList) {
            // Cells that are switched off stay in the list, so they are skipped; otherwise awards
            // of an earlier showing could be counted.
            if (!cell->gameObject().activeSelf()) continue;
            shown.push_back(cell->equipCell->gameObject().activeSelf() ? "equipment"
                                                                       : cell->itemCell->NumText->text());
        }
        return shown;
    }
    bool VideoButtonShown() const { return Results()->rewardVideoObj->activeSelf(); }
};

TEST_F(ResultsScreen, AWinShowsTheRunAndWhatItBroughtAndSettlesItOnce) {
    PlayerInfo& profile = PlayerInfo::Instance();
    // What the profile owned before, so that the checks below measure only what the settlement
    // adds.
    const int coins = profile.CoinsNum();
    const int fragments = profile.GetItemData(1003);
    Play(37, 12, 40, 120);  // and the five seconds to the victory
    PickUp(1003, 1);
    PickUp(21, 1);
    PickUp(1003, 2);  // the same fragment: one cell with both counts

    Win();

    ASSERT_EQ(Outcome(), "won");
    EXPECT_FALSE(Results()->failObj->activeSelf());
    EXPECT_EQ(TextAt("GameOverUI/Panel/Coins"), "37");
    EXPECT_EQ(TextAt("GameOverUI/Panel/Kills"), "12");
    // 120 seconds played and about 5 until the victory make 125, shown as 02:05.
    EXPECT_EQ(TextAt("GameOverUI/Panel/Time"), "02:05");
    EXPECT_EQ(TextAt("GameOverUI/Panel/LevelName"), "Level1Name");  // the key: no texts loaded
    // The two fragment entries, 1 and 2, become one X3 at the place of the first; the equipment
    // follows, and the 40 experience comes last.
    EXPECT_EQ(Cells(), (std::vector<std::string>{"X3", "equipment", "X40"}));
    // Each report reads as the level, then 1 for a win or 0 for a loss.
    EXPECT_EQ(host->levelEnds, (std::vector<std::string>{"1:1"}));
    EXPECT_EQ(GameManager::GetGameState(), GameState::Idle);
    EXPECT_EQ(profile.CoinsNum(), coins + 37);
    EXPECT_EQ(profile.GetItemData(1003), fragments + 3);

    // Shown again, as a defeat would show it: the settled run is neither shown empty nor settled again.
    UIManager::Instance()->CloseUI(UIID::GameOverUI);
    UIManager::Instance()->OpenUI(UIID::GameOverUI);
    EXPECT_EQ(TextAt("GameOverUI/Panel/Coins"), "37");
    EXPECT_EQ(profile.CoinsNum(), coins + 37);
    EXPECT_EQ(profile.GetItemData(1003), fragments + 3);
    EXPECT_EQ(host->levelEnds.size(), 1u);
}

TEST_F(ResultsScreen, TheNextRunShowsOnlyItsOwnAwardsAndALossReportsTheLevelPlayed) {
    Play(5, 1, 40, 30);
    PickUp(1001, 1);
    PickUp(1002, 1);
    Win();
    // Different fragments are not merged: two cells of one each, then the experience.
    ASSERT_EQ(Cells(), (std::vector<std::string>{"X1", "X1", "X40"}));

    StartLevel(1);
    // No experience this time, so its cell must be missing too and the list of cells comes out
    // empty.
    Play(0, 0, 0, 40);
    Die();
    // Gives the revive dialog time to come up; leaving it by its exit button is what makes the run
    // a loss.
    StepSeconds(1.1f);
    ASSERT_TRUE(Tap("ReviveDialog/Panel/ExitButton"));

    EXPECT_EQ(Outcome(), "lost");
    EXPECT_TRUE(Results()->failObj->activeSelf());
    EXPECT_TRUE(Cells().empty());
    EXPECT_EQ(host->levelEnds, (std::vector<std::string>{"1:1", "1:0"}));
}

TEST_F(ResultsScreen, AFirstPassReportsTheLevelWonThoughTheNextOneIsNowCurrent) {
    // 620 seconds lies beyond the level's ten minutes, which are 600.
    Play(10, 3, 0, 620);
    Win();
    // The win has already moved the profile on to level 2, so a report built from the current
    // level would name the wrong one.
    EXPECT_EQ(PlayerInfo::Instance().CurrentGameLevel(), 2);
    EXPECT_EQ(host->levelEnds, (std::vector<std::string>{"1:1"}));
}

TEST_F(ResultsScreen, TheDoubleCoinsVideoIsOfferedOnlyWithCoinsAndAVideoAndPaysOnce) {
    struct Case {
        const char* label;
        bool videoReady;
        int coins;
        bool offered;
    };
    const Case cases[] = {
        {"no video on this machine", false, 30, false},
        {"a video but no coins", true, 0, false},
        {"a video and coins", true, 30, true},
    };
    // The case that offers the video has to stay last: its open results, with 30 coins and the
    // button showing, are what the rest of the test presses.
    for (const Case& c : cases) {
        StartLevel(1);
        host->videoReady = c.videoReady;
        Play(c.coins, 0, 0, 10);
        Win();
        EXPECT_EQ(VideoButtonShown(), c.offered) << c.label;
    }

    PlayerInfo& profile = PlayerInfo::Instance();
    // Read after the settlement, so the run's own 30 coins are already in it and only the video's
    // payment can change it.
    const int coins = profile.CoinsNum();
    ASSERT_TRUE(Tap("GameOverUI/Panel/VideoButton"));
    VideoResult(false);
    EXPECT_TRUE(VideoButtonShown()) << "a failed video changes nothing";
    EXPECT_EQ(profile.CoinsNum(), coins);

    ASSERT_TRUE(Tap("GameOverUI/Panel/VideoButton"));
    VideoResult(true);
    EXPECT_FALSE(VideoButtonShown());
    // The screen shows the doubled 30 + 30 = 60, while the profile gains only the second 30.
    EXPECT_EQ(TextAt("GameOverUI/Panel/Coins"), "60");
    EXPECT_EQ(profile.CoinsNum(), coins + 30) << "the run's 30 once more";
    EXPECT_TRUE(Shown(UIID::AwardItemDialog)) << "the coins popup";
    // A second success without another press must find nothing left to pay.
    VideoResult(true);
    EXPECT_EQ(profile.CoinsNum(), coins + 30) << "one video pays once";
}

TEST_F(ResultsScreen, AVideoGoneBeforeThePressShowsTheNoVideoTipAndTheButtonStays) {
    host->videoReady = true;
    Play(30, 0, 0, 10);
    Win();
    // The button was shown while a video was ready; taking it away now means the press itself has
    // to ask again.
    host->videoReady = false;

    ASSERT_TRUE(Tap("GameOverUI/Panel/VideoButton"));

    EXPECT_TRUE(Shown(UIID::TipDialog));
    EXPECT_TRUE(VideoButtonShown());
}

TEST_F(ResultsScreen, TheMissingEquipmentScreenKeepsTheResultsAndHomeGoesHome) {
    Win();
    // Drops the messages of the run, so the one looked for below can only come from the press.
    log.Clear();
    ASSERT_TRUE(Tap("GameOverUI/Panel/EquipButton"));
    EXPECT_TRUE(log.Contains("not find path = Prefabs/UI/Equipment/EquipmentUI"));
    // The screen that cannot be found must not close the results, or the player would be left
    // without a way home.
    EXPECT_EQ(Outcome(), "won");

    ASSERT_TRUE(Tap("GameOverUI/Panel/HomeButton"));
    EXPECT_TRUE(Shown(UIID::HomeUI));
    EXPECT_FALSE(Shown(UIID::GameOverUI));
}

}  // namespace
