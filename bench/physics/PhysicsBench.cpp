// Trigger colliders on kinematic bodies, moved by code every step among static boxes, on a layer
// that ignores itself: the engine's step (sync by transform stamps, contacts, buffered delivery
// to both sides) against a bare Box2D world that gets the same bodies and the same moves and
// finds the same contacts, once stepped in full and once only finding contacts (a step of no
// time). The movers either roam the whole arena or crowd a small square, where every one of them
// overlaps dozens of others that it may not touch: Box2D's broad phase finds all those pairs
// before its filter drops them, the engine's never looks for them.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/common/RatioReporter.h"
#include "bench/common/SideBySide.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/internal/Box2DUnits.h"

namespace {

constexpr int kStatics = 200;
constexpr float kArena = 60.0f;  // the statics fill it
constexpr float kMoverRadius = 0.3f;
constexpr float kStaticHalf = 0.5f;
constexpr int kMoverLayer = 8;
constexpr int kStaticLayer = 9;
constexpr float kDt = eng::Time::kFixedDeltaTime;

// The same deterministic paths for both worlds: straight lines at 1 to 5 units a second that
// bounce off the walls of a square of side `spread` in the middle of the arena.
struct Path {
    eng::Vec2 position, velocity;
    float low, high;  // the square's walls, on both axes
};

std::vector<Path> MakePaths(int count, float spread) {
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    float low = 0.5f * (kArena - spread);
    std::vector<Path> paths(static_cast<std::size_t>(count));
    for (Path& p : paths) {
        p.position = {low + next() * spread, low + next() * spread};
        float speed = 1.0f + 4.0f * next(), angle = next() * 2.0f * eng::kPi;
        p.velocity = {speed * std::cos(angle), speed * std::sin(angle)};
        p.low = low;
        p.high = low + spread;
    }
    return paths;
}

void Advance(std::vector<Path>& paths) {
    for (Path& p : paths) {
        p.position += p.velocity * kDt;
        if (p.position.x < p.low || p.position.x > p.high) p.velocity.x = -p.velocity.x;
        if (p.position.y < p.low || p.position.y > p.high) p.velocity.y = -p.velocity.y;
    }
}

eng::Vec2 StaticPosition(int index) {
    int side = 15;  // 15 x 14 grid cells, 200 of them used
    float spacing = kArena / static_cast<float>(side);
    return {(static_cast<float>(index % side) + 0.5f) * spacing,
            (static_cast<float>(index / side) + 0.5f) * spacing};
}

class ContactCounter final : public eng::Behaviour {
  public:
    void OnTriggerEnter2D(eng::Collider2D&) override { ++count; }
    void OnTriggerExit2D(eng::Collider2D&) override { ++count; }
    static inline std::int64_t count = 0;
};

// The engine's side: objects with a kinematic body and a trigger circle, and static boxes.
class EngineScene {
  public:
    explicit EngineScene(const std::vector<Path>& paths) {
        physics_ = app_.AddModule(std::make_unique<eng::PhysicsWorld>());
        physics_->SetLayerCollision(kMoverLayer, kMoverLayer, false);  // movers do not meet each other
        for (int i = 0; i < kStatics; ++i) {
            eng::GameObject* o = eng::GameObject::Create("Static");
            o->SetLayer(kStaticLayer);
            o->transform().SetPosition(StaticPosition(i));
            o->AddComponent<eng::BoxCollider2D>()->SetSize({2 * kStaticHalf, 2 * kStaticHalf});
            o->AddComponent<ContactCounter>();
        }
        for (const Path& p : paths) {
            eng::GameObject* o = eng::GameObject::Create("Mover");
            o->SetLayer(kMoverLayer);
            o->transform().SetPosition(p.position);
            o->AddComponent<eng::Rigidbody2D>()->SetBodyType(eng::RigidbodyType2D::Kinematic);
            auto* circle = o->AddComponent<eng::CircleCollider2D>();
            circle->SetRadius(kMoverRadius);
            circle->SetIsTrigger(true);
            o->AddComponent<ContactCounter>();
            transforms_.push_back(&o->transform());
        }
        physics_->AfterFixedUpdate(kDt);
    }
    void Step(const std::vector<Path>& paths) {
        for (std::size_t i = 0; i < paths.size(); ++i)
            transforms_[i]->SetPosition(paths[i].position);
        physics_->AfterFixedUpdate(kDt);
    }

  private:
    eng::Application app_;
    eng::PhysicsWorld* physics_ = nullptr;
    std::vector<eng::Transform*> transforms_;
};

class CountingListener final : public b2ContactListener {
  public:
    void BeginContact(b2Contact*) override { ++count; }
    void EndContact(b2Contact*) override { ++count; }
    std::int64_t count = 0;
};

// What the engine asks of Box2D for the same scene: its length scale, a kinematic mover as a
// pinned dynamic body (so that it meets static bodies), the box shrunk by Box2D's polygon skin,
// no sleeping. Stepped in full (stepTime > 0) or only for contacts (0).
class BareScene {
  public:
    BareScene(const std::vector<Path>& paths, float stepTime) : world_(b2Vec2(0, 0)), stepTime_(stepTime) {
        world_.SetAllowSleeping(false);
        world_.SetContactListener(&listener_);
        for (int i = 0; i < kStatics; ++i) {
            b2BodyDef def;
            def.position = eng::ToB2(StaticPosition(i));
            b2PolygonShape box;
            float half = kStaticHalf * eng::kMetersPerUnit - b2_polygonRadius;
            box.SetAsBox(half, half);
            b2FixtureDef fixture;
            fixture.shape = &box;
            fixture.filter.categoryBits = 0x2;
            fixture.filter.maskBits = 0x1;
            world_.CreateBody(&def)->CreateFixture(&fixture);
        }
        for (const Path& p : paths) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.fixedRotation = true;
            def.linearDamping = def.angularDamping = 1e6f;
            def.position = eng::ToB2(p.position);
            b2Body* body = world_.CreateBody(&def);
            b2CircleShape circle;
            circle.m_radius = kMoverRadius * eng::kMetersPerUnit;
            b2FixtureDef fixture;
            fixture.shape = &circle;
            fixture.isSensor = true;
            fixture.filter.categoryBits = 0x1;
            fixture.filter.maskBits = 0x2;
            body->CreateFixture(&fixture);
            b2MassData mass{1e6f, b2Vec2(0, 0), 0};
            body->SetMassData(&mass);
            bodies_.push_back(body);
        }
        world_.Step(stepTime_, 8, 3);
    }
    void Step(const std::vector<Path>& paths) {
        for (std::size_t i = 0; i < paths.size(); ++i)
            bodies_[i]->SetTransform(eng::ToB2(paths[i].position), 0);
        world_.Step(stepTime_, 8, 3);
    }
    // Each Box2D event reaches both sides in the engine.
    std::int64_t deliveries() const { return 2 * listener_.count; }

  private:
    b2World world_;
    float stepTime_;
    CountingListener listener_;
    std::vector<b2Body*> bodies_;
};

std::vector<Path> PathsOf(const benchmark::State& state) {
    return MakePaths(static_cast<int>(state.range(0)), static_cast<float>(state.range(1)));
}

template <class Scene, class... Args>
void Run(benchmark::State& state, Args... args) {
    std::vector<Path> paths = PathsOf(state);
    Scene scene(paths, args...);
    for (auto _ : state) {
        Advance(paths);
        scene.Step(paths);
    }
}

void BM_EngineStep(benchmark::State& state) {
    ContactCounter::count = 0;
    Run<EngineScene>(state);
    state.counters["deliveries/step"] =
        benchmark::Counter(static_cast<double>(ContactCounter::count), benchmark::Counter::kAvgIterations);
}

void BM_BareBox2DStep(benchmark::State& state) {
    Run<BareScene>(state, kDt);
}

void BM_BareBox2DContacts(benchmark::State& state) {
    Run<BareScene>(state, 0.0f);
}

// All three in one loop, step by step, so that a busy machine slows them alike; vs_full and
// vs_contacts are the engine's time over each bare one.
void BM_SideBySide(benchmark::State& state) {
    std::vector<Path> paths = PathsOf(state);
    EngineScene engine(paths);
    BareScene full(paths, kDt);
    BareScene contacts(paths, 0.0f);
    RunSideBySide(state,
                  {{"engine", [&] { engine.Step(paths); }},
                   {"full", [&] { full.Step(paths); }},
                   {"contacts", [&] { contacts.Step(paths); }}},
                  [&] { Advance(paths); });
}

// Movers and the side of the square they roam: the whole arena, or a crowd of 2000 in a square
// of 4 units (over a hundred movers a square unit, each 0.6 across).
constexpr int kLoads[][2] = {{500, 60}, {2000, 60}, {5000, 60}, {2000, 4}};

void Loads(benchmark::internal::Benchmark* b) {
    for (const auto& load : kLoads)
        b->Args({load[0], load[1]});
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_EngineStep)->Apply(Loads);
BENCHMARK(BM_BareBox2DStep)->Apply(Loads);
BENCHMARK(BM_BareBox2DContacts)->Apply(Loads);
BENCHMARK(BM_SideBySide)->Apply(Loads)->Repetitions(kSideBySideRepetitions);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto& load : kLoads) {
        std::string arg = "/" + std::to_string(load[0]) + "/" + std::to_string(load[1]);
        reporter.PrintPairedRatio("BM_SideBySide" + arg, "vs_full", 1.5);
        reporter.PrintPairedRatio("BM_SideBySide" + arg, "vs_contacts", 1.5);
    }
    benchmark::Shutdown();
    return 0;
}
