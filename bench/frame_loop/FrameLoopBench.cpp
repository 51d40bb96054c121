// The engine's per-frame cost for many active behaviours, beside a plain loop of virtual calls
// over the same objects; what components without frame hooks add to a frame; and what
// deactivating many behaviours that each run a routine, or destroying one object, costs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/common/RatioReporter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/runtime/Runtime.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kObjects = 10000;

class Mover : public eng::Behaviour {
  public:
    void Update(float dt) override { x_ += dt; }
    void FixedUpdate(float dt) override { y_ += dt; }
    float Sum() const { return x_ + y_; }

  private:
    float x_ = 0, y_ = 0;
};

// What a monster carries beside its behaviour: data with no hook at all, and a behaviour whose
// only hook is not a per-frame one.
class Marker : public eng::Component {};
class EnableWatcher : public eng::Behaviour {
  public:
    void OnEnable() override { ++enables_; }

  private:
    int enables_ = 0;
};

struct Scene {
    std::unique_ptr<eng::Application> app = eng::CreateApplication(eng::RuntimeOptions{});
    std::vector<Mover*> movers;
    explicit Scene(bool withHooklessNeighbours = false) {
        for (int i = 0; i < kObjects; ++i) {
            eng::GameObject* object = eng::GameObject::Create("Mover");
            movers.push_back(object->AddComponent<Mover>());
            if (withHooklessNeighbours) {
                object->AddComponent<Marker>();
                object->AddComponent<EnableWatcher>();
            }
        }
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

// The same frame with and without two hook-less components beside each behaviour, in one loop
// so that a busy machine slows both alike; the median of `beside_over_alone` is the figure to read.
void BM_HooklessNeighboursSideBySide(benchmark::State& state) {
    Scene alone;
    Scene beside(true);  // the current application from here on; Frame needs none
    Clock::duration times[2]{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        alone.app->Frame(eng::Time::kFixedDeltaTime);
        auto t1 = Clock::now();
        beside.app->Frame(eng::Time::kFixedDeltaTime);
        auto t2 = Clock::now();
        times[0] += t1 - t0;
        times[1] += t2 - t1;
    }
    auto us = [&](int i) {
        return std::chrono::duration<double, std::micro>(times[i]).count() /
               static_cast<double>(state.iterations());
    };
    state.counters["alone_us"] = us(0);
    state.counters["beside_us"] = us(1);
    state.counters["beside_over_alone"] = us(1) / us(0);
}

class Looper : public eng::Behaviour {
  public:
    eng::Routine Loop() {
        for (;;)
            co_await eng::Wait(1.0f);
    }
};

// Deactivates N objects whose behaviour runs a routine; only the deactivations are timed.
void BM_DeactivateRoutineBehaviours(benchmark::State& state) {
    auto app = eng::CreateApplication(eng::RuntimeOptions{});
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<eng::GameObject*> objects;
    for (auto _ : state) {
        objects.clear();
        for (std::size_t i = 0; i < count; ++i) {
            auto* looper = eng::GameObject::Create("Looper")->AddComponent<Looper>();
            looper->StartRoutine(looper->Loop());
            objects.push_back(&looper->gameObject());
        }
        auto start = Clock::now();
        for (eng::GameObject* object : objects)
            object->SetActive(false);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        for (eng::GameObject* object : objects)
            eng::Destroy(object);
        app->Frame(0);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A frame in a world of N objects that destroys one of them: the cost should not grow with N.
void BM_FrameDestroyingOne(benchmark::State& state) {
    auto app = eng::CreateApplication(eng::RuntimeOptions{});
    for (int i = 0; i < state.range(0); ++i)
        eng::GameObject::Create("Idle")->AddComponent<Marker>();
    app->Frame(0);
    for (auto _ : state) {
        eng::Destroy(eng::GameObject::Create("Doomed"));
        app->Frame(0);
    }
}

BENCHMARK(BM_EngineFrame);
BENCHMARK(BM_PlainVirtualLoop);
// Each repetition builds both scenes anew, so the median is over memory layouts as well.
BENCHMARK(BM_HooklessNeighboursSideBySide)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_DeactivateRoutineBehaviours)
    ->Arg(1000)
    ->Arg(8000)
    ->Arg(16000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameDestroyingOne)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("BM_EngineFrame", "BM_PlainVirtualLoop", 3.0);
    benchmark::Shutdown();
    return 0;
}
