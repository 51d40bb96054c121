#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/pool/Pool.h"
#include "engine/pool/PoolManager.h"
#include "engine/testing/TestApp.h"

namespace {

// Spawning and despawning a wave's worth of one template, once the pool is warm.
void BM_SpawnDespawn10000(benchmark::State& state) {
    eng::testing::TestApp app;
    eng::Pool& pool = eng::PoolManager::Pools("Monster");
    auto prototype = std::make_shared<eng::Template>(
        "Prefabs/Monster/Bat", nlohmann::json{{"name", "Bat"}, {"children", {{{"name", "Model"}}}}});
    pool.CreateSubPool(prototype, eng::SubPoolOptions{.preloadAmount = 10000});
    eng::GameObject* root = eng::GameObject::Create("MonsterRoot");
    std::vector<eng::GameObject*> spawned(10000);
    for (auto _ : state) {
        for (auto& instance : spawned)
            instance = pool.Spawn("Bat", &root->transform());
        // Last to first, as the game's managers return what they listed.
        for (auto it = spawned.rbegin(); it != spawned.rend(); ++it)
            pool.Despawn(*it);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_SpawnDespawn10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
