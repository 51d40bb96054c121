#include "tests/game/combat/CombatScene.h"

#include <nlohmann/json.hpp>

#include "game/battle/Character.h"
#include "game/combat/SkillController.h"
#include "game/combat/skills/BroadswordSkill.h"
#include "game/foundation/config/ConfigCharacter.h"
#include "game/foundation/config/ConfigGameLevel.h"
#include "game/foundation/config/ConfigGameLevelMonster.h"
#include "game/foundation/config/ConfigMonster.h"
#include "game/foundation/config/ConfigProjectile.h"
#include "game/foundation/config/ConfigSkill.h"

namespace {

constexpr const char* kMonsters = R"([
  {"Id": 1, "ResId": 1, "Attack": 7, "Life": 1000, "moveXSpeed": 0, "moveYSpeed": 0, "MonsterType": 1, "DeadSkillIds": "0"},
  {"Id": 2, "ResId": 6, "Attack": 7, "Life": 1000, "moveXSpeed": 0, "moveYSpeed": 0, "MonsterType": 2, "DeadSkillIds": "0"},
  {"Id": 3, "ResId": 8, "Attack": 7, "Life": 1000, "moveXSpeed": 0, "moveYSpeed": 0, "MonsterType": 3, "DeadSkillIds": "0"}
])";
constexpr const char* kWaves = R"([{"Id": 1, "MonsterId": 1, "IsFollowPlayer": 1}])";
constexpr const char* kLevels = R"([{"Id": 1, "MapId": 1, "GameLevelMonster": "", "GameLevelBoss": ""}])";
constexpr const char* kProjectiles = R"([
  {"Id": 3500, "Name": "Broadsword01", "MoveSpeed": 5, "MoveTime": 1, "Path": "Prefabs/Projectile/Broadsword01", "Attack": 1, "HitTime": 0}
])";

}  // namespace

CombatScene::CombatScene() {
    Replace<ConfigMonster>(kMonsters);
    Replace<ConfigGameLevelMonster>(kWaves);
    Replace<ConfigGameLevel>(kLevels);
    Replace<ConfigProjectile>(kProjectiles);
    HeroRow(10, 0, 0.5f);
    Sword("1|0", 1, 1);
}

void CombatScene::Sword(const std::string& num, float duration, float cdTime,
                        const std::string& projectileIds) {
    nlohmann::json rows = nlohmann::json::array();
    for (int id : {3500, 3501}) {
        rows.push_back({{"Id", id},
                        {"Name", "Sword" + std::to_string(id)},
                        {"SkillType", 3500},
                        {"BigSkillType", 3},
                        {"Num", num},
                        {"Duration", duration},
                        {"CDTime", cdTime},
                        {"ProjectileIds", projectileIds}});
    }
    Replace<ConfigSkill>(rows.dump().c_str());
}

void CombatScene::HeroRow(int attack, float criticalHitProb, float criticalHitRate) {
    const nlohmann::json rows = {{{"Id", 1},
                                  {"Attack", attack},
                                  {"Life", 100},
                                  {"MoveSpeed", 3},
                                  {"Magnet", 1.5},
                                  {"CriticalHitProb", criticalHitProb},
                                  {"CriticalHitRate", criticalHitRate}}};
    Replace<ConfigCharacter>(rows.dump().c_str());
}

void CombatScene::StartFight() {
    StartLevel(1);
    // One step more than the delay, whatever the rounding of the steps.
    StepSeconds(SkillController::kPlayerSkillDelay + 0.02f);
}

BroadswordSkill& CombatScene::HeroSword() const {
    return dynamic_cast<BroadswordSkill&>(
        *Hero().GetSkillController()->GetSkill(SkillType::BroadswordSkill, true));
}
