// The engine's per-frame cost for many active behaviours, beside a plain loop of virtual calls
// over the same objects.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/common/RatioReporter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/runtime/Runtime.h"

namespace {

constexpr int kObjects = 10000;

class Mover : public eng::Behaviour {
  public:
    void Update(float dt) override { x_ += dt; }
    void FixedUpdate(float dt) override { y_ += dt; }
    float Sum() const { return x_ + y_; }

  private:
    float x_ = 0, y_ = 0;
};

struct Scene {
    std::unique_ptr<eng::Application> app = eng::CreateApplication(eng::RuntimeOptions{});
    std::vector<Mover*> movers;
    Scene() {
        for (int i = 0; i < kObjects; ++i)
            movers.push_back(eng::GameObject::Create("Mover")->AddComponent<Mover>());
        app->Frame(0);  // Start for all
    }
};

// One frame that holds exactly one fixed step: every Update and FixedUpdate runs once.
void BM_EngineFrame(benchmark::State& state) {
    Scene scene;
    for (auto _ : state)
        scene.app->Frame(eng::Time::kFixedDeltaTime);
    benchmark::DoNotOptimize(scene.movers.front()->Sum());
    state.SetItemsProcessed(state.iterations() * kObjects);
}

void BM_PlainVirtualLoop(benchmark::State& state) {
    Scene scene;
    std::vector<eng::Component*> components(scene.movers.begin(), scene.movers.end());
    for (auto _ : state) {
        for (eng::Component* c : components)
            c->FixedUpdate(eng::Time::kFixedDeltaTime);
        for (eng::Component* c : components)
            c->Update(eng::Time::kFixedDeltaTime);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(scene.movers.front()->Sum());
    state.SetItemsProcessed(state.iterations() * kObjects);
}

BENCHMARK(BM_EngineFrame);
BENCHMARK(BM_PlainVirtualLoop);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("BM_EngineFrame", "BM_PlainVirtualLoop", 3.0);
    benchmark::Shutdown();
    return 0;
}
