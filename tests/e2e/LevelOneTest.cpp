// The first level fought to its end on the shipped main scene, tables and templates, headless:
// its waves for the whole of its time, then its boss, to the results.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/pool/PoolManager.h"
#include "engine/ui/Text.h"
#include "game/battle/Character.h"
#include "game/battle/CharacterBoxCollider.h"
#include "game/battle/GameLevelManager.h"
#include "game/battle/GameManager.h"
#include "game/battle/Monster.h"
#include "game/battle/MonsterManager.h"
#include "game/battle/screens/GameOverUI.h"
#include "game/combat/SkillController.h"
#include "game/combat/SkillManager.h"
#include "game/foundation/config/ConfigCharacter.h"
#include "game/foundation/config/ConfigGameLevel.h"
#include "game/foundation/config/ConfigSkill.h"
#include "game/foundation/input/InputManager.h"
#include "game/foundation/log/Log.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "tests/game/battle/BattleScene.h"

namespace {

class LevelOne : public BattleScene {
  protected:
    LevelOne() { Log::IsEnable = false; }
    ~LevelOne() override { Log::IsEnable = true; }
};

}  // namespace

// Each level-up takes its first offer, but many offers are skills not built yet, so the run cannot
// be trusted to grow strong enough: the character is a stronger one than the shipped row (attack
// 20 for 10, life 50000 for 100), and its sword has the five levels of the shipped table from the
// start (three waves a volley, half as much damage again), learned as a level-up learns them.
// Everything else is the shipped game.
TEST_F(LevelOne, TheSwordKillsItsWavesAndItsBossAndTheLevelIsWon) {
    Replace<ConfigCharacter>(R"([{"Id": 1, "Attack": 20, "Life": 50000, "MoveSpeed": 3, "Magnet": 1.5,
                                  "CriticalHitProb": 0.05, "CriticalHitRate": 1.5}])");
    StartLevel(1);
    StepSeconds(2 * SkillController::kPlayerSkillDelay);
    for (int id : {3501, 3502, 3503, 3504}) {
        const ConfigSkill& row = *ConfigSkill::GetByKey(id);
        SkillManager::Instance().AddSkillData(row.Id, SkillType::BroadswordSkill, 1, row.Num, false);
        Hero().GetSkillController()->PlaySkill(row, nullptr, true);
    }
    const float levelSeconds = static_cast<float>(ConfigGameLevel::GetByKey(1)->LevelTime) * 60;

    // Every death seen (a copy's use is its object and its spawn), and those of monsters that were
    // not touching the character: the sword's, before the boss entry clears the field.
    std::set<std::pair<const Monster*, std::uint64_t>> deaths;
    int swordKills = 0;
    bool bossDied = false, revived = false;
    eng::Pool& pool = eng::PoolManager::Pools(MonsterManager::poolName);
    const int maxSteps = static_cast<int>((levelSeconds + 200) / eng::Time::kFixedDeltaTime);
    for (int step = 0; step < maxSteps && Outcome().empty(); ++step) {
        // A circle walked for two seconds, then three standing, when the sword aims.
        const float t = static_cast<float>(step) * eng::Time::kFixedDeltaTime;
        input->inputMove = std::fmod(t, 5.0f) < 2.0f;
        if (input->inputMove) input->UpdateInputDirection({std::cos(t * 0.7f), std::sin(t * 0.7f)});
        Steps(1);
        TakeFirstOffer();
        revived = revived || GameManager::GetGameState() == GameState::Revive;
        const auto& touching = Hero().BoxCollider()->MonsterList();
        for (const auto& weak : monsters->MonsterList) {
            const Monster* monster = weak.Get();
            if (!monster || !monster->HasDead() ||
                !deaths.insert({monster, pool.SpawnId(&monster->gameObject())}).second)
                continue;
            bossDied = bossDied || monster->IsBoss();
            const bool touched = std::find(touching.begin(), touching.end(), monster) != touching.end();
            if (!touched && GameManager::GetFightState() == FightState::Normal) ++swordKills;
        }
    }

    EXPECT_EQ(Outcome(), "won");
    // What the settlement saved, read back from the file.
    GameLevelManager& levels = GameLevelManager::Instance();
    levels.ReadGameLevelData("");
    PlayerInfo::Instance().LoadData();
    const GameLevelData& first = levels.GetGameLevelData(1);
    EXPECT_GE(first.MaxTime, static_cast<int>(levelSeconds)) << "the waves ran their whole time";
    EXPECT_EQ((std::vector<int>{first.HasAwardLevel5, first.HasAwardLevel10, first.HasAwardPassLevel}),
              (std::vector<int>{1, 1, 1}));
    EXPECT_TRUE(levels.GetGameLevelData(2).Unlock());
    EXPECT_EQ(PlayerInfo::Instance().CurrentGameLevel(), 2);
    EXPECT_EQ(std::to_string(PlayerInfo::Instance().CoinsNum()), Results()->coinsText->text())
        << "a new profile's";
    EXPECT_TRUE(bossDied);
    EXPECT_EQ(monsters->bossDeadNum, monsters->bossNum);
    EXPECT_FALSE(revived);
    EXPECT_EQ(Results()->killText->text(), std::to_string(deaths.size())) << "every kill counted once";
    EXPECT_GT(swordKills, static_cast<int>(deaths.size()) * 9 / 10) << "the sword's, not the touches'";
    RecordProperty("kills", static_cast<int>(deaths.size()));
    RecordProperty("sword_kills", swordKills);
}
