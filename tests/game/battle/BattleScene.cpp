#include "tests/game/battle/BattleScene.h"

#include <unistd.h>

#include <string>

#include "app/GameComponents.h"
#include "engine/core/Time.h"
#include "engine/render/SortingLayers.h"
#include "engine/resources/SceneManager.h"
#include "engine/system/Files.h"
#include "game/battle/Character.h"
#include "game/battle/GameManager.h"
#include "game/battle/MonsterManager.h"
#include "game/battle/PlayerManager.h"
#include "game/combat/SkillManager.h"
#include "game/foundation/config/ConfigGameLevel.h"
#include "game/foundation/config/ConfigGameLevelMonster.h"
#include "game/foundation/config/ConfigItem.h"
#include "game/foundation/config/ConfigMonster.h"
#include "game/foundation/config/ConfigMonsterRes.h"
#include "game/foundation/input/InputManager.h"
#include "game/foundation/profile/PlayerInfo.h"

BattleScene::BattleScene() {
    static int counter = 0;
    dataDir = std::filesystem::temp_directory_path() /
              ("ns_battle_" + std::to_string(getpid()) + "_" + std::to_string(++counter));
    std::filesystem::create_directories(dataDir);
    eng::Files::SetDataDir(dataDir);
    PlayerInfo& profile = PlayerInfo::Instance();
    profile.RestoreInitialValues();
    profile.hasLoadData = true;
    GameManager::gameState = GameState::Idle;
    GameManager::fightState = FightState::Normal;
    RegisterGameComponents();
    eng::SortingLayers::Set({"Default", "Map", "Item", "Monster", "Player", "Effect", "Tips"});
    EXPECT_TRUE(eng::SceneManager::LoadScene("MainScene"));
    app.StepFrames(1, 0.0f);
    battle = GameManager::Instance();
    monsters = MonsterManager::Instance();
    input = InputManager::Instance();
}

BattleScene::~BattleScene() {
    SkillManager::Instance().ResetSkillData();
    ConfigGameLevel::Init();
    ConfigGameLevelMonster::Init();
    ConfigItem::Init();
    ConfigMonster::Init();
    ConfigMonsterRes::Init();
    GameManager::gameState = GameState::Idle;
    std::filesystem::remove_all(dataDir);
}

void BattleScene::StartLevel(int level) {
    PlayerInfo::Instance().SetCurrentGameLevel(level);
    battle->SetGameTime(0);
    battle->StartGame();
}

void BattleScene::Steps(int n) {
    app.StepFrames(n, eng::Time::kFixedDeltaTime);
}

void BattleScene::StepSeconds(float seconds) {
    Steps(static_cast<int>(seconds / eng::Time::kFixedDeltaTime + 0.5f));
}

Character& BattleScene::Hero() const {
    return *PlayerManager::Instance().character.Get();
}
