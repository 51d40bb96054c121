/*
 * Boots the shipped main scene for a battle test and gives the test short handles on it. The
 * constructor points saves at a folder of its own, resets the profile and the battle statics,
 * loads the scene and caches its managers. The helpers then start runs, place monsters and
 * pickups, advance the clock and read labels and results. Much of this state sits in statics and
 * singletons that outlive one fixture, which is why the destructor reloads the config tables and
 * returns the battle to Idle.
 */
#include "tests/game/battle/BattleScene.h"

#include <unistd.h>

#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/GameComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/pool/PoolManager.h"
#include "engine/render/SortingLayers.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneManager.h"
#include "engine/resources/Template.h"
#include "engine/system/Files.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/LabelBatch.h"
#include "game/battle/BaseItem.h"
#include "game/battle/Character.h"
#include "game/battle/GameManager.h"
#include "game/battle/ItemManager.h"
#include "game/battle/Monster.h"
#include "game/battle/MonsterManager.h"
#include "game/battle/PlayerManager.h"
#include "game/battle/TipsManager.h"
#include "game/battle/screens/GameOverUI.h"
#include "game/combat/SkillManager.h"
#include "game/foundation/config/ConfigCharacter.h"
#include "game/foundation/config/ConfigGameLevel.h"
#include "game/foundation/config/ConfigGameLevelMonster.h"
#include "game/foundation/config/ConfigItem.h"
#include "game/foundation/config/ConfigMonster.h"
#include "game/foundation/config/ConfigMonsterRes.h"
#include "game/foundation/config/ConfigProjectile.h"
#include "game/foundation/config/ConfigSkill.h"
#include "game/foundation/input/InputManager.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/foundation/ui/UIManager.h"

BattleScene::BattleScene() {
    static int counter = 0;
    // The process id keeps test processes that run side by side apart, and the counter does the
    // same for fixtures within one process: the second fixture of process 4711 gets
    // "ns_battle_4711_2".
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
    // One frame of zero length runs the scene's start-up without moving time forward.
    app.StepFrames(1, 0.0f);
    // The scene's start-up opens the home screen; battle tests start where its start button
    // leaves the player, with the home screen closed.
    if (UIManager* ui = UIManager::Instance()) ui->CloseUI(UIID::HomeUI);
    // Looked up only after the scene has loaded and run its first frame; the tests use these
    // pointers without a null check.
    battle = GameManager::Instance();
    monsters = MonsterManager::Instance();
    input = InputManager::Instance();
}

BattleScene::~BattleScene() {
    // Each table here is reloaded whether or not the test replaced it. A test that replaces a
    // table missing from this list would leave its rows behind for the next test, so the list must
    // grow with it.
    SkillManager::Instance().ResetSkillData();
    ConfigGameLevel::Init();
    ConfigGameLevelMonster::Init();
    ConfigItem::Init();
    ConfigMonster::Init();
    ConfigMonsterRes::Init();
    ConfigSkill::Init();
    ConfigProjectile::Init();
    ConfigCharacter::Init();
    GameManager::gameState = GameState::Idle;
    std::filesystem::remove_all(dataDir);
}

std::string BattleScene::LastLabel(TipType type) {
    // A missing manager, a missing batch and an empty batch end alike in "", so a caller can't
    // tell them apart.
    const TipsManager* tips = TipsManager::Instance();
    const eng::LabelBatch* labels = tips ? tips->Labels(type) : nullptr;
    return labels && !labels->labels().empty() ? labels->labels().back().text : "";
}

void BattleScene::WithoutSwordWaves() {
    // The table shrinks to this single row: the other skill ids have no row until the destructor
    // reloads the table.
    Replace<ConfigSkill>(
        R"([{"Id": 3500, "Name": "Sword", "SkillType": 3500, "Num": "1", "Duration": 1, "CDTime": 1}])");
}

void BattleScene::StartLevel(int level, bool keepStartItems) {
    PlayerInfo::Instance().SetCurrentGameLevel(level);
    // This resets the battle clock only. The game time kept in the profile stays as the test set
    // it, and a test can use that to start a resumed run.
    battle->SetGameTime(0);
    battle->StartGame();
    if (!keepStartItems) ClearGround();
}

void BattleScene::ClearGround() {
    ItemManager& items = *ItemManager::Instance();
    // The entry is popped before its item is despawned, so the loop moves on even when the entry's
    // object is already gone.
    while (!items.DropItemList.empty()) {
        BaseItem* item = items.DropItemList.back().Get();
        items.DropItemList.pop_back();
        if (item) items.Despawn(item);
    }
}

bool BattleScene::TakeFirstOffer() {
    // Pause alone doesn't prove that the choice is open, because the pause screen causes it too;
    // then the tap on the offer's path decides the result.
    if (GameManager::GetGameState() != GameState::Pause) return false;
    return eng::testing::UiDriver().Tap("UIManager/SkillDialog/Panel/Offer0");
}

GameOverUI* BattleScene::Results() {
    UIManager* ui = UIManager::Instance();
    eng::Transform* screen = ui ? ui->transform().Find("GameOverUI") : nullptr;
    return screen ? screen->gameObject().GetComponent<GameOverUI>() : nullptr;
}

std::string BattleScene::Outcome() {
    const GameOverUI* results = Results();
    // A results screen that exists but is hidden counts as no outcome. Once it is shown, a missing
    // or inactive success object reads as "lost".
    if (!results || !results->IsShow()) return "";
    return results->successObj && results->successObj->activeSelf() ? "won" : "lost";
}

void BattleScene::Steps(int n) {
    app.StepFrames(n, eng::Time::kFixedDeltaTime);
}

void BattleScene::StepSeconds(float seconds) {
    // Adding 0.5 before the cut rounds to the nearest step. With a step of 0.02 s, 1.1 s might
    // divide to 54.99, which would be cut to 54 instead of 55.
    Steps(static_cast<int>(seconds / eng::Time::kFixedDeltaTime + 0.5f));
}

Character& BattleScene::Hero() const {
    return *PlayerManager::Instance().character.Get();
}

Monster* BattleScene::Spawn(eng::Vec2 at, int row, int wave, const char* path) {
    // Goes round the wave manager: the object comes straight from the pool and is entered in
    // MonsterList by hand. Both row and wave must exist, as they are dereferenced unchecked. The
    // template comes from path alone, so another row keeps the default slime body unless path
    // changes too.
    eng::GameObject* object =
        eng::PoolManager::Pools(MonsterManager::poolName).Spawn(eng::Resources::Load<eng::Template>(path));
    object->transform().SetPosition({at.x, at.y, 0});
    auto* monster = object->GetComponent<Monster>();
    monster->Init(*ConfigMonster::GetByKey(row), *ConfigGameLevelMonster::GetByKey(wave));
    monsters->MonsterList.emplace_back(monster);
    return monster;
}

void BattleScene::Steer(eng::Vec2 v) {
    // Nothing here lowers the flag again, so one call is meant to last over the steps that follow.
    input->inputMove = true;
    input->UpdateInputDirection(v);
}

BaseItem* BattleScene::Drop(eng::Vec2 at, ItemType type) {
    // A shipped pickup of the kind: a gem, coins, a crate or an equipment piece.
    static const std::map<ItemType, int> rows = {{ItemType::SkillEnergyItem, 1},
                                                 {ItemType::CoinItem, 4},
                                                 {ItemType::BoxItem1, 6},
                                                 {ItemType::EquipItem, 21}};
    // Only the four types in the map work; at() throws std::out_of_range for another one.
    const ConfigItem& row = *ConfigItem::GetByKey(rows.at(type));
    BaseItem* item = ItemManager::Instance()->Spawn(row);
    item->Init(row);
    item->transform().SetPosition({at.x, at.y, 0});
    return item;
}
