#include <benchmark/benchmark.h>

#include <deque>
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

// A frame of floating labels (damage numbers): 30,000 of them under one root, and every frame the
// 500 shown longest ago go back to the pool while 500 new ones are shown, last under the root.
void BM_Replace500Of30000UnderOneParent(benchmark::State& state) {
    constexpr std::size_t kAlive = 30000;
    constexpr std::size_t kPerFrame = 500;
    eng::testing::TestApp app;
    eng::Pool& pool = eng::PoolManager::Pools("Tips");
    auto prototype = std::make_shared<eng::Template>(
        "Prefabs/Tips/Label", nlohmann::json{{"name", "Label"}, {"children", {{{"name", "Text"}}}}});
    pool.CreateSubPool(prototype, eng::SubPoolOptions{.preloadAmount = kAlive + kPerFrame});
    eng::GameObject* root = eng::GameObject::Create("TipRoot");
    std::deque<eng::GameObject*> shown;
    for (std::size_t i = 0; i < kAlive; ++i)
        shown.push_back(pool.Spawn("Label", &root->transform()));
    for (auto _ : state) {
        for (std::size_t i = 0; i < kPerFrame; ++i) {
            pool.Despawn(shown.front());
            shown.pop_front();
            shown.push_back(pool.Spawn("Label", &root->transform()));
        }
    }
    state.SetItemsProcessed(state.iterations() * kPerFrame);
}
BENCHMARK(BM_Replace500Of30000UnderOneParent)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
