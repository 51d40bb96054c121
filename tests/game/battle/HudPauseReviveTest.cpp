// The HUD, the pause screen and the revive dialog on the shipped screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/battle/GameManager.h"
#include "game/battle/MonsterManager.h"
#include "game/battle/screens/InGameUI.h"
#include "game/battle/screens/PauseUI.h"
#include "game/battle/screens/ReviveDialog.h"
#include "game/battle/screens/SkillItem.h"
#include "game/combat/BigSkillType.h"
#include "game/combat/SkillController.h"
#include "game/combat/SkillData.h"
#include "game/combat/SkillManager.h"
#include "game/foundation/config/ConfigSkill.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/foundation/ui/UIManager.h"
#include "tests/game/battle/BattleScreens.h"

namespace {

// Pause is an alias of this fixture, so the pause tests use the same clock and follower helpers.
// HUD() dereferences its cast unchecked and needs the in-game screen to be loaded.
class Hud : public BattleScreens {
  protected:
    InGameUI& HUD() const { return *dynamic_cast<InGameUI*>(Screen(UIID::InGameUI)); }
    std::string Clock() const { return TextAt("InGameUI/Clock") + " " + TextAt("InGameUI/ClockRate"); }

    // How many handlers each of the six events the HUD follows has.
    std::vector<std::size_t> Followers() const {
        // The order matters to callers that index the result: entry 2 is the coin event, which the
        // quit test reads.
        PlayerInfo& profile = PlayerInfo::Instance();
        return {profile.onSkillEnergyChanged.Count(), profile.onSkillEnergyLevelChanged.Count(),
                profile.onCurrentCoinChanged.Count(), profile.onCurrentKilledChanged.Count(),
                monsters->BossLifeRateEvent.Count(),  GameManager::FightStateEvent.Count()};
    }
};

using Pause = Hud;

class Revive : public BattleScreens {
  protected:
    // The character dies and, a second later, the revive dialog is up.
    void DieIntoTheDialog() {
        Die();
        StepSeconds(1.1f);
        // A fatal failure in a helper leaves only the helper; the calling test still runs on.
        ASSERT_TRUE(Shown(UIID::ReviveDialog));
    }
    // Holds only after the first revival of a run, since it expects a revive count of exactly 1
    // along with full life.
    void ExpectRevived() {
        EXPECT_FALSE(Shown(UIID::ReviveDialog));
        EXPECT_EQ(GameManager::GetGameState(), GameState::Play);
        EXPECT_EQ(PlayerInfo::Instance().CurrentLife(), PlayerInfo::Instance().PlayerLife());
        EXPECT_EQ(PlayerInfo::Instance().ReviveTimes(), 1);
    }
};

}  // namespace

TEST_F(Hud, ShowsTheRunAndFollowsItsChanges) {
    EXPECT_EQ(TextAt("InGameUI/Coins/Text"), "0");
    EXPECT_EQ(TextAt("InGameUI/Kills/Text"), "0");
    EXPECT_EQ(TextAt("InGameUI/EnergyObj/Level/Text"), "1");
    EXPECT_EQ(Clock(), "00:00 0.0%");
    // The level's length in seconds, against which the percentage beside the clock is worked out.
    EXPECT_EQ(HUD().maxTime, 120.0f);

    PlayerInfo& profile = PlayerInfo::Instance();
    profile.SetCurrentCoin(25);
    profile.SetCurrentKilled(7);
    profile.SetCurrentSkillEnergy(2);  // of the 5 the first level needs
    EXPECT_EQ(TextAt("InGameUI/Coins/Text"), "25");
    EXPECT_EQ(TextAt("InGameUI/Kills/Text"), "7");
    // 2 of 5 energy fills the bar to 0.4.
    EXPECT_FLOAT_EQ(HUD().imageEnergy->fillAmount(), 0.4f);
    GainLevels(1);
    EXPECT_EQ(TextAt("InGameUI/EnergyObj/Level/Text"), "2");
}

TEST_F(Hud, TheClockMovesOnceASecondOnlyWhileTheBattlePlays) {
    UIManager::Instance()->OpenUI(UIID::InGameUI);  // the clock's second starts now
    // Setting the battle time does not redraw the clock: the text stays at 00:00 until the HUD's
    // own second has passed.
    battle->SetGameTime(58.6f);
    StepSeconds(0.98f);
    EXPECT_EQ(Clock(), "00:00 0.0%") << "not yet a second";
    StepSeconds(0.04f);
    // 58.6 + 0.98 + 0.04 = 59.62 s. The clock drops the fraction and shows 00:59, and 59.62 of 120
    // is 49.7%.
    EXPECT_EQ(Clock(), "00:59 49.7%");

    ASSERT_TRUE(Tap("InGameUI/PauseButton"));
    // If the battle ran on under the pause screen, these three seconds would carry the clock past
    // one minute.
    StepSeconds(3);
    EXPECT_EQ(Clock(), "00:59 49.7%");
    EXPECT_NEAR(battle->GameTime(), 59.62f, 0.03f) << "paused: the battle clock stands";
    ASSERT_TRUE(Tap("PauseUI/Panel/ContinueButton"));
    StepSeconds(1.02f);
    // Play resumes from 59.62 s, so 1.02 s more gives 60.64 s: 01:00, and 50.5% of 120.
    EXPECT_EQ(Clock(), "01:00 50.5%");
}

TEST_F(Hud, ABossFightSwapsTheEnergyBarForTheBossBar) {
    GameManager::SetFightState(FightState::Boss);
    EXPECT_FALSE(HUD().energyObj->activeSelf());
    EXPECT_TRUE(HUD().bossObj->activeSelf());
    // Raised by hand, so the bar is tested without a boss on the field.
    monsters->BossLifeRateEvent(0.25f);
    EXPECT_FLOAT_EQ(HUD().imageBoss->fillAmount(), 0.25f);

    GameManager::SetFightState(FightState::Normal);
    EXPECT_TRUE(HUD().energyObj->activeSelf());
    EXPECT_FALSE(HUD().bossObj->activeSelf());
}

TEST_F(Hud, FollowsTheRunOnceHoweverOftenItOpensAndNotAfterItCloses) {
    // The HUD is already open at this point, so these counts include its own handlers.
    const std::vector<std::size_t> open = Followers();
    UIManager::Instance()->OpenUI(UIID::InGameUI);
    UIManager::Instance()->OpenUI(UIID::InGameUI);
    EXPECT_EQ(Followers(), open);

    UIManager::Instance()->CloseUI(UIID::InGameUI);
    const std::vector<std::size_t> closed = Followers();
    // Each count falls by exactly one: the HUD leaves every event it follows, and other followers
    // stay.
    for (std::size_t i = 0; i < open.size(); ++i)
        EXPECT_EQ(closed[i] + 1, open[i]) << "event " << i;
}

TEST_F(Pause, ListsTheWeaponFirstAndAtMostFiveSkillsARow) {
    // The weapon's skill reaches the book only after a delay, so twice that delay is waited out
    // before the list is looked at.
    StepSeconds(2 * SkillController::kPlayerSkillDelay);  // the sword is in the book, at level 1
    // Six passive skills, of levels 1, 2, 1, 2, 1, 2 (more than the shipped tables have).
    static const std::vector<ConfigSkill> passives = [] {
        // The records below keep pointers into these rows, so the vector is static and sized once;
        // growing it would move the rows.
        std::vector<ConfigSkill> rows(6);
        for (int i = 0; i < 6; ++i) {
            rows[static_cast<std::size_t>(i)].Id = 20001 + 10 * i;
            rows[static_cast<std::size_t>(i)].SkillType = 2100 + i;
            rows[static_cast<std::size_t>(i)].BigSkillType =
                static_cast<int>(BigSkillType::PlayerPassiveSkill);
        }
        return rows;
    }();
    SkillManager& book = SkillManager::Instance();
    for (int i = 0; i < 6; ++i) {
        // The reference is used only within this pass, because the next emplace_back may move the
        // records.
        SkillData& record = book.PlayerSkillDataDic.emplace_back();
        record.Config = &passives[static_cast<std::size_t>(i)];
        record.skillId = record.Config->Id;
        record.skillTypeId = record.Config->SkillType;
        record.Level = 1 + i % 2;
    }
    // Taken before pausing, since opening the pause screen is expected to save exactly once.
    const int saves = PlayerInfo::Instance().saveCount();

    ASSERT_TRUE(Tap("InGameUI/PauseButton"));
    const auto& pause = *dynamic_cast<PauseUI*>(Screen(UIID::PauseUI));
    ASSERT_EQ(pause.activeSkillItems.size(), 5u);
    // Six passive skills are in the book but a row has five cells, so the last one, 20051, is not
    // shown.
    ASSERT_EQ(pause.passiveSkillItems.size(), 5u);
    EXPECT_EQ(pause.activeSkillItems[0]->Config->Id, 3500);
    // Stars are indexed from zero: at level 1 star 0 is lit and star 1 is dark.
    EXPECT_TRUE(pause.activeSkillItems[0]->StarIcons[0]->gameObject().activeSelf());
    EXPECT_FALSE(pause.activeSkillItems[0]->StarIcons[1]->gameObject().activeSelf());
    // The spare cells of the weapon's row exist but are switched off, which is why the row's size
    // is five with one skill to show.
    for (std::size_t i = 1; i < 5; ++i)
        EXPECT_FALSE(pause.activeSkillItems[i]->gameObject().activeSelf());
    for (std::size_t i = 0; i < 5; ++i) {
        const SkillItem& cell = *pause.passiveSkillItems[i];
        EXPECT_TRUE(cell.gameObject().activeSelf());
        EXPECT_EQ(cell.Config->Id, 20001 + 10 * static_cast<int>(i));
        // The level owned, no star more.
        EXPECT_EQ(cell.StarIcons[i % 2]->gameObject().activeSelf(), true);
        // For i = 1 the level is 1 + 1 = 2, so star 1 is lit and star 2 is dark; for i = 0 it is
        // star 0 against star 1.
        EXPECT_EQ(cell.StarIcons[1 + i % 2]->gameObject().activeSelf(), false);
    }
    EXPECT_EQ(PlayerInfo::Instance().saveCount(), saves + 1);
    EXPECT_EQ(GameManager::GetGameState(), GameState::Pause);

    // Opened again, the same cells show the book as it is then.
    ASSERT_TRUE(Tap("PauseUI/Panel/ContinueButton"));
    // Type 2100 is the first passive, 20001. Without it five remain, so the row is still full but
    // now starts with 20011.
    book.RemoveSkillData(static_cast<SkillType>(2100));
    ASSERT_TRUE(Tap("InGameUI/PauseButton"));
    EXPECT_EQ(pause.passiveSkillItems.size(), 5u);
    EXPECT_EQ(pause.passiveSkillItems[0]->Config->Id, 20011);
    // The book is a singleton, so the made-up skills would otherwise still be in it for the next
    // test.
    book.ResetSkillData();
}

TEST_F(Pause, QuitAsksFirstThenLosesTheLevelAndClosesTheHud) {
    ASSERT_TRUE(Tap("InGameUI/PauseButton"));
    ASSERT_TRUE(Tap("PauseUI/Panel/ExitButton"));
    ASSERT_TRUE(Shown(UIID::YesNoButtonDialog));
    EXPECT_EQ(TextAt("YesNoButtonDialog/Panel/Desc"), "QuitConfirmGame");  // the key: no texts loaded

    // Declining must change nothing: the pause screen stays up and the battle stays paused.
    ASSERT_TRUE(Tap("YesNoButtonDialog/Panel/NoButton"));
    EXPECT_TRUE(Shown(UIID::PauseUI));
    EXPECT_EQ(GameManager::GetGameState(), GameState::Pause);

    // Counted while the HUD is still open behind the pause screen, to be compared after quitting
    // has closed it.
    const std::vector<std::size_t> followed = Followers();
    ASSERT_TRUE(Tap("PauseUI/Panel/ExitButton"));
    ASSERT_TRUE(Tap("YesNoButtonDialog/Panel/YesButton"));
    EXPECT_EQ(Outcome(), "lost");
    EXPECT_EQ(GameManager::GetGameState(), GameState::Idle) << "settled";
    EXPECT_FALSE(Shown(UIID::PauseUI));
    EXPECT_FALSE(Shown(UIID::InGameUI));
    EXPECT_EQ(Followers()[2] + 1, followed[2]) << "the closed HUD follows the coins no more";
    EXPECT_EQ(Reported(), "0");
}

TEST_F(Pause, TheStatisticsScreenIsLoggedAsMissingAndThePauseStays) {
    ASSERT_TRUE(Tap("InGameUI/PauseButton"));
    ASSERT_TRUE(Tap("PauseUI/Panel/SkillStatButton"));
    // A screen whose prefab cannot be found is logged with its path, and the failed opening must
    // leave the screen beneath as it was.
    EXPECT_TRUE(log.Contains("not find path = Prefabs/UI/InGame/SkillStatDialog"));
    EXPECT_TRUE(Shown(UIID::PauseUI));
    EXPECT_EQ(GameManager::GetGameState(), GameState::Pause);
}

TEST_F(Revive, TheCountdownShowsNineToZeroSecondsAndDecidesNothing) {
    DieIntoTheDialog();
    std::vector<std::string> shown;
    // Long enough to run past the end of the countdown, so the checks below also show that
    // reaching 0s neither closes the dialog nor ends the run.
    for (int frame = 0; frame < 600; ++frame) {
        Steps(1);
        const std::string text = TextAt("ReviveDialog/Panel/Time");
        // Only changes are recorded, so a label held for many frames appears once, while a skipped
        // second or one shown again would alter the list.
        if (shown.empty() || shown.back() != text) shown.push_back(text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"9s", "8s", "7s", "6s", "5s", "4s", "3s", "2s", "1s", "0s"}));
    EXPECT_TRUE(Shown(UIID::ReviveDialog));
    EXPECT_EQ(GameManager::GetGameState(), GameState::Revive);
}

TEST_F(Revive, TheReviveItemBringsTheCharacterBackAndIsUsedUp) {
    // Set before the death, so the dialog already finds the items when it opens.
    PlayerInfo::Instance().SetItemData(ReviveDialog::kReviveItemId, 2);
    DieIntoTheDialog();
    EXPECT_TRUE(
        Screen(UIID::ReviveDialog)->transform().Find("Panel/ReviveItemButton")->gameObject().activeSelf());
    // The number owned over the number one revival costs.
    EXPECT_EQ(TextAt("ReviveDialog/Panel/ReviveItemButton/Count"), "2/1");
    ASSERT_TRUE(Tap("ReviveDialog/Panel/ReviveItemButton"));
    ExpectRevived();
    EXPECT_EQ(PlayerInfo::Instance().GetItemData(ReviveDialog::kReviveItemId), 1);
}

TEST_F(Revive, WithoutTheItemOnlyAVideoWatchedToItsEndRevives) {
    DieIntoTheDialog();
    EXPECT_FALSE(
        Screen(UIID::ReviveDialog)->transform().Find("Panel/ReviveItemButton")->gameObject().activeSelf());

    ASSERT_TRUE(Tap("ReviveDialog/Panel/VideoButton"));  // no video on this machine
    // With no video to show, a tip opens over the revive dialog and the choice stays open.
    EXPECT_TRUE(Shown(UIID::TipDialog));
    EXPECT_TRUE(Shown(UIID::ReviveDialog));

    host->videoReady = true;
    ASSERT_TRUE(Tap("ReviveDialog/Panel/VideoButton"));
    // False stands for a video not watched to its end: no revival, and the button can be tapped
    // again.
    VideoResult(false);
    EXPECT_TRUE(Shown(UIID::ReviveDialog));
    EXPECT_EQ(GameManager::GetGameState(), GameState::Revive);

    ASSERT_TRUE(Tap("ReviveDialog/Panel/VideoButton"));
    VideoResult(true);
    ExpectRevived();
    // Reviving by video leaves the item count at zero rather than charging for an item the player
    // does not own.
    EXPECT_EQ(PlayerInfo::Instance().GetItemData(ReviveDialog::kReviveItemId), 0);
}

TEST_F(Revive, GivingUpLosesTheLevelAndASecondDeathOffersNoDialog) {
    DieIntoTheDialog();
    ASSERT_TRUE(Tap("ReviveDialog/Panel/ExitButton"));
    EXPECT_EQ(Outcome(), "lost");
    EXPECT_FALSE(Shown(UIID::ReviveDialog));

    // The next run: revived once by video, the second death is the end.
    StartLevel(1);
    // The video is ready before the death, so the first tap in the dialog can start it.
    host->videoReady = true;
    DieIntoTheDialog();
    ASSERT_TRUE(Tap("ReviveDialog/Panel/VideoButton"));
    VideoResult(true);
    ASSERT_EQ(GameManager::GetGameState(), GameState::Play);
    // The revive count is now 1, so once the same delay has passed this death ends the run without
    // asking.
    Die();
    StepSeconds(1.1f);
    EXPECT_FALSE(Shown(UIID::ReviveDialog));
    EXPECT_EQ(Outcome(), "lost");
    // One 0 for each of the two lost runs; the revival in between reports nothing.
    EXPECT_EQ(Reported(), "00");
}
