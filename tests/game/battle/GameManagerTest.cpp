#include "game/battle/GameManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestApp.h"
#include "game/combat/SkillController.h"
#include "game/foundation/config/ConfigGameLevel.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/foundation/ui/UIManager.h"
#include "tests/game/foundation/ui/ScreenProbe.h"

namespace {

// The app is a member, so the engine is up before SetUp creates its objects and stays up through
// TearDown.
class BattleClock : public ::testing::Test {
  protected:
    void SetUp() override {
        // Written directly rather than through the setters, so a state left by an earlier test is
        // replaced without raising an event.
        GameManager::gameState = GameState::Idle;
        GameManager::fightState = FightState::Normal;
        // The settlement reads the level's row: the shipped level table, the rest stand-ins.
        eng::Resources::SetRoot(NS_BUILD_ASSETS);
        // The table is read from whichever root is set at this moment, so it must load between the
        // two SetRoot calls; the screens come from the second root.
        ConfigGameLevel::Init();
        eng::Resources::SetRoot(NS_TEST_FIXTURES "/screens");
        eng::GameObject* battle = eng::GameObject::Create("GameManager");
        manager = battle->AddComponent<GameManager>();
        manager->skillController = battle->AddComponent<SkillController>();
        RegisterScreenComponentsForTests();
        ScreenProbe::Journal().clear();
        ui = eng::GameObject::Create("UIManager")->AddComponent<UIManager>();
        // The frame has zero length so that Start runs while the battle clock stays at zero.
        app.StepFrames(1, 0.0f);  // Start: the manager subscribes to level-ups
    }
    // The profile outlives the fixture. A handler left here would still be subscribed in the next
    // test, after its manager is gone.
    void TearDown() override { PlayerInfo::Instance().onSkillEnergyLevelChanged.Clear(); }

    // One fixed step per frame.
    void Steps(int n) { app.StepFrames(n, eng::Time::kFixedDeltaTime); }
    int Saves() const { return PlayerInfo::Instance().saveCount(); }

    // Stand-in results and skill-choice screens show what the battle opens and closes.
    eng::testing::TestApp app{NS_TEST_FIXTURES "/screens"};
    GameManager* manager = nullptr;
    UIManager* ui = nullptr;
};

}  // namespace

TEST_F(BattleClock, RunsOnlyInPlayAndNormal) {
    struct Case {
        GameState state;
        FightState fight;
        bool clockRuns;
    };
    const Case cases[] = {
        {GameState::Play, FightState::Normal, true},      {GameState::Play, FightState::Boss, false},
        {GameState::Idle, FightState::Normal, false},     {GameState::Pause, FightState::Normal, false},
        {GameState::Revive, FightState::Normal, false},   {GameState::OverSuccess, FightState::Normal, false},
        {GameState::OverFail, FightState::Normal, false},
    };
    for (const Case& c : cases) {
        // Both counters add up across frames, so each case has to start from zero or it would
        // inherit the time of the one before.
        manager->gameTime = 0;
        manager->tempGameTime = 0;
        GameManager::gameState = c.state;
        GameManager::fightState = c.fight;
        // A fixed step is 0.02 s, so fifty of them make one second; the tolerance below covers the
        // rounding of fifty float additions.
        Steps(50);
        float expected = c.clockRuns ? 1.0f : 0.0f;
        EXPECT_NEAR(manager->GameTime(), expected, 1e-3f) << ToString(c.state) << "/" << ToString(c.fight);
        EXPECT_NEAR(manager->tempGameTime, expected, 1e-3f) << ToString(c.state) << "/" << ToString(c.fight);
    }
}

TEST_F(BattleClock, AutosavesOnTheFirstStepPastThirtySecondsAndRestartsFromZero) {
    manager->StartGame();
    int before = Saves();
    int steps = 0;
    // The cap turns a save that never comes into a failed check instead of an endless loop.
    while (Saves() == before && steps < 2000) {
        Steps(1);
        ++steps;
    }
    ASSERT_EQ(Saves(), before + 1);
    // 1500 steps of 0.02 s make 30 s, but the float sum may end a hair short, in which case one
    // more step is needed.
    EXPECT_GE(steps, 1500);
    EXPECT_LE(steps, 1501);
    EXPECT_EQ(manager->tempGameTime, 0.0f);  // not the excess
    // Only the autosave's own counter restarts; the run's clock keeps going.
    EXPECT_GT(manager->GameTime(), 30.0f);

    // 1499 steps are 29.98 s, one short of the earliest possible save; two more reach 1501, the
    // latest.
    Steps(1499);  // the next one comes thirty seconds (1500 or 1501 steps) later
    EXPECT_EQ(Saves(), before + 1);
    Steps(2);
    EXPECT_EQ(Saves(), before + 2);
}

TEST_F(BattleClock, SettersRaiseOnlyOnChangeAndStartGameRaisesNothing) {
    std::vector<GameState> states;
    std::vector<FightState> fights;
    // The handlers hold references to the local vectors while the events are static, so both must
    // be removed before the test returns.
    auto t1 = GameManager::GameStateEvent.Add([&](GameState s) { states.push_back(s); });
    auto t2 = GameManager::FightStateEvent.Add([&](FightState f) { fights.push_back(f); });

    // SetUp left exactly these values, so neither call changes anything and no handler may run.
    GameManager::SetGameState(GameState::Idle);
    GameManager::SetFightState(FightState::Normal);
    EXPECT_TRUE(states.empty());
    EXPECT_TRUE(fights.empty());

    GameManager::SetGameState(GameState::Pause);
    GameManager::SetFightState(FightState::Boss);
    EXPECT_EQ(states, (std::vector<GameState>{GameState::Pause}));
    EXPECT_EQ(fights, (std::vector<FightState>{FightState::Boss}));

    manager->StartGame();
    EXPECT_EQ(GameManager::GetGameState(), GameState::Play);
    EXPECT_EQ(GameManager::GetFightState(), FightState::Normal);
    // StartGame has moved Pause to Play and Boss to Normal, yet the counts stay at the one change
    // made through each setter.
    EXPECT_EQ(states.size(), 1u);
    EXPECT_EQ(fights.size(), 1u);
    GameManager::GameStateEvent.Remove(t1);
    GameManager::FightStateEvent.Remove(t2);
}

TEST_F(BattleClock, LevelUpQueuesTheSkillDialogOnlyWhileARunIsOn) {
    manager->StartGame();
    struct Case {
        GameState state;
        bool queued;
    };
    // Paused or dead, the level is still the run's: its choice waits behind what holds the battle.
    const Case cases[] = {{GameState::Idle, false},        {GameState::Play, true},
                          {GameState::Pause, true},        {GameState::Revive, true},
                          {GameState::OverSuccess, false}, {GameState::OverFail, false}};
    // A running total: nothing closes a dialog between cases, so the queue grows from 0 to 3 over
    // the six rows.
    std::size_t queued = 0;
    for (const Case& c : cases) {
        GameManager::gameState = c.state;
        // The event is raised by hand, so the level-up reaches the manager without any energy
        // being gained.
        PlayerInfo::Instance().onSkillEnergyLevelChanged(2);
        if (c.queued) ++queued;
        EXPECT_EQ(ui->DialogQueue().size(), queued) << ToString(c.state);
    }
    EXPECT_EQ(ui->DialogQueue().front().UIId, UIID::SkillDialog);
    // Three dialogs are queued but only the front one has opened; the others wait for it to close.
    EXPECT_EQ(ScreenProbe::Journal(), (std::vector<std::string>{"Open SkillDialog"}));
}

TEST_F(BattleClock, ARunSettlesOnceHoweverOftenTheResultsFill) {
    PlayerInfo& profile = PlayerInfo::Instance();
    const int coins = profile.CoinsNum();
    manager->GameSettle();  // no run started: nothing to settle
    // The second run shows that settling is armed again by StartGame. Each run settles twice, yet
    // the total rises by 30 + 10 = 40, not 80.
    for (int runCoins : {30, 10}) {
        manager->StartGame();
        profile.SetCurrentCoin(runCoins);
        manager->GameOverFail();
        manager->GameSettle();
        manager->GameSettle();
    }
    EXPECT_EQ(profile.CoinsNum(), coins + 40);
}

TEST_F(BattleClock, LosingFocusSavesWhateverTheState) {
    int before = Saves();
    // The state is still Idle here, where the clock and its autosave stand still, so this save
    // comes from the focus change alone.
    app.app().SetFocus(false);
    EXPECT_EQ(Saves(), before + 1);
    app.app().SetFocus(true);
    EXPECT_EQ(Saves(), before + 1);
}

TEST_F(BattleClock, EndingARunOpensTheResultsAndSettlingReturnsToIdle) {
    manager->StartGame();
    // Clearing the journal after this opening leaves only what GameOverFail itself closes and
    // opens.
    ui->OpenUI(UIID::GameOverUI);  // still up from an earlier end: shown again from the start
    ScreenProbe::Journal().clear();
    manager->GameOverFail();
    EXPECT_EQ(GameManager::GetGameState(), GameState::OverFail);
    EXPECT_EQ(ScreenProbe::Journal(), (std::vector<std::string>{"Close GameOverUI", "Open GameOverUI"}));
    EXPECT_EQ(ui->CurrentScreen()->ID, UIID::GameOverUI);
    // A value other than zero, so that the zero read after settling proves a reset.
    manager->gameTime = 42;
    manager->GameSettle();
    EXPECT_EQ(GameManager::GetGameState(), GameState::Idle);
    EXPECT_EQ(manager->GameTime(), 0.0f);
}

TEST_F(BattleClock, RoutineHostSurvivesAndIsRemadeWhenDestroyed) {
    eng::Behaviour& host = GameManager::RoutineHost();
    EXPECT_EQ(&GameManager::RoutineHost(), &host);
    EXPECT_EQ(host.gameObject().name(), "SkillDataHandler");
    EXPECT_TRUE(host.gameObject().dontDestroyOnLoad());
    // From here on the host reference must not be used. The frame after it lets the destruction
    // take effect, and the next call then has to build a new host, which is recognised by its
    // name.
    eng::Destroy(&host.gameObject());
    app.StepFrames(1);
    EXPECT_EQ(GameManager::RoutineHost().gameObject().name(), "SkillDataHandler");
}
