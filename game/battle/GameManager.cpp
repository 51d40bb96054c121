#include "game/battle/GameManager.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "game/battle/BattleHold.h"
#include "game/battle/CameraManager.h"
#include "game/battle/Character.h"
#include "game/battle/CharacterHpManager.h"
#include "game/battle/GameLevelManager.h"
#include "game/battle/ItemManager.h"
#include "game/battle/MapManager.h"
#include "game/battle/MonsterManager.h"
#include "game/battle/PlayerManager.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/SkillController.h"
#include "game/combat/SkillManager.h"
#include "game/foundation/log/Log.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/foundation/profile/PlayerInfoKey.h"
#include "game/foundation/ui/UIManager.h"
#include "game/foundation/util/NumberText.h"
#include "game/meta/EquipManager.h"
#include "game/meta/TaskManager.h"

namespace {

// A component with no behaviour of its own: only a place for routines to live.
class RoutineHostBehaviour : public eng::Behaviour {};

// The daily task that counts killed monsters.
constexpr int kKilledMonsterTask = 8;

template <class M>
void InitIfPresent() {
    if (M* manager = M::Instance()) manager->Init();
}

template <class M>
void TickIfPresent(float delta) {
    if (M* manager = M::Instance()) manager->Tick(delta);
}

}  // namespace

void GameManager::SetGameState(GameState value) {
    if (value == gameState) return;
    gameState = value;
    Log::Info([&] { return std::string("gameState:~~~~~~~~~~~~~~~~~~~~~~:") + ToString(value); });
    GameStateEvent(value);
}

void GameManager::SetFightState(FightState value) {
    if (value == fightState) return;
    fightState = value;
    Log::Info([&] { return std::string("fightState:~~~~~~~~~~~~~~~~~~~~~~:") + ToString(value); });
    FightStateEvent(value);
}

eng::Behaviour& GameManager::RoutineHost() {
    if (eng::Behaviour* host = routineHost_.Get()) return *host;
    eng::GameObject* object = eng::GameObject::Create("SkillDataHandler");
    auto* host = object->AddComponent<RoutineHostBehaviour>();
    eng::DontDestroyOnLoad(object);
    routineHost_ = host;
    return *host;
}

void GameManager::ReadFields(const eng::Fields& fields) {
    fields.Ref("skillController", skillController);
}

void GameManager::Awake() {
    if (Instance() != this) return;
    // Which battle layers meet: monsters and pickups are moved by code and never touch each
    // other, so their pairs stay out of the contact search.
    eng::Physics2D::LoadSettings("Settings/Physics2D");
    // The battle clock goes into the save file while a battle manager exists. Before the first
    // run of the process it writes the saved run's clock back: a save at home must not drop the
    // run that still waits for the resume question.
    PlayerInfo::Instance().RegisterEntry(PlayerInfo::Key::CurrentGameTime2, [this] {
        return NumberText::Float(RunStarted() ? gameTime : PlayerInfo::Instance().CurrentGameTime());
    });
}

void GameManager::OnDestroy() {
    if (Instance() == this) PlayerInfo::Instance().UnregisterEntry(PlayerInfo::Key::CurrentGameTime2);
}

void GameManager::Start() {
    // Subscribed on the first frame and never removed: level-ups during play queue the dialog.
    PlayerInfo::Instance().onSkillEnergyLevelChanged.Add(this, &GameManager::SkillEnergyLevelChanged);
}

void GameManager::FixedUpdate(float delta) {
    if (gameState != GameState::Play) return;
    if (fightState == FightState::Normal) {
        tempGameTime += delta;
        gameTime += delta;
        if (tempGameTime > kAutosaveSeconds) {
            tempGameTime = 0;
            PlayerInfo::Instance().SaveData();
        }
    }
    PlayerManager::Instance().Tick(delta);
    TickIfPresent<MapManager>(delta);
    TickIfPresent<MonsterManager>(delta);
    TickIfPresent<ItemManager>(delta);
    if (skillController) skillController->Tick(delta);
}

void GameManager::StartGame() {
    Log::Info("EquipManager.Instance.Init 0000000000000000");
    EquipManager::Instance().Init();
    SkillControllerInit();
    SkillManager::Instance().PlayInit();
    PlayerManager::Instance().Init();
    CameraManager::Instance().Init();
    InitIfPresent<MonsterManager>();
    InitIfPresent<MapManager>();
    InitIfPresent<ItemManager>();
    // Twice on purpose: the second call finds nothing left to return.
    InitIfPresent<ProjectileManager>();
    InitIfPresent<ProjectileManager>();
    BattleHold::StartRun();
    runSettled = false;
    runStarted = true;
    gameState = GameState::Play;
    fightState = FightState::Normal;
}

void GameManager::SkillControllerInit() {
    if (eng::Behaviour* host = routineHost_.Get()) host->StopAllRoutines();
    if (skillController) skillController->Init(this, {}, false);
}

void GameManager::ReviveGame(float lifeRate) {
    if (Character* character = PlayerManager::Instance().character.Get()) character->Revive(lifeRate);
    CharacterHpManager::ShowLifeBar(true);
    BattleHold::Revived();
}

void GameManager::GameOverSuccess() {
    // What an open battle dialog promised is granted, and a death decided, before the level is won.
    if (BattleHold::HoldsVictory()) {
        BattleHold::AwaitVictory();
        return;
    }
    gameState = GameState::OverSuccess;
    CharacterHpManager::ShowLifeBar(false);
    if (UIManager* ui = UIManager::Instance()) ui->OpenUI(UIID::GameOverUI);
}

void GameManager::GameOverFail() {
    // A defeat in the seconds after the last boss fell: the victory must not come over it.
    BattleHold::CancelVictory();
    if (MonsterManager* monsters = MonsterManager::Instance())
        monsters->CancelInvoke(&MonsterManager::GameOver);
    gameState = GameState::OverFail;
    CharacterHpManager::ShowLifeBar(false);
    if (UIManager* ui = UIManager::Instance()) {
        ui->CloseUI(UIID::GameOverUI);
        ui->OpenUI(UIID::GameOverUI);
    }
}

void GameManager::GameSettle() {
    // The results screen settles when it fills, and it may fill more than once for one run.
    if (runSettled) return;
    runSettled = true;
    RunSettlingEvent();
    // Reads the battle time and state, so it goes first.
    GameLevelManager::Instance().UpdateGamelevelAward();
    gameTime = 0;
    TaskManager::Instance().UpdateDailyTaskData(kKilledMonsterTask, PlayerInfo::Instance().CurrentKilled());
    PlayerInfo::Instance().SettleGameData();
    SkillManager::Instance().ResetSkillData();
    EquipManager::Instance().UpdateEquipAttrSkillData();
    gameState = GameState::Idle;
}

void GameManager::ResetGame() {
    gameTime = 0;
    PlayerInfo::Instance().ResetGameData();
    gameState = GameState::Idle;
}

void GameManager::SkillEnergyLevelChanged(int /*level*/) {
    // A level reached while a dialog holds the battle (one pickup can pay for two levels, the
    // first dialog pausing before the second level is counted) is offered after it; only a
    // level reached outside a run is not.
    if (gameState != GameState::Play && gameState != GameState::Pause && gameState != GameState::Revive)
        return;
    if (UIManager* ui = UIManager::Instance()) ui->OpenQueueUI(UIID::SkillDialog);
}

void GameManager::OnApplicationFocus(bool hasFocus) {
    Log::Info("OnApplicationFocus~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~0.0~");
    if (!hasFocus) {
        Log::Info("OnApplicationFocus~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~1.0~");
        PlayerInfo::Instance().SaveData();
    } else {
        Log::Info("OnApplicationFocus~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~2.0~");
    }
}
