/*
 * Sets up small config tables in memory and starts fights on them. The constructor fills the
 * tables with defaults, and a test may then overwrite the skill, character or projectile rows
 * before it starts a level. Skill rows are built as JSON, and their ids follow a fixed rule that
 * the learning code repeats to find them again. A fight has begun only when the character's
 * start-up delay has passed; until then there is no sword to fetch.
 */
#include "tests/game/combat/CombatScene.h"

#include <nlohmann/json.hpp>

#include "game/battle/Character.h"
#include "game/battle/screens/SkillStudy.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/SkillController.h"
#include "game/combat/SkillManager.h"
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
// Both lists of the level are empty, so the wave row above is not used by it and the monsters in a
// fight are those a test spawns.
constexpr const char* kLevels = R"([{"Id": 1, "MapId": 1, "GameLevelMonster": "", "GameLevelBoss": ""}])";
constexpr const char* kProjectiles = R"([
  {"Id": 3500, "Name": "Broadsword01", "MoveSpeed": 5, "MoveTime": 1, "Path": "Prefabs/Projectile/Broadsword01", "Attack": 1, "HitTime": 0},
  {"Id": 1000, "Name": "Fushe01", "MoveSpeed": 0, "MoveTime": 0, "Path": "Prefabs/Projectile/Fushe01", "Attack": 0.5, "HitTime": 0},
  {"Id": 1001, "Name": "Missile01", "MoveSpeed": 5, "MoveTime": 1, "Path": "Prefabs/Projectile/Missile01", "Attack": 1.5, "HitTime": 0},
  {"Id": 1002, "Name": "Ranshaodan01", "MoveSpeed": 2.5, "MoveTime": 0.4, "Path": "Prefabs/Projectile/Ranshaodan01", "Attack": 0, "HitTime": 0},
  {"Id": 1012, "Name": "Fire01", "MoveSpeed": 0, "MoveTime": 0, "Path": "Prefabs/Projectile/Fire01", "Attack": 0.6, "HitTime": 0},
  {"Id": 1003, "Name": "FlyingDisk01", "MoveSpeed": 0, "MoveTime": 0, "Path": "Prefabs/Projectile/FlyingDisk01", "Attack": 1, "HitTime": 0.3}
])";

}  // namespace

// The tables are in place before a level starts. The critical probability of 0 keeps damage exact:
// attack 10 × factor 1 takes 10.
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
    // Both levels carry the same columns, so going from 3500 to 3501 restarts the sword without
    // changing its numbers.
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

void CombatScene::Skill(int type, const std::vector<std::string>& nums, float duration, float cdTime,
                        const std::string& projectileIds) {
    nlohmann::json rows = nlohmann::json::array();
    // The start-up still needs a sword to play. This one names no projectile, so whatever is on
    // the projectile list comes from the skill under test.
    rows.push_back({{"Id", 3500}, {"Name", "Sword"}, {"SkillType", 3500}, {"BigSkillType", 3}, {"Num", "1"}});
    for (std::size_t level = 0; level < nums.size(); ++level) {
        // Level counts from 0, so type 1000 with two entries gives rows 10001 and 10002.
        // FightWith() computes the same ids, and the two must change together.
        rows.push_back({{"Id", type * 10 + static_cast<int>(level) + 1},
                        {"Name", "Skill" + std::to_string(type)},
                        {"SkillType", type},
                        {"BigSkillType", 1},
                        {"Num", nums[level]},
                        {"Duration", duration},
                        {"CDTime", cdTime},
                        {"ProjectileIds", projectileIds}});
    }
    Replace<ConfigSkill>(rows.dump().c_str());
}

void CombatScene::Learn(int rowId) {
    // The row is dereferenced unchecked, so it must be in the skill table already.
    StudySkill(*ConfigSkill::GetByKey(rowId));
}

void CombatScene::FightWith(int type, const std::vector<std::string>& nums, float duration, float cdTime,
                            const std::string& projectileIds) {
    // The order matters: the book is emptied and the rows are set before the level starts, and
    // learning waits until the start-up is over. With nums {"1", "0|0.25"} and type 1000, rows
    // 10001 and 10002 are learned in that order. An empty nums gives a fight with nothing learned.
    SkillManager::Instance().ResetSkillData();
    Skill(type, nums, duration, cdTime, projectileIds);
    StartFight();
    for (std::size_t level = 0; level < nums.size(); ++level)
        Learn(type * 10 + static_cast<int>(level) + 1);
}

int CombatScene::Listed() {
    return static_cast<int>(ProjectileManager::Instance()->ProjectilesList().size());
}

void CombatScene::HeroRow(int attack, float criticalHitProb, float criticalHitRate) {
    // The inner list of name and value pairs becomes an object and the outer one an array, so this
    // is a table of one row, with Id 1.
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
    // The skill must exist, as the pointer is not checked. A skill of another class makes the cast
    // throw std::bad_cast.
    return dynamic_cast<BroadswordSkill&>(
        *Hero().GetSkillController()->GetSkill(SkillType::BroadswordSkill, true));
}
