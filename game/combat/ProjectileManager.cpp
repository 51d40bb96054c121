/*
 * Takes projectiles from the pool, keeps a list of those that are out, and gives them back. A
 * spawn creates the row's sub-pool when it is absent, then numbers the use and appends the
 * projectile to the list; a despawn undoes the listing before the pool gets the object. The list
 * position is also stored in the projectile, so list and index must change together.
 */
#include "game/combat/ProjectileManager.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/pool/PoolManager.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/combat/BaseProjectile.h"
#include "game/foundation/config/ConfigProjectile.h"
#include "game/foundation/log/Log.h"

namespace {

// Every template's sub-pool: one made up front, no cap, idle ones thinned above 20.
constexpr eng::SubPoolOptions kSubPool{.preloadAmount = 1,
                                       .limitInstances = false,
                                       .limitFIFO = false,
                                       .cullDespawned = true,
                                       .cullAbove = 20,
                                       .cullDelay = 5,
                                       .cullMaxPerPass = 5};

}  // namespace

void ProjectileManager::ReadFields(const eng::Fields& fields) {
    fields.Ref("_ProjectileRoot", _ProjectileRoot);
}

void ProjectileManager::Start() {
    Pool();
}

eng::Pool& ProjectileManager::Pool() {
    // Looked up on first need, so a spawn that comes before Start finds the pool too.
    if (!pool) pool = &eng::PoolManager::Pools(poolName);
    return *pool;
}

bool ProjectileManager::RegisterTemplate(const ConfigProjectile& row, eng::Pool& projectiles) {
    // Only the name is compared: a second row with the same Name shares the first row's template,
    // even if its Path differs.
    if (projectiles.HasSubPool(row.Name)) return true;
    auto prototype = eng::Resources::Load<eng::Template>(row.Path);
    if (!prototype) {
        Log::Error("configProjectile.Path is null:" + row.Path);
        return false;
    }
    // Instances are taken by the row's name, whatever the template file is called.
    return projectiles.CreateSubPool(row.Name, std::move(prototype), kSubPool);
}

BaseProjectile* ProjectileManager::Spawn(const ConfigProjectile& row) {
    Log::Info([&] { return "11111111111configProjectile.Name:" + row.Name; });
    eng::Pool& projectiles = Pool();
    if (!RegisterTemplate(row, projectiles)) return nullptr;
    eng::GameObject* object = projectiles.Spawn(row.Name, _ProjectileRoot ? _ProjectileRoot : &transform());
    auto* projectile = object ? object->GetComponent<BaseProjectile>() : nullptr;
    if (!projectile) {
        Log::Error("configProjectile.Path has no projectile:" + row.Path);
        // It was never listed, so it goes straight back to the pool.
        if (object) projectiles.Despawn(object);
        return nullptr;
    }
    // Numbers start at 1 and rise, so 0 means not in use and a reused object differs from its
    // earlier use.
    projectile->useId = nextUseId++;
    projectile->listIndex_ = projectilesList.size();
    projectilesList.emplace_back(projectile);
    return projectile;
}

void ProjectileManager::Unlist(BaseProjectile& projectile) {
    projectile.useId = 0;
    const std::size_t index = projectile.listIndex_;
    // A projectile already taken off still carries its old index, so the slot must really hold it
    // before anything is removed.
    if (index >= projectilesList.size() || projectilesList[index].Get() != &projectile) return;
    // The last entry fills the gap: with A, B, C, D listed, taking off B puts D at index 1 and
    // then drops the last slot.
    if (index + 1 != projectilesList.size()) {
        projectilesList[index] = projectilesList.back();
        if (BaseProjectile* moved = projectilesList[index].Get()) moved->listIndex_ = index;
    }
    projectilesList.pop_back();
}

void ProjectileManager::Despawn(BaseProjectile* projectile) {
    if (!projectile) return;
    Unlist(*projectile);
    Pool().Despawn(&projectile->gameObject());
}

void ProjectileManager::ReturnAll() {
    while (!projectilesList.empty()) {
        BaseProjectile* projectile = projectilesList.back().Get();
        // Popped before anything else, so the loop shortens the list on every pass, also for an
        // entry that is gone.
        projectilesList.pop_back();
        // Gone with its scene or culled: nothing to return.
        if (!projectile) continue;
        projectile->useId = 0;
        // Their own ends do not run, so the flags are set here: a use the pool took back is over.
        projectile->isPlaying = false;
        projectile->isDestroy = true;
        Pool().Despawn(&projectile->gameObject());
    }
}

void ProjectileManager::Init() {
    ReturnAll();
}
