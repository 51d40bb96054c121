#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/foundation/profile/MonsterData.h"
#include "game/foundation/util/SceneSingleton.h"

namespace eng {
class Transform;
}
class Monster;
struct ConfigGameLevelMonster;
struct ConfigMonster;

// Turns the level's wave table into monsters on the battle clock, keeps the live ones (the skills
// search them for targets), runs the boss fights and keeps each wave entry's state for the save.
class MonsterManager : public SceneSingleton<MonsterManager> {
  public:
    // Attempts of a walk-rectangle spawn point before the last one is pulled into the rectangle.
    static constexpr int kFixedMapAttempts = 32;

    // Per run: the wave entries, fresh or resumed from the profile, and their templates pooled.
    void Init();
    // Per battle step: the entries that fall due, then every live monster.
    void Tick(float delta);

    // Places one group of the entry.
    void GetRandomMonsterAll(const ConfigGameLevelMonster& entry, const ConfigMonster& monster);
    // Every ordinary monster dies and the boss fight begins.
    void StartBossModel();
    // Ordinary monsters nearer to the character than radius die.
    void EnemyDead(int radius);
    // A boss died: the waves resume while bosses remain; after the last one the pickups are pulled
    // in and the level is won. The profile is saved either way.
    void SetBossDeadNum();
    int GetMonsterHp(int monsterId) const;
    void UpdateMonsterHp(int monsterId, int hp);
    Monster* GetMonster(std::string_view name);
    void ReturnMonster(Monster* monster);
    void ReturnMonsterAll();

    // The delayed calls of the last boss's death.
    void AutoMagnetEquip();
    void GameOver();

    // Live monsters in spawn order.
    std::vector<eng::Weak<Monster>> MonsterList;
    // The run's wave entries: the level's waves, then its bosses.
    std::vector<MonsterData> MonsterDataList;
    // A boss's remaining life as a fraction, raised by the boss on every hit and at its death.
    eng::Event<float> BossLifeRateEvent;
    int bossNum = 0;
    int bossDeadNum = 0;

    void ReadFields(const eng::Fields& fields) override;
    void Awake() override;
    void OnDestroy() override;

    static constexpr std::string_view poolName = "Monster";

  private:
    void LoadEntries();
    void ResumeEntries();
    void RegisterTemplates();
    // One pass over the entries at battle time t, the last first; a boss entry ends the pass.
    void TickEntries(float t, float delta);
    void Place(const ConfigMonster& monster, const ConfigGameLevelMonster& entry, const std::string& name,
               eng::Vec2 position);
    eng::Vec2 FixedMapPoint(eng::Vec2 around) const;
    eng::Vec2 CharacterPosition() const;

    eng::Transform* monsterRoot = nullptr;
    // Reused for every formation, so a placement allocates nothing once it has grown.
    std::vector<eng::Vec2> formationPoints;
};
