#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/combat/BaseProjectile.h"
#include "game/combat/BaseSkill.h"
#include "game/combat/skills/ChosenTargets.h"
#include "game/foundation/audio/AudioType.h"

class Monster;
struct ConfigProjectile;

// The cycle of the skills that fire in timed volleys (the sword, the guns, the blades): an active
// phase of the row's Duration in which the volley flies, then a cool-down of its CDTime, then the
// next volley, until the skill is stopped. A volley spawns Num(own type) projectiles of the row's
// one projectile id at once, hidden, and a routine on the battle's shared host starts them one by
// one, the last spawned first and at once, then one per FireInterval().
//
// Only one firing routine runs per skill: a new volley or a stop ends the previous one, so a
// level learned mid-volley never starts a projectile twice.
class VolleySkill : public BaseSkill {
  public:
    struct FireSound {
        AudioType audio;
        float volume;
    };
    // What the cycle writes to the log; each skill keeps its own texts.
    struct VolleyLogs {
        const char* phaseOver = "gunskill cd isPlaying";
        const char* coolDownOver = "gunskill cd ok";
        // Followed by the volley's size.
        const char* volleySize = "111111111111111gun num:";
        // Also the number actually spawned, once they are.
        bool spawnedCount = true;
        // Also each projectile's name as it fires.
        bool eachShot = true;
    };

    void PlaySkill(const ConfigSkill& row, BaseGameObject* owner) override;
    void StopSkill() override;
    void Tick(float delta) override;
    // The target of a projectile that starts now; the skills that aim each projectile on its own
    // override it.
    virtual Monster* FindEnemy(BaseProjectile& /*projectile*/) { return nullptr; }

    // Time spent in the current phase.
    float tempTime = 0;
    // The current volley, in spawn order.
    std::vector<ProjectileUse> baseProjectileList;
    // The monsters chosen as targets in the current volley.
    ChosenTargets enemyList;
    const ConfigProjectile* configProjectile = nullptr;

  protected:
    virtual float FireInterval() const { return 0; }
    virtual FireSound Sound() const { return {AudioType::None, 0}; }
    virtual VolleyLogs Logs() const { return {}; }
    // When a volley's projectiles are spawned, before the first fires.
    virtual void OnVolleyStart() {}
    // A projectile about to fire, just activated, before its Init.
    virtual void OnShot(BaseProjectile& /*projectile*/) {}
    // Takes the row's projectile rows; the volleys start only with configProjectile set. The
    // usual row names one projectile id.
    virtual void ReadProjectiles(const ConfigSkill& row);
    // Spawns the volley and starts firing it.
    virtual void StartVolley();
    // Takes back whatever the volley still has out.
    virtual void EndVolley();
    // One step of the active phase: the volley's projectiles are ticked, the last spawned first.
    virtual void TickVolley(float delta);

    // Spawns projectiles of the row onto the list until it holds n; hidden ones wait to be fired.
    // Stops early when the row's template is missing (logged by the spawn).
    static void SpawnUntil(std::vector<ProjectileUse>& list, int n, const ConfigProjectile& row, bool hidden);
    // The volley's firing routine on the battle's shared host, in place of any still running.
    void StartFiring(eng::Routine routine);

    // The volley target rule: of the live monsters, those nearer than 5 to the character that
    // this volley has not chosen yet, and every elite and boss wherever it is and however often
    // chosen; with facingOnly only those CanFindEnemy allows. The nearest is chosen (remembered
    // for the volley) and returned; null when there is none. One pass, nothing allocated.
    Monster* FindVolleyTarget(bool facingOnly);
    // Elites and bosses are targets wherever they are.
    static bool AlwaysATarget(const Monster& monster);

  private:
    void StopFiring();
    eng::Routine Fire();

    // The firing routine and the host it runs on (the host may have been made again since).
    eng::RoutineHandle fireRoutine;
    eng::Weak<eng::Behaviour> fireHost;
};
