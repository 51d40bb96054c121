// A player's first session through the real screens: the home screen after the start-up, the level
// select, the start button, a battle steered in a circle, the results and the way back home, with
// the profile on disk checked at the end.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "game/battle/GameLevelManager.h"
#include "game/battle/GameManager.h"
#include "game/foundation/input/InputManager.h"
#include "tests/game/home/HomeScene.h"

namespace {

class HomeToBattle : public HomeScene {
  protected:
    // Steers in a circle, taking the first offer of every level-up.
    void Fight(float seconds) {
        InputManager* input = InputManager::Instance();
        ASSERT_NE(input, nullptr);
        input->inputMove = true;
        const int steps = static_cast<int>(seconds / eng::Time::kFixedDeltaTime);
        for (int i = 0; i < steps; ++i) {
            const float angle = static_cast<float>(i) * eng::Time::kFixedDeltaTime;
            input->UpdateInputDirection({std::cos(angle), std::sin(angle)});
            app.StepFrames(1, eng::Time::kFixedDeltaTime);
            if (Shown(UIID::SkillDialog)) Tap("SkillDialog/Panel/Offer0");
            if (GameManager::GetGameState() == GameState::Revive) GameManager::Instance()->ReviveGame(1);
        }
        input->inputMove = false;
    }
};

TEST_F(HomeToBattle, HomeLevelOneBattleResultsAndHomeAgain) {
    Boot();
    ASSERT_TRUE(Shown(UIID::HomeUI));
    ASSERT_EQ(profile.EnergyNum(), 30);

    ASSERT_TRUE(Tap("HomeUI/LevelSelectButton"));
    ASSERT_TRUE(Shown(UIID::GameLevelUI));
    ASSERT_TRUE(Tap("GameLevelUI/SelectButton"));
    ASSERT_TRUE(Shown(UIID::HomeUI));
    EXPECT_EQ(profile.CurrentGameLevel(), 1);

    ASSERT_TRUE(Tap("HomeUI/StartButton"));
    EXPECT_EQ(profile.EnergyNum(), 25);
    EXPECT_EQ(Stored("EnergyNum"), "25");
    EXPECT_TRUE(Shown(UIID::InGameUI));
    EXPECT_FALSE(Shown(UIID::HomeUI));

    Fight(20);
    EXPECT_GT(GameManager::Instance()->GameTime(), 15.0f);

    // Quitting through the pause screen ends the run as lost and asks for the results.
    ASSERT_TRUE(Tap("InGameUI/PauseButton"));
    ASSERT_TRUE(Tap("PauseUI/Panel/ExitButton"));
    ASSERT_TRUE(Tap("YesNoButtonDialog/Panel/YesButton"));
    // The results settle the run; their home button goes home.
    ASSERT_TRUE(Shown(UIID::GameOverUI));
    ASSERT_TRUE(Tap("GameOverUI/Panel/HomeButton"));
    Frames(2);

    EXPECT_TRUE(Shown(UIID::HomeUI));
    EXPECT_EQ(QueuedDialogs(UIID::YesNoButtonDialog), 0) << "a settled run leaves nothing to resume";
    EXPECT_EQ(Stored("EnergyNum"), "25");
    EXPECT_EQ(Stored("GameLevel"), "1");
    EXPECT_EQ(std::stof(Stored("CurrentGameTime2").value_or("-1")), 0.0f);
    // Level 1 unlocked, no box earned in 20 seconds, not passed, its best time kept.
    EXPECT_EQ(Stored("GameLevelData").value_or("").rfind("1|1,1,0,0,0,", 0), 0u)
        << Stored("GameLevelData").value_or("");
    EXPECT_GE(GameLevelManager::Instance().GetGameLevelData(1).MaxTime, 15);
}

}  // namespace
