/*
 * Runs the cycle of volley and cool-down and the routine that fires a volley. Tick switches phases
 * by isPlaying and tempTime and calls StartVolley or EndVolley at the change. StartVolley fills
 * baseProjectileList and starts Fire, which walks that list by index while TickVolley moves the
 * same projectiles. Since the routine and the skill share the list, StopFiring comes before the
 * list is refilled or emptied.
 */
#include "game/combat/skills/VolleySkill.h"

#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "game/battle/Character.h"
#include "game/battle/GameManager.h"
#include "game/battle/Monster.h"
#include "game/battle/MonsterManager.h"
#include "game/battle/MonsterType.h"
#include "game/battle/PlayerManager.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/SkillManager.h"
#include "game/combat/skills/SkillProjectiles.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/config/ConfigMonster.h"
#include "game/foundation/config/ConfigProjectile.h"
#include "game/foundation/config/ConfigSkill.h"
#include "game/foundation/log/Log.h"
#include "game/foundation/profile/SaturatingMath.h"
#include "game/foundation/util/NumberText.h"

namespace {

constexpr float kTargetRange = 5;

}  // namespace

// The row holds the type as a plain number, hence the casts. A monster without a row is treated as
// an ordinary one.
bool VolleySkill::AlwaysATarget(const Monster& monster) {
    const ConfigMonster* row = monster.Config();
    return row && (row->MonsterType == static_cast<int>(MonsterType::Boss) ||
                   row->MonsterType == static_cast<int>(MonsterType::Elitist));
}

void VolleySkill::PlaySkill(const ConfigSkill& row, BaseGameObject* owner) {
    BaseSkill::PlaySkill(row, owner);
    tempTime = 0;
    // This must come before the test below, because StartVolley dereferences configProjectile. A
    // skill left without one still runs its phases, only with no shots.
    ReadProjectiles(row);
    if (configProjectile) StartVolley();
    isPlaying = true;
    Log::Info([&] {
        return "PlaySkill configSkill:" + row.Name + "/duration:" + NumberText::Float(duration) +
               "/cdtime:" + NumberText::Float(cdTime);
    });
}

void VolleySkill::ReadProjectiles(const ConfigSkill& row) {
    configProjectile = SkillProjectiles::One(row);
}

void VolleySkill::StopSkill() {
    tempTime = 0;
    isPlaying = isStartSkill = false;
    EndVolley();
    // Tick takes a cool-down of 0 as no next volley.
    cdTime = 0;
}

void VolleySkill::Tick(float delta) {
    if (!isStartSkill) return;
    if (isPlaying) {
        tempTime += delta;
        // The comparison is strict and the excess is dropped: with a duration of 3 and steps of
        // 0.5, the sixth step reaches 3 and still ticks the volley, and the seventh ends the
        // phase.
        if (tempTime > duration) {
            Log::Info(Logs().phaseOver);
            isPlaying = false;
            tempTime = 0;
            EndVolley();
            return;
        }
        TickVolley(delta);
        return;
    }
    // A cool-down of 0 or less does not mean firing again at once: the skill stays idle after its
    // one volley until it is played again.
    if (cdTime <= 0) return;
    tempTime += delta;
    if (tempTime > cdTime) {
        Log::Info(Logs().coolDownOver);
        isPlaying = true;
        tempTime = 0;
        if (configProjectile) StartVolley();
    }
}

void VolleySkill::TickVolley(float delta) {
    // Going backwards keeps the indexes still to be visited valid if a projectile's Tick removes
    // its own entry from the list.
    for (auto i = baseProjectileList.size(); i-- > 0;) {
        if (BaseProjectile* projectile = baseProjectileList[i].Get()) projectile->Tick(delta);
    }
}

void VolleySkill::SpawnUntil(std::vector<ProjectileUse>& list, int n, const ConfigProjectile& row,
                             bool hidden) {
    ProjectileManager* projectiles = ProjectileManager::Instance();
    // Entries already in the list count: with 2 there and n at 5, three are spawned. The break on
    // a failed spawn is needed because the list would stop growing and the loop would not end.
    while (projectiles && static_cast<int>(list.size()) < n) {
        BaseProjectile* projectile = projectiles->Spawn(row);
        if (!projectile) break;
        if (hidden) projectile->gameObject().SetActive(false);
        list.emplace_back(projectile);
    }
}

void VolleySkill::StartVolley() {
    // The old routine must stop before the list grows, or it would go on firing from it beside the
    // new one.
    StopFiring();
    const VolleyLogs logs = Logs();
    // The number is read again for each volley and its fraction is cut off, so 3.9 gives three
    // projectiles.
    const int n = TruncToInt(SkillManager::Instance().GetSkillDataNum(skillType));
    Log::Info([&] { return logs.volleySize + NumberText::Integer(n); });
    SpawnUntil(baseProjectileList, n, *configProjectile, true);
    enemyList.clear();
    if (logs.spawnedCount) {
        Log::Info([this] {
            return "222222gun num:" + NumberText::Integer(static_cast<int>(baseProjectileList.size()));
        });
    }
    // enemyList is already empty here, so targets chosen in this hook count for the new volley.
    OnVolleyStart();
    StartFiring(Fire());
}

void VolleySkill::StartFiring(eng::Routine routine) {
    StopFiring();
    eng::Behaviour& host = GameManager::RoutineHost();
    // A handle belongs to the host that started it, so that host is remembered here; StopFiring
    // must not ask RoutineHost again, which may return a different one by then.
    fireHost = &host;
    fireRoutine = host.StartRoutine(std::move(routine), *this);
}

void VolleySkill::EndVolley() {
    // Firing ends first, so the routine cannot activate a projectile that is being taken back.
    StopFiring();
    for (auto i = baseProjectileList.size(); i-- > 0;) {
        if (BaseProjectile* projectile = baseProjectileList[i].Get()) projectile->Destroy();
    }
    baseProjectileList.clear();
}

void VolleySkill::StopFiring() {
    if (eng::Behaviour* host = fireHost.Get(); host && fireRoutine) host->StopRoutine(fireRoutine);
    // Cleared even when the host is gone, so a repeated call finds nothing to stop.
    fireRoutine = {};
}

eng::Routine VolleySkill::Fire() {
    if (baseProjectileList.empty()) co_await eng::NextFrame();
    // The size is taken once: three projectiles fire at indexes 2, 1 and 0, then i becomes -1 and
    // the routine ends. The upper bound is tested again after each wait because the list may have
    // shrunk meanwhile.
    for (auto i = static_cast<std::ptrdiff_t>(baseProjectileList.size());;) {
        --i;
        if (i < 0 || i >= static_cast<std::ptrdiff_t>(baseProjectileList.size())) co_return;
        if (BaseProjectile* projectile = baseProjectileList[static_cast<std::size_t>(i)].Get()) {
            projectile->gameObject().SetActive(true);
            // Whatever this hook sets on the projectile is in place when Init runs.
            OnShot(*projectile);
            projectile->Init(configProjectile, this);
            if (Logs().eachShot)
                Log::Info(
                    [projectile] { return "111111111111111gun num:" + projectile->gameObject().name(); });
            const FireSound sound = Sound();
            if (AudioManager* audio = AudioManager::Instance())
                audio->PlayAudio(sound.audio, sound.volume, false, 1);
        }
        // The wait also follows a place whose projectile is gone, so the remaining shots keep
        // their timing.
        co_await eng::Wait(FireInterval());
    }
}

Monster* VolleySkill::FindVolleyTarget(bool facingOnly) {
    const MonsterManager* monsters = MonsterManager::Instance();
    const Character* hero = PlayerManager::Instance().character.Get();
    if (!monsters || !hero || monsters->MonsterList.empty()) return nullptr;
    const eng::Vec2 p = hero->transform().position().xy();
    Monster* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (auto i = monsters->MonsterList.size(); i-- > 0;) {
        Monster* monster = monsters->MonsterList[i].Get();
        if (!monster) continue;
        const eng::Vec2 at = monster->transform().position().xy();
        const float d = eng::Vec2::Distance(p, at);
        // An ordinary monster at distance 4.9 qualifies once per volley, and at exactly 5 it does
        // not. A boss at 20 qualifies too, but loses to a free ordinary monster at 3 because the
        // nearest wins.
        const bool candidate = (d < kTargetRange && !enemyList.Contains(monster)) || AlwaysATarget(*monster);
        if (!candidate || (facingOnly && !hero->CanFindEnemy(at))) continue;
        // Of equal distances the one met first (the later spawned) stays.
        if (d < nearestDistance) {
            nearest = monster;
            nearestDistance = d;
        }
    }
    // Only the winner is recorded, so the candidates passed over stay free for the next shot.
    if (nearest) enemyList.push_back(nearest);
    return nearest;
}
