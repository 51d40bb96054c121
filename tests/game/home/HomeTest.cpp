/*
 * Plays the home screen in the shipped scene: start-up, the resume question, starting and choosing
 * levels, locked features, reward boxes, level rewards and claim markers. The usual path is to
 * prepare the profile, write a save, boot, press a button or call a handler, and then compare the
 * profile, the visible screens and the file on disk. Tests that boot once per case call
 * FreshFolder first, so that no case sees the file or records of the one before. Changes made
 * after Boot act on the live managers, and some need a refresh or a scroll before the screen shows
 * them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/Image.h"
#include "game/battle/GameLevelItemData.h"
#include "game/battle/GameLevelManager.h"
#include "game/battle/GameManager.h"
#include "game/battle/PlayerManager.h"
#include "game/foundation/config/ConfigGameLevel.h"
#include "game/foundation/localization/Localization.h"
#include "game/foundation/ui/ButtonHelp.h"
#include "game/foundation/ui/FocusView.h"
#include "game/foundation/ui/UIManager.h"
#include "game/home/GameLevelCell.h"
#include "game/home/GameLevelUI.h"
#include "game/home/HomeUI.h"
#include "game/meta/GuideManager.h"
#include "game/meta/OfflineManager.h"
#include "game/meta/SignManager.h"
#include "game/meta/TaskManager.h"
#include "tests/game/foundation/ui/SettleScreens.h"
#include "tests/game/home/HomeScene.h"

namespace {

// Two wave entries separated by a bar, with seven comma-separated fields each. The tests compare
// them only as text.
constexpr const char* kWaves = "1,0,0,2.5,101,3,0|0,0,0,0,102,4,50";

// A start with a new folder each time.
class HomeTest : public HomeScene {
  protected:
    // The fixture is built once per test, so a test with several cases has to repeat its reset
    // here. The log is cleared last, leaving out whatever the reset itself wrote.
    void FreshFolder() {
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        profile.RestoreInitialValues();
        profile.hasLoadData = true;
        GameManager::gameState = GameState::Idle;
        GameLevelManager::Instance().ReadGameLevelData("");
        GuideManager::Instance().guideData.ItemDataList.clear();
        PlayerManager::Instance().playerInfoData.PlayerLevelData.clear();
        log.Clear();
    }

    // A missing entry reads as -1, which cannot be mistaken for the 0 of a dropped run.
    float StoredRunTime() const { return std::stof(Stored("CurrentGameTime2").value_or("-1")); }

    // Null when the view, its scroller, the first cell or the component on it is missing, so
    // callers assert the result before using it.
    GameLevelCell* FirstCell(FocusView* view) const {
        eng::GameObject* cell = view && view->scroller ? view->scroller->CellAt(0) : nullptr;
        return cell ? cell->GetComponent<GameLevelCell>() : nullptr;
    }
};

TEST_F(HomeTest, StartUpOpensTheHomeScreenAndSavesTheProfileItRead) {
    struct Case {
        const char* label;
        int energyOnDisk;  // -1: no save file
        const char* wantEnergy;
    };
    const Case cases[] = {
        {"a new player starts full", -1, "30"},
        {"a saved profile keeps its values", 12, "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        FreshFolder();
        // With -1 nothing is written and Boot finds an empty folder. The stored energy checked
        // below can then only come from the save made during start-up.
        if (c.energyOnDisk >= 0) {
            profile.SetEnergy(c.energyOnDisk);
            profile.AddCoins(120);
            WriteSave();
        }
        Boot();
        EXPECT_TRUE(Shown(UIID::HomeUI));
        EXPECT_EQ(eng::Application::Current().targetFrameRate(), 60);
        EXPECT_EQ(Stored("EnergyNum"), c.wantEnergy);
        EXPECT_EQ(TextAt("HomeUI/TopBarUI/Energy/EnergyText"), std::string(c.wantEnergy) + "/30");
        EXPECT_EQ(QueuedDialogs(UIID::YesNoButtonDialog), 0) << "no saved run, no question";
        EXPECT_EQ(TextAt("HomeUI/LevelTitle"), Localization::GetString("Level1Name"));
    }
}

TEST_F(HomeTest, ADamagedSaveIsSetAsideAndTheHomeScreenStillOpens) {
    { std::ofstream(profile.GetSavePath()) << "not a save file"; }
    // The stream above is closed at the end of its block, so the text is on disk before Boot reads
    // it.
    Boot();
    EXPECT_TRUE(Shown(UIID::HomeUI));
    int setAside = 0;
    // The folder may also hold the new save, so only names with the damaged mark are counted.
    for (const auto& file : std::filesystem::directory_iterator(dataDir))
        setAside += file.path().filename().string().find(".damaged-") != std::string::npos ? 1 : 0;
    EXPECT_EQ(setAside, 1) << "the damaged file is kept beside the new one";
}

TEST_F(HomeTest, TheResumeQuestionKeepsTheSavedRunUntilItIsAnswered) {
    struct Case {
        const char* label;
        const char* answer;
        GameState wantState;
        float wantRunTime;
        bool wantHome;
    };
    const Case cases[] = {
        {"yes: the saved run goes on at its time, for no energy", "YesNoButtonDialog/Panel/YesButton",
         GameState::Play, 95.5f, false},
        {"no: the saved run is dropped", "YesNoButtonDialog/Panel/NoButton", GameState::Idle, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        FreshFolder();
        // 12 would pay for a start, so finding 12 again after the yes answer shows that resuming
        // is free. Level 2 is not the default, so it shows that the chosen level survives either
        // answer.
        profile.SetEnergy(12);
        profile.SetCurrentGameLevel(2);
        WriteSave(95.5f, kWaves);
        // Taken from the file before Boot, so the later comparison is between two stored texts and
        // does not depend on how the entry was first written.
        const std::string waves = Stored("MonsterData").value_or("<none>");
        Boot();

        // The start-up save wrote the run back as it was.
        EXPECT_FLOAT_EQ(StoredRunTime(), 95.5f);
        EXPECT_EQ(Stored("MonsterData"), waves);
        EXPECT_EQ(QueuedDialogs(UIID::YesNoButtonDialog), 1);
        // A refresh of the home screen asks no second time.
        Home()->UpdateUI();
        EXPECT_EQ(QueuedDialogs(UIID::YesNoButtonDialog), 1);

        ASSERT_TRUE(Tap(c.answer));
        EXPECT_EQ(GameManager::GetGameState(), c.wantState);
        // Read from disk after the answer: yes leaves 95.5 in the file, no has already saved a 0,
        // so the question would not come back at the next start.
        EXPECT_FLOAT_EQ(StoredRunTime(), c.wantRunTime);
        EXPECT_EQ(Shown(UIID::HomeUI), c.wantHome);
        EXPECT_EQ(Shown(UIID::InGameUI), !c.wantHome);
        EXPECT_EQ(profile.EnergyNum(), 12);
        EXPECT_EQ(profile.CurrentGameLevel(), 2);
        EXPECT_EQ(QueuedDialogs(UIID::YesNoButtonDialog), 0);
    }
}

TEST_F(HomeTest, TheStartButtonSpendsFiveEnergyOnAnUnlockedLevel) {
    struct Case {
        const char* label;
        int energy;
        int focus;  // carousel cell; level 2 is locked
        bool wantBattle;
        int wantEnergy;
        bool wantStampNow;
        const char* wantLog;
    };
    const Case cases[] = {
        {"4: the energy dialog is asked for", 4, 0, false, 4, false, "EnergyDialog"},
        {"4 on a locked level: energy comes first", 4, 1, false, 4, false, "EnergyDialog"},
        {"exactly 5", 5, 0, true, 0, false, nullptr},
        {"from full the regeneration clock starts now", 30, 0, true, 25, true, nullptr},
        // Time spent full earns nothing: leaving the full state starts the clock however far above.
        {"from above full the clock starts now too", 33, 0, true, 28, true, nullptr},
        {"a locked level: a tip, no battle", 10, 1, false, 10, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        FreshFolder();
        profile.SetEnergy(c.energy);
        // A stamp 500 seconds old tells a kept clock from a restarted one. It must also be too
        // recent to earn energy during Boot, as the case with 4 still expects 4 afterwards.
        profile.SetEnergyTime(kNow - 500);
        WriteSave();
        Boot();
        Home()->ScrollViewSelectCell(c.focus);
        // The carousel needs these frames to reach the chosen cell, since the start button acts on
        // the focused level.
        Frames(30);
        // Start-up messages are dropped, so an expected message must come from the press.
        log.Clear();
        ASSERT_TRUE(Tap("HomeUI/StartButton"));

        EXPECT_EQ(GameManager::GetGameState() == GameState::Play, c.wantBattle);
        EXPECT_EQ(Shown(UIID::InGameUI), c.wantBattle);
        EXPECT_EQ(profile.EnergyNum(), c.wantEnergy);
        // The fake clock stands still, so a restart gives exactly kNow. Going from 30 to 25 leaves
        // the full state and restarts the clock; going from 5 to 0 was below full already and
        // keeps the old stamp, so time already waited is not lost.
        EXPECT_EQ(profile.EnergyTime(), c.wantStampNow ? kNow : kNow - 500);
        if (c.wantBattle) {
            EXPECT_EQ(Stored("EnergyNum"), std::to_string(c.wantEnergy)) << "saved at the start";
            EXPECT_FALSE(GuideManager::Instance().HasGuide(GuideType::GamePlayBtn));
        }
        if (c.wantLog) {
            EXPECT_TRUE(log.Contains(c.wantLog));
        }
        // Having enough energy and still no battle means the level was locked. With 4 energy on a
        // locked level the energy check comes first, so no tip is expected there.
        if (!c.wantBattle && c.energy >= 5) {
            EXPECT_EQ(TextAt("TipDialog/Root/Title"), Localization::GetString("LockGameLevelTip"));
        }
    }
}

// The shipped unlock levels: shop 1, equipment and tasks 2, attributes and offline rewards 3,
// gallery 4, daily instance 5.
TEST_F(HomeTest, FeatureButtonsFollowThePlayerLevel) {
    struct Case {
        const char* button;
        int level;
        const char* wantTip;      // the tip shown, or null
        const char* wantMissing;  // the screen asked for (logged as missing), or null
    };
    // The cases keep pointers into these strings, so the strings need names and must live as long
    // as the table.
    const std::string equipTip = Localization::GetString("UnlockTip", 2);
    const std::string soon = Localization::GetString("ComeSoon");
    const Case cases[] = {
        {"LeftColumn/EquipButton", 1, equipTip.c_str(), nullptr},
        {"LeftColumn/EquipButton", 2, nullptr, "Prefabs/UI/Equipment/EquipmentUI"},
        {"LeftColumn/ShopButton", 1, nullptr, "Prefabs/UI/Shop/ShopUI"},
        {"LeftColumn/ImageButton", 3, soon.c_str(), nullptr},
        {"LeftColumn/ImageButton", 4, nullptr, "Prefabs/UI/Image/ImageUI"},
    };
    Boot();
    // The level rewards taken already: their popups would cover the buttons.
    for (PlayerLevelData& record : PlayerManager::Instance().playerInfoData.PlayerLevelData)
        record.awardState = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " at level " + std::to_string(c.level));
        // The level also goes down between cases, from 2 back to 1, so the locks have to follow
        // the current level and not the highest one seen. UpdateUI is what applies the new level
        // to the buttons.
        profile.SetPlayerLevel(c.level);
        Home()->UpdateUI();
        log.Clear();
        ASSERT_TRUE(Tap(std::string("HomeUI/") + c.button));
        if (c.wantTip) {
            EXPECT_EQ(TextAt("TipDialog/Root/Title"), c.wantTip);
        }
        // The log line naming the screen's prefab is the proof that the press passed the level
        // lock.
        if (c.wantMissing) {
            EXPECT_TRUE(log.Contains(c.wantMissing));
        }
        // A screen that cannot be made leaves the player on the home screen.
        EXPECT_TRUE(Shown(UIID::HomeUI));
    }

    struct Gate {
        int level;
        bool equipLock;
        bool task;
        bool dailyInstance;
    };
    // Equipment and tasks open at 2 and the daily instance at 5, so levels 1, 2 and 5 cover both
    // sides of each step.
    for (const Gate& g :
         {Gate{1, true, false, false}, Gate{2, false, true, false}, Gate{5, false, true, true}}) {
        profile.SetPlayerLevel(g.level);
        Home()->UpdateUI();
        // A locked equipment button stays in place under a lock picture and answers with a tip,
        // while the task and daily instance buttons are hidden altogether.
        EXPECT_EQ(Home()->imgEquipLock->enabled(), g.equipLock) << "level " << g.level;
        EXPECT_EQ(Home()->btnTask->activeSelf(), g.task) << "level " << g.level;
        EXPECT_EQ(Home()->btnDailyInstance->activeSelf(), g.dailyInstance) << "level " << g.level;
    }
}

TEST_F(HomeTest, TheStartButtonsHandShowsUntilTheFirstStart) {
    Boot();
    // The folder is empty, so this is a new player who has not pressed start yet.
    EXPECT_TRUE(Home()->playBtnGuideObj->activeSelf());
    ASSERT_TRUE(Tap("HomeUI/StartButton"));
    EXPECT_FALSE(GuideManager::Instance().HasGuide(GuideType::GamePlayBtn));
    // Marked after the start's save, it goes into the file with the next one.
    ASSERT_TRUE(profile.SaveData());
    EXPECT_EQ(Stored("GuideData"), "1,1");
}

TEST_F(HomeTest, TheCarouselShowsTheFocusedLevel) {
    Boot();
    HomeUI* home = Home();
    ASSERT_NE(home, nullptr);
    // The home carousel holds three cards here, unlike the level select, which lists every
    // configured level.
    EXPECT_EQ(home->GameLevelItemDataList.size(), 3u);
    home->ScrollViewSelectCell(2);
    Frames(30);
    EXPECT_EQ(TextAt("HomeUI/LevelTitle"), Localization::GetString("Level3Name"));
    EXPECT_EQ(TextAt("HomeUI/LevelDesc"), Localization::GetString("Level3Desc"));
    // Level numbers start at 1 and carousel cells at 0, so record 1 belongs to cell 0. The record
    // changes while cell 2 has the focus, and the scroll back makes the screen read it anew.
    GameLevelManager::Instance().GetGameLevelData(1).HasAwardPassLevel = 2;
    home->ScrollViewSelectCell(0);
    Frames(30);
    EXPECT_EQ(TextAt("HomeUI/LevelTime"), Localization::GetString("PassLevel"));
}

TEST_F(HomeTest, TheLevelSelectChoosesUnlockedLevelsOnly) {
    Boot();
    ASSERT_TRUE(Tap("HomeUI/LevelSelectButton"));
    auto* select = dynamic_cast<GameLevelUI*>(Screen(UIID::GameLevelUI));
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->GameLevelItemDataList.size(), ConfigGameLevel::datas().size()) << "every row";

    // Cell 1 is level 2, still locked; the tip names level 1 as the one to pass first. The select
    // button is hidden, so a locked level cannot be chosen at all.
    select->scrollView->SelectCell(1);
    Frames(30);
    EXPECT_FALSE(select->SelectBtn->activeSelf());
    EXPECT_EQ(TextAt("GameLevelUI/LockedTip"), Localization::GetString("GameLevelLockTip", 1));

    select->scrollView->SelectCell(0);
    Frames(30);
    ASSERT_TRUE(Tap("GameLevelUI/SelectButton"));
    EXPECT_TRUE(Shown(UIID::HomeUI));
    EXPECT_FALSE(Shown(UIID::GameLevelUI));
    // The choice is in the file at once, without a save by the test.
    EXPECT_EQ(Stored("GameLevel"), "1");
}

TEST_F(HomeTest, AnEarnedBoxIsClaimedOnceAndEveryOtherBoxShowsWhatItHolds) {
    Boot();
    GameLevelData& record = GameLevelManager::Instance().GetGameLevelData(1);
    // A box is 0 while not earned, 1 when it can be claimed and 2 once claimed. The records are
    // set before the level select opens, so its cells are first drawn with these states.
    record.HasAwardLevel5 = 2;
    record.HasAwardLevel10 = 1;
    ASSERT_TRUE(Tap("HomeUI/LevelSelectButton"));
    auto* select = dynamic_cast<GameLevelUI*>(Screen(UIID::GameLevelUI));
    ASSERT_NE(select, nullptr);
    GameLevelCell* cell = FirstCell(select->scrollView);
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->imagelight1->activeSelf());
    EXPECT_TRUE(cell->imagelight2->activeSelf()) << "the claimable box glows";
    EXPECT_EQ(cell->image1->sprite(), cell->Sprites[1]) << "a claimed box is open";
    EXPECT_EQ(cell->image2->sprite(), cell->Sprites[0]);

    // Only a rise is required below, because one claim may save more than once.
    const int savesBefore = profile.saveCount();
    log.Clear();
    cell->OnBoxButton2Click();
    EXPECT_EQ(record.HasAwardLevel10, 2);
    EXPECT_GT(profile.saveCount(), savesBefore) << "the grants save";
    EXPECT_TRUE(Shown(UIID::AwardItemDialog)) << "the popup shows what was granted";
    EXPECT_FALSE(cell->imagelight2->activeSelf());
    EXPECT_EQ(cell->image2->sprite(), cell->Sprites[1]);

    // The box just claimed comes first, to show that a second press grants nothing. Then follow
    // one claimed earlier and one not yet earned, so each state that cannot be claimed is pressed
    // once.
    for (auto press : {&GameLevelCell::OnBoxButton2Click, &GameLevelCell::OnBoxButton1Click,
                       &GameLevelCell::OnBoxButton3Click}) {
        const int saves = profile.saveCount();
        log.Clear();
        (cell->*press)();
        EXPECT_EQ(profile.saveCount(), saves) << "nothing granted";
        EXPECT_TRUE(Shown(UIID::AwardItemTipDialog)) << "the preview shows what the box holds";
    }
    // The previews left the states alone: the claimed box is still 2 and the unearned one still 0.
    EXPECT_EQ(record.HasAwardLevel5, 2);
    EXPECT_EQ(record.HasAwardPassLevel, 0);
}

TEST_F(HomeTest, ABoxWhoseListNamesNoItemStaysClaimable) {
    Boot();
    ASSERT_TRUE(Tap("HomeUI/LevelSelectButton"));
    auto* select = dynamic_cast<GameLevelUI*>(Screen(UIID::GameLevelUI));
    ASSERT_NE(select, nullptr);
    GameLevelCell* cell = FirstCell(select->scrollView);
    ASSERT_NE(cell, nullptr);
    // A copy of the row, so the shared level table keeps its shipped values for the tests that
    // follow.
    ConfigGameLevel row = *ConfigGameLevel::GetByKey(1);
    // The id has no item row and the part after the bar is empty, so the list has text but yields
    // nothing to grant.
    row.LevelItemIds5 = "999999|";
    GameLevelData record;
    record.HasAwardLevel5 = 1;
    cell->Data = std::make_shared<GameLevelItemData>(&row, &record);

    const int saves = profile.saveCount();
    cell->OnBoxButton1Click();
    EXPECT_EQ(record.HasAwardLevel5, 1) << "claiming would lose the reward";
    EXPECT_EQ(profile.saveCount(), saves);
    EXPECT_TRUE(log.Contains("level box has no item rows"));
}

TEST_F(HomeTest, ReachedPlayerLevelsAreRewardedOnceAndTheRecordsAreSaved) {
    struct Case {
        const char* label;
        const char* storedRecords;  // null: a new player
        int wantPopups;
        int wantCoins;
        int wantGems;
    };
    // Level 2 and 4 give 10 coins, 5 gives 10 gems; 3 has no reward.
    const Case cases[] = {
        {"a player at level 5 gets the rewards of 2, 4 and 5", nullptr, 3, 20, 10},
        {"levels already rewarded are not again", "2,1,|3,0,|4,1,", 1, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        FreshFolder();
        profile.SetPlayerLevel(5);
        // Each record is a level and its state, 1 meaning rewarded. In the second case 2 and 4 are
        // done and 3 has nothing to give, which leaves level 5: one popup, no coins and 10 gems.
        if (c.storedRecords) PlayerManager::Instance().playerInfoData.FromString(c.storedRecords);
        WriteSave();
        // Cleared after the save, so the records that Boot works with must come from the file and
        // not from memory.
        PlayerManager::Instance().playerInfoData.PlayerLevelData.clear();
        // Boot restores these same amounts from the save, so the differences below are exactly
        // what the rewards added.
        const int coins = profile.CoinsNum();
        const int gems = profile.GemsNum();
        Boot();

        EXPECT_TRUE(Shown(UIID::AwardItemDialog));
        EXPECT_EQ(QueuedDialogs(UIID::AwardItemDialog), c.wantPopups) << "one popup a level";
        EXPECT_EQ(profile.CoinsNum() - coins, c.wantCoins);
        EXPECT_EQ(profile.GemsNum() - gems, c.wantGems);
        const std::string records = Stored("PlayerInfoData").value_or("<none>");
        // rfind with position 0 tests only the start of the text, so levels above 6 may be added
        // without breaking it. Level 3 stays 0 because it has no reward, level 6 because it is not
        // reached.
        EXPECT_EQ(records.rfind("2,1,|3,0,|4,1,|5,1,|6,0,", 0), 0u) << records;

        // Coming home again grants nothing more.
        Home()->UpdateUI();
        EXPECT_EQ(profile.CoinsNum() - coins, c.wantCoins);
        EXPECT_EQ(profile.GemsNum() - gems, c.wantGems);
    }
}

TEST_F(HomeTest, TheMarkersFollowTheFeaturesWhileTheScreenIsOpenAndOnlyOnce) {
    Boot();
    HomeUI* home = Home();
    ASSERT_NE(home, nullptr);
    eng::GameObject* markers[] = {home->signRedObj,         home->taskRedObj,          home->shopRedObj,
                                  home->equipRedObj,        home->characterAttrRedObj, home->offlineRedObj,
                                  home->dailyInstanceRedObj};
    // The markers are lit by hand because nothing can be claimed. A handler that runs puts them
    // out again; one that does not run leaves them lit and fails the check.
    const auto lightAll = [&] {
        for (eng::GameObject* marker : markers)
            marker->SetActive(true);
    };
    const auto anyLit = [&] {
        for (eng::GameObject* marker : markers) {
            if (marker->activeSelf()) return true;
        }
        return false;
    };
    // Opened again while open (a screen's back button does that): still one subscription each.
    UIManager::Instance()->OpenUI(UIID::HomeUI);
    EXPECT_EQ(TaskManager::Instance().onDailyTaskDataChanged.Count(), 1u);
    EXPECT_EQ(SignManager::Instance().onTotalSignReward.Count(), 1u);
    EXPECT_EQ(OfflineManager::Instance().OnGetRewardEvent.Count(), 1u);

    // Nothing has anything to claim yet: each change puts every marker out.
    const std::function<void()> changes[] = {
        [] { SignManager::Instance().onDaySignDayChanged.Invoke(1); },
        [] { SignManager::Instance().onTotalSignReward.Invoke(1); },
        [] { TaskManager::Instance().onDailyBoxDataChanged.Invoke(1); },
        [] { TaskManager::Instance().onDailyTaskDataChanged.Invoke(2); },
        [] { OfflineManager::Instance().OnGetRewardEvent.Invoke(); },
    };
    // Each event is raised alone and must refresh all seven markers, not just the one of its own
    // feature.
    for (const auto& change : changes) {
        lightAll();
        change();
        EXPECT_FALSE(anyLit());
    }

    home->Close();
    // Closing takes some frames, and the subscriptions are counted only after it has finished.
    Frames(30);
    EXPECT_EQ(TaskManager::Instance().onDailyTaskDataChanged.Count(), 0u);
    EXPECT_EQ(OfflineManager::Instance().OnGetRewardEvent.Count(), 0u);
    // Here the lit markers work the other way round: one that stays lit proves that the event no
    // longer reaches the closed screen.
    lightAll();
    TaskManager::Instance().onDailyTaskDataChanged.Invoke(2);
    EXPECT_TRUE(home->taskRedObj->activeSelf()) << "a closed screen is left alone";
}

TEST_F(HomeTest, ALevelCardsPictureFollowsItsPlaceOnTheCarousel) {
    Boot();
    Frames(60);  // the carousel at rest on the first level
    GameLevelCell* cell = FirstCell(Home()->scrollView);
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->animator, nullptr);
    ASSERT_NE(cell->image, nullptr);
    // The scale is read from the parent of the image, the object whose size follows the card's
    // place.
    eng::Transform* picture = cell->image->gameObject().transform().parent();
    ASSERT_NE(picture, nullptr);
    struct Case {
        const char* label;
        float position;
        float wantScale;
    };
    const Case cases[] = {
        {"in the middle, full size", 0.5f, 1},
        {"at one end", 0, 0.85f},
        {"at the other end", 1, 0.85f},
        {"half way", 0.25f, 0.925f},
        {"beyond the end, as at the end", 1.12f, 0.85f},
        {"before the start, as at the start", -0.12f, 0.85f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The scale falls evenly from 1 in the middle to 0.85 at either end, so 0.25, half way
        // out, gives 0.925. Places outside 0 to 1 look like the nearest end, but currentPosition
        // keeps the value as given, for example 1.12.
        cell->UpdatePosition(c.position, 0);
        Frames(2);
        EXPECT_NEAR(picture->localScale().x, c.wantScale, 1e-3f);
        EXPECT_FLOAT_EQ(cell->currentPosition, c.position);
    }

    // Hidden while the carousel moves it, it comes back where it was last put.
    cell->UpdatePosition(0.5f, 0);
    // The card is hidden at full size and moved to the end while inactive. If the move were
    // forgotten, it would come back at scale 1 instead of 0.85.
    cell->gameObject().SetActive(false);
    cell->UpdatePosition(0, 0);
    EXPECT_FLOAT_EQ(cell->currentPosition, 0);
    cell->gameObject().SetActive(true);
    Frames(2);
    EXPECT_NEAR(picture->localScale().x, 0.85f, 1e-3f);
}

TEST_F(HomeTest, ADoubleTapOnStartSpendsTheEnergyOnce) {
    Boot();
    // The driver is used directly because the fixture's Tap settles the screens after each press,
    // and the second press would then come too late to be a double tap.
    eng::testing::UiDriver driver;
    ASSERT_TRUE(driver.Tap("UIManager/HomeUI/StartButton"));
    // The result is ignored, as the second press may or may not still find the button. What counts
    // is that the energy is 25 and not 20.
    driver.Tap("UIManager/HomeUI/StartButton");
    SettleScreens(app, UIManager::Instance()->gameObject());
    EXPECT_EQ(profile.EnergyNum(), 25);
    EXPECT_EQ(GameManager::GetGameState(), GameState::Play);
    EXPECT_FALSE(Shown(UIID::HomeUI));
}

TEST_F(HomeTest, EveryButtonOfTheHomeScreensTakesOneClickAtATime) {
    Boot();
    // Opened so that the level select exists for the lookup in the loop.
    ASSERT_TRUE(Tap("HomeUI/LevelSelectButton"));
    for (UIID id : {UIID::HomeUI, UIID::GameLevelUI}) {
        BaseUI* screen = UIManager::Instance()->Get(id, false);
        ASSERT_NE(screen, nullptr);
        for (const eng::Button* button : screen->gameObject().GetComponentsInChildren<eng::Button>(true)) {
            EXPECT_NE(button->gameObject().GetComponent<ButtonHelp>(), nullptr)
                << button->gameObject().name() << " has no click guard";
        }
    }
}

TEST_F(HomeTest, ARewardDueWithASavedRunShowsBeforeTheQuestionAndLeavesNothingOverTheBattle) {
    // Level 2 has a reward and no record says it was taken, so start-up has both a popup and the
    // resume question to show.
    profile.SetPlayerLevel(2);
    WriteSave(95.5f, kWaves);
    Boot();
    EXPECT_TRUE(Shown(UIID::AwardItemDialog)) << "the reward first";
    EXPECT_EQ(QueuedDialogs(UIID::YesNoButtonDialog), 1);

    // The dialogs are answered in queue order, as the question comes up only once the reward popup
    // has gone.
    ASSERT_TRUE(Tap("AwardItemDialog/Panel/OkButton"));
    ASSERT_TRUE(Tap("YesNoButtonDialog/Panel/YesButton"));
    EXPECT_EQ(GameManager::GetGameState(), GameState::Play);
    EXPECT_TRUE(Shown(UIID::InGameUI));
    EXPECT_FALSE(Shown(UIID::AwardItemDialog));
    // A dialog left under the battle screen would hold every dialog of the run behind it.
    EXPECT_TRUE(UIManager::Instance()->DialogQueue().empty());
}

}  // namespace
