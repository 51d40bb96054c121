#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/battle/GameState.h"
#include "game/combat/BaseGameObject.h"
#include "game/foundation/util/SceneSingleton.h"

class SkillController;

// The battle manager: holds the battle and fight states, owns the battle clock, ticks every battle
// manager from one fixed step while the battle plays, and starts, revives, ends, settles and
// resets runs. Pausing is only leaving Play.
class GameManager : public SceneSingleton<GameManager, BaseGameObject> {
  public:
    // Direct writes skip the log and the event; the setters below do both.
    static inline GameState gameState = GameState::Idle;
    static inline FightState fightState = FightState::Normal;
    static inline eng::Event<GameState> GameStateEvent;
    static inline eng::Event<FightState> FightStateEvent;
    // Raised once per run as it settles, while what the run reached is still there to read.
    static inline eng::Event<> RunSettlingEvent;

    static GameState GetGameState() { return gameState; }
    static void SetGameState(GameState value);
    static FightState GetFightState() { return fightState; }
    static void SetFightState(FightState value);

    // The process-wide host of the skills' step routines; made again if it was destroyed. A skill
    // starts its routine with RoutineHost().StartRoutine(routine, *this), so the routine ends
    // with the skill object rather than running on into it.
    static eng::Behaviour& RoutineHost();

    float GameTime() const { return gameTime; }
    void SetGameTime(float seconds) { gameTime = seconds; }
    SkillController* GetSkillController() const { return skillController; }

    void StartGame();
    void SkillControllerInit();
    // Plays again, or stays paused while a battle dialog is open (BattleHold).
    void ReviveGame(float lifeRate);
    // The level is won; while a battle dialog is open or the character is dead it waits for them.
    void GameOverSuccess();
    // The level is lost; a victory still to come for the run is called off.
    void GameOverFail();
    // Once per run, however often the results fill.
    void GameSettle();
    void ResetGame();
    // Queues the level-up dialog while a run is on (Play, Pause or Revive).
    void SkillEnergyLevelChanged(int level);

    void ReadFields(const eng::Fields& fields) override;
    void Awake() override;
    void Start() override;
    void FixedUpdate(float delta) override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;

    // Battle time since the last autosave; carries over from one run to the next.
    float tempGameTime = 0;
    float gameTime = 0;
    // The battle's own skill controller, beside the manager in the scene.
    SkillController* skillController = nullptr;
    // The run has been settled (or none was started): a settlement comes once per run.
    bool runSettled = true;
    // A run was started by this manager; until then the saved run is the profile's.
    bool runStarted = false;
    bool RunStarted() const { return runStarted; }

    static constexpr float kAutosaveSeconds = 30.0f;

  private:
    static inline eng::Weak<eng::Behaviour> routineHost_;
};
