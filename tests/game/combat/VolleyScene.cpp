/*
 * Builds the skill and projectile tables that the volley tests fight with, and plays skills on the
 * hero from them. The skill rows live in one JSON object shared by the whole process; each call of
 * Rows rewrites one skill's pair of rows there and reloads the complete skill table from it. Play
 * and LevelUp read their numbers back from the loaded table, enter them in the skill book and hand
 * the row to the hero's controller. A test therefore sets its rows first, starts the fight, and
 * then plays.
 */
#include "tests/game/combat/VolleyScene.h"

#include <map>
#include <nlohmann/json.hpp>

#include "game/battle/Character.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/SkillController.h"
#include "game/combat/SkillManager.h"
#include "game/combat/skills/VolleySkill.h"
#include "game/foundation/config/ConfigProjectile.h"
#include "game/foundation/config/ConfigSkill.h"

namespace {

constexpr const char* kProjectiles = R"([
  {"Id": 3500, "Name": "Broadsword01", "MoveSpeed": 5, "MoveTime": 1, "Path": "Prefabs/Projectile/Broadsword01", "Attack": 1, "HitTime": 0},
  {"Id": 3505, "Name": "Gun01", "MoveSpeed": 12, "MoveTime": 0.5, "Path": "Prefabs/Projectile/Gun01", "Attack": 1.5, "HitTime": 0},
  {"Id": 3510, "Name": "FireGun01", "MoveSpeed": 1.5, "MoveTime": 0.5, "Path": "Prefabs/Projectile/FireGun01", "Attack": 0.8, "HitTime": 0},
  {"Id": 1004, "Name": "Armor01", "MoveSpeed": 6, "MoveTime": 3, "Path": "Prefabs/Projectile/Armor01", "Attack": 1, "HitTime": 0}
])";

// Each skill's level-1 row id; level 2 is the next id.
int FirstLevel(SkillType type) {
    // The blades are the exception, with rows 10041 and 10042; the other skills start at their own
    // enum value, which Rows also uses as their projectile id.
    return type == SkillType::ArmorSkill ? 10041 : static_cast<int>(type);
}

// The rows of the skills, kept between calls of Rows in one test.
nlohmann::json& Table() {
    static nlohmann::json rows;
    return rows;
}

}  // namespace

VolleyScene::VolleyScene() {
    Replace<ConfigProjectile>(kProjectiles);
    // The object outlives a single test, and Rows loads whatever it holds, so rows left by an
    // earlier test have to go first.
    Table() = nlohmann::json::object();
    Rows(SkillType::BroadswordSkill, "1|0", 1, 1);
    // This edit comes after the sword's Rows call has loaded the table; it takes effect with the
    // next Rows call, which dumps the object again.
    Table()["3500"][0]["ProjectileIds"] = Table()["3500"][1]["ProjectileIds"] = "0";
    Rows(SkillType::GunSkill, "2", 1, 1);
    Rows(SkillType::FireGunSkill, "1|1|0", 1, 1);
    Rows(SkillType::ArmorSkill, "1|0", 1, 1);
}

void VolleyScene::Rows(SkillType type, const std::string& num, float duration, float cdTime,
                       const std::string& num2) {
    const int first = FirstLevel(type);
    const int projectile = type == SkillType::ArmorSkill ? 1004 : static_cast<int>(type);
    // Keyed by skill, so a second call replaces both rows of that skill instead of adding rows
    // with the same ids.
    nlohmann::json& rows = Table()[std::to_string(static_cast<int>(type))];
    rows = nlohmann::json::array();
    for (int level = 0; level < 2; ++level) {
        rows.push_back({{"Id", first + level},
                        {"Name", "Skill" + std::to_string(first + level)},
                        {"SkillType", static_cast<int>(type)},
                        {"BigSkillType", type == SkillType::ArmorSkill ? 1 : 3},
                        {"Num", level == 0 ? num : num2},
                        {"Duration", duration},
                        {"CDTime", cdTime},
                        {"ProjectileIds", std::to_string(projectile)}});
    }
    // The burning row is added on each call and never stored in Table(), so a test cannot change
    // it through Rows.
    nlohmann::json all =
        nlohmann::json::array({{{"Id", 6015},
                                {"Name", "Burning"},
                                {"SkillType", static_cast<int>(SkillType::MonsterFireSelfSkill)},
                                {"BigSkillType", 6},
                                {"Num", "0.3"},
                                {"Duration", 3}}});
    for (const auto& [name, typeRows] : Table().items()) {
        for (const auto& row : typeRows)
            all.push_back(row);
    }
    Replace<ConfigSkill>(all.dump().c_str());
}

VolleySkill& VolleyScene::Play(SkillType type, int level) {
    const int first = FirstLevel(type);
    // Level 2 enters levels 1 and 2 in the book, but only the row of the requested level is
    // played.
    for (int l = 1; l <= level; ++l) {
        // The lookup is dereferenced unchecked, and Rows makes two levels, so level must be 1 or
        // 2.
        const ConfigSkill& row = *ConfigSkill::GetByKey(first + l - 1);
        SkillManager::Instance().AddSkillData(row.Id, type, l, row.Num, true);
    }
    Hero().GetSkillController()->PlaySkill(*ConfigSkill::GetByKey(first + level - 1), nullptr, true);
    // The reference cast throws std::bad_cast if the skill is of another class.
    return dynamic_cast<VolleySkill&>(*Hero().GetSkillController()->GetSkill(type, true));
}

// Enters level 2 alone, so it belongs after a Play at level 1, which has already entered the first
// row.
void VolleyScene::LevelUp(SkillType type) {
    const ConfigSkill& row = *ConfigSkill::GetByKey(FirstLevel(type) + 1);
    SkillManager::Instance().AddSkillData(row.Id, type, 2, row.Num, true);
    Hero().GetSkillController()->PlaySkill(row, nullptr, true);
}

void VolleyScene::Bonus(SkillType type, const std::string& num) {
    SkillManager::Instance().AddSkillData(0, type, 0, num, true);
}

int VolleyScene::Flying(const VolleySkill& skill) {
    int flying = 0;
    for (const ProjectileUse& use : skill.baseProjectileList) {
        // An entry may no longer yield a projectile, and one that does may have stopped playing;
        // neither counts as flying.
        const BaseProjectile* projectile = use.Get();
        if (projectile && projectile->isPlaying) ++flying;
    }
    return flying;
}

int VolleyScene::Listed() {
    // Counts the projectiles of all skills together, unlike Flying.
    return static_cast<int>(ProjectileManager::Instance()->ProjectilesList().size());
}
