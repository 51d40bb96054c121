// The one rule for the battle's state and its dialogs, as a table: each case is a run of events,
// each event with the state, the battle dialog or screen on top and the outcomes of the level
// ends reported after it (a run settled twice would report twice).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/battle/GameManager.h"
#include "game/battle/screens/ReviveDialog.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "tests/game/battle/BattleScreens.h"

namespace {

// What can happen to a battle in the table below. BattleStateRule::Do turns each value into taps,
// elapsed time or direct calls, so a new value needs a case there.
enum class Event {
    LevelUp,      // the skill energy pays for one level
    TwoLevelUps,  // one pickup pays for two
    OpenPause,    // the HUD's pause button
    Continue,     // the pause screen's continue
    ConfirmQuit,  // the pause screen's quit, answered yes
    TakeOffer,    // the level-up choice's first offer
    Die,
    Decide,        // the second after the death passes: the revive decision
    ReviveByItem,  // the revive dialog's revive item
    GiveUp,        // the revive dialog's give up
    LastBossDies,
    VictoryDue,  // the five seconds after the last boss's death pass
    RunMovesTo,  // the state is written elsewhere (Step::to)
};

// One event and what must hold after it. The defaults stand for no dialog on top and nothing
// reported. The reports add up over the run, so a step after a defeat has to repeat "0" even if it
// reports nothing itself.
struct Step {
    Event event;
    GameState state;
    UIID top = UIID::NONEUI;
    const char* reported = "";
    GameState to = GameState::Idle;  // for RunMovesTo
};

// A run of steps played in order on one battle; each step starts from what the steps before it
// left behind.
struct Case {
    const char* name;
    std::vector<Step> steps;
};

// GoogleTest finds this overload through the namespace of Case and prints the name with a failing
// case instead of the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

using S = GameState;
using U = UIID;
using E = Event;

// Time passes only in the Decide and VictoryDue steps, so the order of the rows sets how long an
// event has been waiting. In the defeat case the boss falls, the death is decided 1.1 s later and
// giving up reports "0"; the 5.1 s after that carry the battle past the moment the victory was
// due, and the report must still be "0", not "01".
const Case kCases[] = {
    {"DialogOpenedInPlayPausesAndItsClosePlaysAgain",
     {{E::LevelUp, S::Pause, U::SkillDialog}, {E::TakeOffer, S::Play}}},
    {"TwoLevelUpsAtOnceGiveTwoChoicesAndThePauseHoldsBetween",
     {{E::TwoLevelUps, S::Pause, U::SkillDialog},
      {E::TakeOffer, S::Pause, U::SkillDialog},
      {E::TakeOffer, S::Play}}},
    {"LevelUpDuringThePauseScreenIsOfferedAndPlayComesWhenBothAreClosed",
     {{E::OpenPause, S::Pause, U::PauseUI},
      {E::LevelUp, S::Pause, U::SkillDialog},
      {E::TakeOffer, S::Pause, U::PauseUI},
      {E::Continue, S::Play}}},
    {"DeathUnderTheLevelUpChoiceKeepsTheBattleStoppedAndTheReviveDialogFollows",
     {{E::LevelUp, S::Pause, U::SkillDialog},
      {E::Die, S::Revive, U::SkillDialog},
      {E::Decide, S::Revive, U::SkillDialog},
      {E::TakeOffer, S::Revive, U::ReviveDialog},
      {E::ReviveByItem, S::Play}}},
    {"PauseInTheSecondBeforeTheReviveDecisionDoesNotPlayOnADeadCharacter",
     {{E::Die, S::Revive},
      {E::OpenPause, S::Revive, U::PauseUI},
      {E::Continue, S::Revive},
      {E::Decide, S::Revive, U::ReviveDialog},
      {E::GiveUp, S::Idle, U::GameOverUI, "0"}}},
    {"ARevivedCharacterStaysPausedUnderThePauseScreenThatIsStillOpen",
     {{E::Die, S::Revive},
      {E::OpenPause, S::Revive, U::PauseUI},
      {E::Decide, S::Revive, U::ReviveDialog},
      {E::ReviveByItem, S::Pause, U::PauseUI},
      {E::Continue, S::Play}}},
    {"VictoryWithADialogOpenWaitsForTheChoice",
     {{E::LastBossDies, S::Play},
      {E::LevelUp, S::Pause, U::SkillDialog},
      {E::VictoryDue, S::Pause, U::SkillDialog},
      {E::TakeOffer, S::Idle, U::GameOverUI, "1"}}},
    {"VictoryFallingDueWhileTheCharacterIsDeadWaitsForTheRevive",
     {{E::LastBossDies, S::Play},
      {E::Die, S::Revive},
      {E::Decide, S::Revive, U::ReviveDialog},
      {E::VictoryDue, S::Revive, U::ReviveDialog},
      {E::ReviveByItem, S::Idle, U::GameOverUI, "1"}}},
    {"DefeatWithinTheFiveSecondsBeforeVictoryCancelsIt",
     {{E::LastBossDies, S::Play},
      {E::Die, S::Revive},
      {E::Decide, S::Revive, U::ReviveDialog},
      {E::GiveUp, S::Idle, U::GameOverUI, "0"},
      {E::VictoryDue, S::Idle, U::GameOverUI, "0"}}},
    {"QuittingWhileTheVictoryWaitsLosesTheLevelOnce",
     {{E::LastBossDies, S::Play},
      {E::OpenPause, S::Pause, U::PauseUI},
      {E::VictoryDue, S::Pause, U::PauseUI},
      {E::ConfirmQuit, S::Idle, U::GameOverUI, "0"},
      {E::VictoryDue, S::Idle, U::GameOverUI, "0"}}},
    {"ClosingAfterTheRunWasWonLeavesItWon",
     {{E::LevelUp, S::Pause, U::SkillDialog},
      {E::RunMovesTo, S::OverSuccess, U::SkillDialog, "", S::OverSuccess},
      {E::TakeOffer, S::OverSuccess}}},
    {"ClosingAfterTheRunWasLostLeavesItLost",
     {{E::LevelUp, S::Pause, U::SkillDialog},
      {E::RunMovesTo, S::OverFail, U::SkillDialog, "", S::OverFail},
      {E::TakeOffer, S::OverFail}}},
    {"ClosingAfterTheRunWasSettledLeavesItIdle",
     {{E::LevelUp, S::Pause, U::SkillDialog},
      {E::RunMovesTo, S::Idle, U::SkillDialog, "", S::Idle},
      {E::TakeOffer, S::Idle}}},
    {"ADialogOutsideABattlePausesNothingAndPlaysNothing",
     {{E::RunMovesTo, S::Idle, U::NONEUI, "", S::Idle},
      {E::OpenPause, S::Idle, U::PauseUI},
      {E::Continue, S::Idle}}},
};

// Each case gets a fixture of its own, so it begins with a new run of the quiet level and an empty
// report.
class BattleStateRule : public BattleScreens, public ::testing::WithParamInterface<Case> {
  protected:
    // One revive item lets ReviveByItem succeed once per case. It is given here, after the base
    // constructors, because BattleScene's constructor resets the profile.
    BattleStateRule() { PlayerInfo::Instance().SetItemData(ReviveDialog::kReviveItemId, 1); }

    // Returns void because the ASSERT macros need it. A failed one leaves only this method, not
    // the test, so the caller has to check for it.
    void Do(const Step& step) {
        switch (step.event) {
            case E::LevelUp:
                GainLevels(1);
                break;
            case E::TwoLevelUps:
                GainLevels(2);
                break;
            case E::OpenPause:
                ASSERT_TRUE(Tap("InGameUI/PauseButton"));
                break;
            case E::Continue:
                ASSERT_TRUE(Tap("PauseUI/Panel/ContinueButton"));
                break;
            case E::ConfirmQuit:
                // Quitting takes two taps: the exit button brings up the yes/no dialog, and the
                // answer there ends the run. If the first tap fails, the second is not tried.
                ASSERT_TRUE(Tap("PauseUI/Panel/ExitButton"));
                ASSERT_TRUE(Tap("YesNoButtonDialog/Panel/YesButton"));
                break;
            case E::TakeOffer:
                ASSERT_TRUE(Tap("SkillDialog/Panel/Offer0"));
                break;
            case E::Die:
                Die();
                break;
            case E::Decide:
                // A tenth more than the one second between death and decision, so that rounding to
                // whole steps can't stop just short of it.
                StepSeconds(1.1f);
                break;
            case E::ReviveByItem:
                ASSERT_TRUE(Tap("ReviveDialog/Panel/ReviveItemButton"));
                break;
            case E::GiveUp:
                ASSERT_TRUE(Tap("ReviveDialog/Panel/ExitButton"));
                break;
            case E::LastBossDies:
                LastBossDies();
                break;
            case E::VictoryDue:
                // Five seconds and a margin of a tenth, counted from this step and not from the
                // boss's death. Time passed in earlier steps comes on top: after a Decide it is
                // 6.2 s in all.
                StepSeconds(5.1f);
                break;
            case E::RunMovesTo:
                // Written straight to the static, past the manager's own methods, so the open
                // dialog learns nothing of the change until it closes.
                GameManager::gameState = step.to;
                break;
        }
    }
};

TEST_P(BattleStateRule, Holds) {
    int n = 0;
    for (const Step& step : GetParam().steps) {
        // Counted before the event runs, so the messages name steps from 1 in the order of the
        // table.
        ++n;
        Do(step);
        // Ends the case when a tap in Do failed, since the later steps would only fail in its
        // wake. The three checks below use EXPECT, so a wrong state still lets the screen and the
        // reports be compared.
        ASSERT_FALSE(HasFatalFailure()) << "step " << n;
        EXPECT_EQ(GameManager::GetGameState(), step.state) << "step " << n;
        EXPECT_EQ(Top(), step.top) << "step " << n << ": " << ToString(Top());
        EXPECT_EQ(Reported(), step.reported) << "step " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BattleStateRule, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // The case name becomes part of the test's name, so it must be unique
                             // in the table and hold only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

}  // namespace
