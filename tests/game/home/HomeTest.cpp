#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/Image.h"
#include "game/battle/GameLevelItemData.h"
#include "game/battle/GameLevelManager.h"
#include "game/battle/GameManager.h"
#include "game/foundation/config/ConfigGameLevel.h"
#include "game/foundation/localization/Localization.h"
#include "game/foundation/ui/FocusView.h"
#include "game/foundation/ui/UIManager.h"
#include "game/home/GameLevelCell.h"
#include "game/home/GameLevelUI.h"
#include "game/home/HomeUI.h"
#include "game/meta/GuideManager.h"
#include "tests/game/home/HomeScene.h"

namespace {

constexpr const char* kWaves = "1,0,0,2.5,101,3,0|0,0,0,0,102,4,50";

// A start with a new folder each time.
class HomeTest : public HomeScene {
  protected:
    void FreshFolder() {
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        profile.RestoreInitialValues();
        profile.hasLoadData = true;
        GameManager::gameState = GameState::Idle;
        GameLevelManager::Instance().ReadGameLevelData("");
        GuideManager::Instance().guideData.ItemDataList.clear();
        log.Clear();
    }

    float StoredRunTime() const { return std::stof(Stored("CurrentGameTime2").value_or("-1")); }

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
    Boot();
    EXPECT_TRUE(Shown(UIID::HomeUI));
    int setAside = 0;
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
        profile.SetEnergy(12);
        profile.SetCurrentGameLevel(2);
        WriteSave(95.5f, kWaves);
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
        profile.SetEnergyTime(kNow - 500);
        WriteSave();
        Boot();
        Home()->ScrollViewSelectCell(c.focus);
        Frames(30);
        log.Clear();
        ASSERT_TRUE(Tap("HomeUI/StartButton"));

        EXPECT_EQ(GameManager::GetGameState() == GameState::Play, c.wantBattle);
        EXPECT_EQ(Shown(UIID::InGameUI), c.wantBattle);
        EXPECT_EQ(profile.EnergyNum(), c.wantEnergy);
        EXPECT_EQ(profile.EnergyTime(), c.wantStampNow ? kNow : kNow - 500);
        if (c.wantBattle) {
            EXPECT_EQ(Stored("EnergyNum"), std::to_string(c.wantEnergy)) << "saved at the start";
            EXPECT_FALSE(GuideManager::Instance().HasGuide(GuideType::GamePlayBtn));
        }
        if (c.wantLog) {
            EXPECT_TRUE(log.Contains(c.wantLog));
        }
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
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " at level " + std::to_string(c.level));
        profile.SetPlayerLevel(c.level);
        Home()->UpdateUI();
        log.Clear();
        ASSERT_TRUE(Tap(std::string("HomeUI/") + c.button));
        if (c.wantTip) {
            EXPECT_EQ(TextAt("TipDialog/Root/Title"), c.wantTip);
        }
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
    for (const Gate& g :
         {Gate{1, true, false, false}, Gate{2, false, true, false}, Gate{5, false, true, true}}) {
        profile.SetPlayerLevel(g.level);
        Home()->UpdateUI();
        EXPECT_EQ(Home()->imgEquipLock->enabled(), g.equipLock) << "level " << g.level;
        EXPECT_EQ(Home()->btnTask->activeSelf(), g.task) << "level " << g.level;
        EXPECT_EQ(Home()->btnDailyInstance->activeSelf(), g.dailyInstance) << "level " << g.level;
    }
}

TEST_F(HomeTest, TheStartButtonsHandShowsUntilTheFirstStart) {
    Boot();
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
    EXPECT_EQ(home->GameLevelItemDataList.size(), 3u);
    home->ScrollViewSelectCell(2);
    Frames(30);
    EXPECT_EQ(TextAt("HomeUI/LevelTitle"), Localization::GetString("Level3Name"));
    EXPECT_EQ(TextAt("HomeUI/LevelDesc"), Localization::GetString("Level3Desc"));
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

    select->scrollView->SelectCell(1);
    Frames(30);
    EXPECT_FALSE(select->SelectBtn->activeSelf());
    EXPECT_EQ(TextAt("GameLevelUI/LockedTip"), Localization::GetString("GameLevelLockTip", 1));

    select->scrollView->SelectCell(0);
    Frames(30);
    ASSERT_TRUE(Tap("GameLevelUI/SelectButton"));
    EXPECT_TRUE(Shown(UIID::HomeUI));
    EXPECT_FALSE(Shown(UIID::GameLevelUI));
    EXPECT_EQ(Stored("GameLevel"), "1");
}

TEST_F(HomeTest, AnEarnedBoxIsClaimedOnceAndEveryOtherBoxShowsWhatItHolds) {
    Boot();
    GameLevelData& record = GameLevelManager::Instance().GetGameLevelData(1);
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

    const int savesBefore = profile.saveCount();
    log.Clear();
    cell->OnBoxButton2Click();
    EXPECT_EQ(record.HasAwardLevel10, 2);
    EXPECT_GT(profile.saveCount(), savesBefore) << "the grants save";
    EXPECT_TRUE(Shown(UIID::AwardItemDialog)) << "the popup shows what was granted";
    EXPECT_FALSE(cell->imagelight2->activeSelf());
    EXPECT_EQ(cell->image2->sprite(), cell->Sprites[1]);

    for (auto press : {&GameLevelCell::OnBoxButton2Click, &GameLevelCell::OnBoxButton1Click,
                       &GameLevelCell::OnBoxButton3Click}) {
        const int saves = profile.saveCount();
        log.Clear();
        (cell->*press)();
        EXPECT_EQ(profile.saveCount(), saves) << "nothing granted";
        EXPECT_TRUE(Shown(UIID::AwardItemTipDialog)) << "the preview shows what the box holds";
    }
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
    ConfigGameLevel row = *ConfigGameLevel::GetByKey(1);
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

}  // namespace
