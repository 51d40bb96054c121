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
    void ReviveGame(float lifeRate);
    void GameOverSuccess();
    void GameOverFail();
    void GameSettle();
    void ResetGame();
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

    static constexpr float kAutosaveSeconds = 30.0f;

  private:
    static inline eng::Weak<eng::Behaviour> routineHost_;
};
