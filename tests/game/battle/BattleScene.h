#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/testing/TestApp.h"
#include "game/foundation/config/ConfigTable.h"

#include "engine/core/Math.h"
#include "game/battle/TipType.h"
#include "game/foundation/profile/ItemType.h"

class BaseItem;
class Character;
class GameOverUI;
class GameManager;
class InputManager;
class Monster;
class MonsterManager;

// The shipped main scene in a headless application with a fresh profile that may save (into a
// folder of its own), ready for StartGame. Tests that replace tables put the shipped ones back.
class BattleScene : public ::testing::Test {
  protected:
    BattleScene();
    ~BattleScene() override;

    // A new run of the level: the battle clock at 0, then GameManager::StartGame, then the ground
    // cleared unless asked to keep what the run starts with: its gems would pay for a level-up
    // whose choice pauses the battle.
    void StartLevel(int level, bool keepStartItems = false);
    // Takes back every pickup on the ground.
    static void ClearGround();
    // A player's answer to a level-up: while its choice holds the battle, the first offer is
    // taken. False when no choice is open.
    static bool TakeFirstOffer();
    // The results screen as the screen manager made it; null before a run first ended.
    static GameOverUI* Results();
    // How the last run ended as its results show it: "won", "lost", or "" while they are not shown.
    static std::string Outcome();
    // n fixed steps, one per frame.
    void Steps(int n);
    void StepSeconds(float seconds);
    Character& Hero() const;
    // A monster of the ConfigMonster row for the wave row at that point, live in the wave
    // manager's list.
    Monster* Spawn(eng::Vec2 at, int row = 1, int wave = 1, const char* path = "Prefabs/Monster/Slime01");
    // A pickup of that type on the ground, in the drop manager's list.
    BaseItem* Drop(eng::Vec2 at, ItemType type = ItemType::SkillEnergyItem);
    // The text of the newest tip of that kind drawn as a label; "" when none shows.
    static std::string LastLabel(TipType type);
    // The joystick held in that direction.
    void Steer(eng::Vec2 v);
    // The character's weapon skill plays but fires nothing, for tests of the battle without it.
    static void WithoutSwordWaves();
    // Replaces a table's rows for this test (the shipped ones come back afterwards).
    template <class Table>
    static void Replace(const char* json) {
        Table::datas();  // loaded first, or the first lookup would load the shipped rows over these
        ConfigTable<Table>::FromJson(json);
    }

    eng::testing::TestApp app{NS_BUILD_ASSETS};
    std::filesystem::path dataDir;
    GameManager* battle = nullptr;
    MonsterManager* monsters = nullptr;
    InputManager* input = nullptr;
};
