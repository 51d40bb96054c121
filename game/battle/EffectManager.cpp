/*
 * Keeps a list of the effects in use beside the pool that owns their objects. Spawn makes sure the
 * template's sub-pool exists, takes an object and lists its Effect; Despawn unlists it and returns
 * the object.
 */
#include "game/battle/EffectManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/pool/PoolManager.h"
#include "game/battle/BattlePools.h"
#include "game/battle/Effect.h"
#include "game/foundation/config/ConfigEffect.h"
#include "game/foundation/log/Log.h"

Effect* EffectManager::Spawn(const ConfigEffect& config) {
    eng::Pool& pool = eng::PoolManager::Pools(poolName);
    const std::string_view name = TemplateName(config.Path);
    if (!EnsureSubPool(pool, name, config.Path)) return nullptr;
    eng::GameObject* object = pool.Spawn(name);
    if (!object) {
        Log::Info([&] { return "tran is null itemName:" + std::string(name); });
        return nullptr;
    }
    Effect* effect = object->GetComponent<Effect>();
    if (!effect) {
        Log::Error("effect template has no Effect component:" + config.Path);
        // Returned here because the object never gets into dropItemList, so Init could not find it
        // later.
        pool.Despawn(object);
        return nullptr;
    }
    dropItemList.push_back(effect);
    return effect;
}

void EffectManager::Despawn(Effect* effect) {
    const auto it = std::find(dropItemList.begin(), dropItemList.end(), effect);
    // An effect that is not listed is still returned to the pool below.
    if (it != dropItemList.end()) dropItemList.erase(it);
    eng::PoolManager::Pools(poolName).Despawn(&effect->gameObject());
}

void EffectManager::Init() {
    // Despawn erases the entry it is given, which is what ends this loop.
    while (!dropItemList.empty())
        Despawn(dropItemList.back());
}
