/*
 * Exercises pools of reusable game objects: making sub-pools from templates, spawning and
 * despawning, instance limits, culling of idle instances and pools that come with a prefab. Tests
 * reach a pool by name through PoolManager, add a sub-pool from a template, and then spawn by the
 * last part of the template's path. The instances carry a PoolProbe whose counters show which
 * hooks, delayed calls and routine steps reached them. Time passes as a test steps the fixture's
 * app, which is how culling, delayed calls and destruction come due.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/pool/IPoolable.h"
#include "engine/pool/Pool.h"
#include "engine/pool/PoolManager.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"
#include "engine/testing/TestApp.h"
#include "engine/tween/TransformTweens.h"

using eng::GameObject;
using eng::Pool;
using eng::PoolManager;
using eng::SubPoolOptions;

namespace {

// Records what the pool does to its instance. The counters are not reset between uses, so a reused
// instance shows the sum over its uses: two spawns but one Awake.
class PoolProbe : public eng::Behaviour, public eng::IPoolable {
  public:
    int awakes = 0, spawns = 0, despawns = 0, fired = 0, routineSteps = 0;
    // Not owned, and null unless a test wants the order of despawns; the list must outlive the
    // despawns that write to it.
    std::vector<std::string>* order = nullptr;

    void Awake() override { ++awakes; }
    void OnSpawned() override { ++spawns; }
    void OnDespawned() override {
        ++despawns;
        if (order) order->push_back(gameObject().name());
    }
    void Fire() { ++fired; }
    // Never finishes by itself: it steps every half second until something stops it, so steps
    // after a respawn would betray a routine left running.
    eng::Routine Count() {
        for (;;) {
            co_await eng::Wait(0.5f);
            ++routineSteps;
        }
    }
};

// The object is named after the last part of the path, so "Prefabs/Fx/Orb" gives "Orb". With no
// slash, rfind gives npos, npos + 1 wraps to 0 and the whole path is the name.
std::shared_ptr<const eng::Template> MakeTemplate(const std::string& path, bool active = true) {
    // The braces round "type" count: the innermost pair makes an object of one key, and the list
    // around it makes "components" an array holding that object.
    nlohmann::json root = {{"name", path.substr(path.rfind('/') + 1)},
                           {"active", active},
                           {"components", {{{"type", "PoolProbe"}}}}};
    return std::make_shared<eng::Template>(path, std::move(root));
}

class PoolTest : public ::testing::Test {
  protected:
    // Templates name the component by a string, so the type is registered before a test can make
    // an instance.
    PoolTest() : app(NS_TEST_FIXTURES "/pool") { eng::ComponentRegistry::Register<PoolProbe>("PoolProbe"); }
    // Dereferences without a check, so the object must carry a PoolProbe, as those made from
    // MakeTemplate do.
    static PoolProbe& Probe(GameObject* o) { return *o->GetComponent<PoolProbe>(); }

    eng::testing::TestApp app;
    eng::testing::LogCapture log;
};

}  // namespace

TEST_F(PoolTest, PreloadMakesIdleInstancesWithoutRunningTheirHooks) {
    Pool& pool = PoolManager::Pools("Effect");
    ASSERT_TRUE(pool.CreateSubPool(MakeTemplate("Prefabs/Fx/Orb"), SubPoolOptions{.preloadAmount = 3}));
    EXPECT_TRUE(pool.HasSubPool("Orb"));
    // Sub-pools are keyed by the short name, not the path, which is why a second "Orb" from
    // another folder is turned down below.
    EXPECT_FALSE(pool.HasSubPool("Prefabs/Fx/Orb"));
    EXPECT_FALSE(pool.CreateSubPool(MakeTemplate("Prefabs/Other/Orb"), {}));  // the name is taken

    const eng::SubPool* sub = pool.FindSubPool("Orb");
    EXPECT_EQ(sub->despawnedCount(), 3);
    EXPECT_EQ(sub->spawnedCount(), 0);
    ASSERT_EQ(pool.gameObject().transform().childCount(), 3);
    // Idle instances hang inactive under the pool's own object, and Awake waits for the first
    // activation, so it has not run on them yet.
    for (eng::Transform* child : pool.gameObject().transform().children()) {
        EXPECT_FALSE(child->gameObject().activeInHierarchy());
        EXPECT_EQ(Probe(&child->gameObject()).awakes, 0);
    }
    // The first request for a name makes the pool and later ones return the same one. Has only
    // looks: asking for "Monster" makes nothing.
    EXPECT_EQ(&PoolManager::Pools("Effect"), &pool);
    EXPECT_TRUE(PoolManager::Has("Effect"));
    EXPECT_FALSE(PoolManager::Has("Monster"));
}

TEST_F(PoolTest, SpawnHandsOutAnActiveInstanceAndDespawnTakesItBack) {
    Pool& pool = PoolManager::Pools("Item");
    // Even a template saved inactive comes out active.
    pool.CreateSubPool(MakeTemplate("Prefabs/Items/Gem", false), SubPoolOptions{.preloadAmount = 1});
    GameObject* root = GameObject::Create("ItemRoot");

    GameObject* gem = pool.Spawn("Gem", eng::Vec3{3, 4, 0}, &root->transform());
    ASSERT_NE(gem, nullptr);
    EXPECT_TRUE(gem->activeInHierarchy());
    EXPECT_EQ(gem->transform().parent(), &root->transform());
    EXPECT_EQ(gem->transform().position(), (eng::Vec3{3, 4, 0}));
    EXPECT_EQ(Probe(gem).awakes, 1);
    EXPECT_EQ(Probe(gem).spawns, 1);
    EXPECT_TRUE(pool.IsSpawned(gem));
    EXPECT_EQ(pool.Spawned(), std::vector<GameObject*>{gem});

    // The id marks one use of an instance, not the instance: nonzero while spawned, 0 while idle,
    // and different after a respawn. A holder of an old id can thus tell that its object has since
    // been handed out again.
    std::uint64_t firstUse = pool.SpawnId(gem);
    EXPECT_NE(firstUse, 0u);
    EXPECT_TRUE(pool.Despawn(gem));
    EXPECT_EQ(pool.SpawnId(gem), 0u);
    EXPECT_FALSE(gem->activeSelf());
    // The instance leaves the parent it was spawned under, so destroying ItemRoot later would not
    // take an idle gem with it.
    EXPECT_EQ(gem->transform().parent(), &pool.gameObject().transform());
    EXPECT_EQ(Probe(gem).despawns, 1);
    EXPECT_FALSE(pool.IsSpawned(gem));
    EXPECT_TRUE(pool.Spawned().empty());

    GameObject* again = pool.Spawn("Gem", &root->transform());
    EXPECT_EQ(again, gem);  // the idle instance is reused, not a new copy
    EXPECT_NE(pool.SpawnId(gem), firstUse);
    // Awake belongs to the object's life and ran once; OnSpawned belongs to each use and has now
    // run twice.
    EXPECT_EQ(Probe(gem).awakes, 1);
    EXPECT_EQ(Probe(gem).spawns, 2);
}

// Three refusals, each logged: an instance already idle, an object that no pool made, and a live
// instance handed to a pool other than its own. The second Despawn must not run the hook again, so
// despawns stays at 1.
TEST_F(PoolTest, DespawnTwiceOrOfAStrangerIsRefusedAndLogged) {
    Pool& pool = PoolManager::Pools("Item");
    pool.CreateSubPool(MakeTemplate("Prefabs/Items/Gem"), {});
    GameObject* gem = pool.Spawn("Gem");
    ASSERT_TRUE(pool.Despawn(gem));

    EXPECT_FALSE(pool.Despawn(gem));
    EXPECT_EQ(Probe(gem).despawns, 1);
    EXPECT_FALSE(pool.Despawn(GameObject::Create("Stranger")));
    EXPECT_FALSE(PoolManager::Pools("Monster").Despawn(pool.Spawn("Gem")));
    EXPECT_EQ(log.Count("is not spawned from it"), 3);

    EXPECT_EQ(pool.Spawn("Nothing"), nullptr);
    EXPECT_TRUE(log.Contains("pool \"Item\" has no sub-pool \"Nothing\""));
}

TEST_F(PoolTest, InstanceLimitGivesNoneOrTakesBackTheOldestWithFirstInFirstOut) {
    struct Case {
        bool fifo;
        bool expectOldest;
    };
    for (Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.fifo ? "fifo" : "no fifo");
        // Each case gets an app of its own, so the second does not start with the first's
        // instances in the pool "Map".
        eng::testing::TestApp fresh;
        Pool& pool = PoolManager::Pools("Map");
        // Asks for five instances but allows two, so both the preload and the third Spawn run into
        // the limit.
        pool.CreateSubPool(
            MakeTemplate("Prefabs/Map/Block"),
            SubPoolOptions{
                .preloadAmount = 5, .limitInstances = true, .limitAmount = 2, .limitFIFO = c.fifo});
        EXPECT_EQ(pool.FindSubPool("Block")->totalCount(), 2);  // preload stops at the limit
        GameObject* first = pool.Spawn("Block");
        GameObject* second = pool.Spawn("Block");
        ASSERT_NE(first, second);

        GameObject* third = pool.Spawn("Block");
        if (c.expectOldest) {
            // The pool despawns the oldest instance, hook included, and hands it out again. It is
            // now the newest, so the list turns from {first, second} into {second, first}.
            EXPECT_EQ(third, first);
            EXPECT_EQ(Probe(first).despawns, 1);
            EXPECT_EQ(pool.Spawned(), (std::vector<GameObject*>{second, first}));
        } else {
            // Without limitFIFO a full sub-pool returns null, so callers that set a limit must be
            // ready for it.
            EXPECT_EQ(third, nullptr);
            EXPECT_EQ(pool.Spawned(), (std::vector<GameObject*>{first, second}));
        }
        EXPECT_EQ(pool.FindSubPool("Block")->totalCount(), 2);
    }
}

TEST_F(PoolTest, CullingThinsIdleInstancesAboveTheCountAfterTheDelayAtMostSoManyPerPass) {
    Pool& pool = PoolManager::Pools("Tips");
    // With no preload, the seven spawns below make exactly seven instances, which the counts after
    // each pass rely on.
    pool.CreateSubPool(
        MakeTemplate("Prefabs/Tips/Hit"),
        SubPoolOptions{
            .preloadAmount = 0, .cullDespawned = true, .cullAbove = 2, .cullDelay = 5, .cullMaxPerPass = 2});
    std::vector<GameObject*> tips;
    for (int i = 0; i < 7; ++i)
        tips.push_back(pool.Spawn("Hit"));
    app.StepSeconds(1);
    for (GameObject* tip : tips)
        pool.Despawn(tip);
    const eng::SubPool& sub = *pool.FindSubPool("Hit");
    // Taken after the despawns and before the first pass, so any drop in the count comes from
    // culling.
    std::size_t objects = app.app().world().objectCount();

    // Times from the despawn: nothing at 4.9 s, then a pass each 5 s. The pass at 5 s takes 7 to
    // 5, at 10 s 5 to 3, and at 15 s just one goes, as two must stay although a pass may take two.
    // After that nothing more is culled.
    app.StepSeconds(4.9f);
    EXPECT_EQ(sub.despawnedCount(), 7);
    app.StepSeconds(0.2f);
    EXPECT_EQ(sub.despawnedCount(), 5);
    EXPECT_EQ(app.app().world().objectCount(), objects - 2);  // destroyed, not just forgotten
    app.StepSeconds(5);
    EXPECT_EQ(sub.despawnedCount(), 3);
    app.StepSeconds(5);
    EXPECT_EQ(sub.despawnedCount(), 2);
    app.StepSeconds(20);
    EXPECT_EQ(sub.despawnedCount(), 2);

    // Spawns that bring the idle count down before the pass leave nothing to cull.
    std::vector<GameObject*> more;
    // Two of these four spawns take the idle instances left over and two make new ones, so four
    // exist in all.
    for (int i = 0; i < 4; ++i)
        more.push_back(pool.Spawn("Hit"));
    for (GameObject* tip : more)
        pool.Despawn(tip);  // 4 idle: a pass is due in 5 s
    pool.Spawn("Hit");
    pool.Spawn("Hit");
    // The pass due after 5 s counts the idle instances afresh and finds two, which is not above
    // cullAbove, so it destroys none.
    app.StepSeconds(6);
    EXPECT_EQ(sub.despawnedCount(), 2);
    EXPECT_EQ(sub.spawnedCount(), 2);
}

// Leaves a delayed call on the root, another on a child, a routine and a tween pending, then
// despawns and respawns the instance. The components are the same objects in both uses, so work
// left pending would fire in the second.
TEST_F(PoolTest, CallsRoutinesAndTweensOfAnEarlierUseNeverReachTheNextOne) {
    Pool& pool = PoolManager::Pools("Projectile");
    pool.CreateSubPool(std::make_shared<eng::Template>(
                           "Prefabs/Shots/Spark",
                           nlohmann::json{
                               {"name", "Spark"},
                               {"components", {{{"type", "PoolProbe"}}}},
                               {"children", {{{"name", "Trail"}, {"components", {{{"type", "PoolProbe"}}}}}}},
                           }),
                       {});
    GameObject* shot = pool.Spawn("Spark");
    // The reference stays good over the despawn because the same instance, children included,
    // comes back; the ASSERT on the respawn makes sure of it.
    PoolProbe& trail = Probe(&shot->transform().Find("Trail")->gameObject());
    Probe(shot).Invoke(&PoolProbe::Fire, 0.5f);
    trail.Invoke(&PoolProbe::Fire, 0.5f);
    Probe(shot).StartRoutine(Probe(shot).Count());
    bool tweenDone = false;
    eng::LocalMoveTo(trail.transform(), {5, 0, 0}, 0.5f).OnComplete([&] { tweenDone = true; });
    // Everything above is due at 0.5 s, so at 0.1 s all of it is still pending when the despawn
    // comes.
    app.StepSeconds(0.1f);

    pool.Despawn(shot);
    ASSERT_EQ(pool.Spawn("Spark"), shot);
    app.StepSeconds(2);
    EXPECT_EQ(Probe(shot).fired, 0);
    EXPECT_EQ(trail.fired, 0);
    EXPECT_EQ(Probe(shot).routineSteps, 0);
    EXPECT_FALSE(tweenDone);
    EXPECT_EQ(trail.spawns, 2);  // hooks reach the children too

    // What the new use schedules still runs.
    Probe(shot).Invoke(&PoolProbe::Fire, 0.5f);
    app.StepSeconds(1);
    EXPECT_EQ(Probe(shot).fired, 1);
}

TEST_F(PoolTest, DespawnFromADelayedCallStopsTheInstanceCallsDueThatFrame) {
    // Added by type rather than named in a template, so it needs no entry in the
    // ComponentRegistry.
    struct Hunter : eng::Behaviour {
        Pool* pool = nullptr;
        GameObject* prey = nullptr;
        void Catch() { pool->Despawn(prey); }
    };
    Pool& pool = PoolManager::Pools("Monster");
    pool.CreateSubPool(MakeTemplate("Prefabs/Monster/Bat"), {});
    GameObject* bat = pool.Spawn("Bat");
    auto* hunter = GameObject::Create("Hunter")->AddComponent<Hunter>();
    hunter->pool = &pool;
    hunter->prey = bat;
    // Both calls come due within the one frame stepped below, the hunter's first. Had the due
    // calls been collected up front and run without another check, the bat's would still fire
    // after its despawn.
    hunter->Invoke(&Hunter::Catch, 0.001f);
    Probe(bat).Invoke(&PoolProbe::Fire, 0.002f);  // due in the same frame, after the despawn
    app.StepFrames(1);
    EXPECT_FALSE(pool.IsSpawned(bat));
    EXPECT_EQ(Probe(bat).fired, 0);
}

TEST_F(PoolTest, DespawnAllReturnsEverySpawnedInstanceLastFirst) {
    Pool& pool = PoolManager::Pools("Monster");
    pool.CreateSubPool(MakeTemplate("Prefabs/Monster/Bat"), {});
    pool.CreateSubPool(MakeTemplate("Prefabs/Monster/Rat"), {});
    std::vector<std::string> order;
    GameObject* spawned[] = {pool.Spawn("Bat"), pool.Spawn("Rat"), pool.Spawn("Bat")};
    // Tells the two bats apart in the recorded order, as instances of one template share a name.
    spawned[2]->SetName("Bat2");
    for (GameObject* o : spawned)
        Probe(o).order = &order;

    // Goes backwards over the whole pool rather than one sub-pool at a time: spawned as Bat, Rat,
    // Bat2, they return as Bat2, Rat, Bat.
    pool.DespawnAll();
    EXPECT_EQ(order, (std::vector<std::string>{"Bat2", "Rat", "Bat"}));
    EXPECT_TRUE(pool.Spawned().empty());
    pool.DespawnAll();  // nothing left: nothing logged
    EXPECT_FALSE(log.Contains("is not spawned"));
}

TEST_F(PoolTest, InstancesDestroyedOutsideThePoolAreForgotten) {
    Pool& pool = PoolManager::Pools("Monster");
    // No preload, as idle instances under the pool would survive the level and keep totalCount
    // above 0.
    pool.CreateSubPool(MakeTemplate("Prefabs/Monster/Bat"), SubPoolOptions{.preloadAmount = 0});
    GameObject* level = GameObject::Create("Level");
    ASSERT_NE(pool.Spawn("Bat", &level->transform()), nullptr);
    // Destroying the parent takes the spawned bat with it and no Despawn is called; the pool has
    // to drop it from both its spawned list and its count.
    eng::Destroy(level);
    app.StepFrames(1);

    EXPECT_TRUE(pool.Spawned().empty());
    EXPECT_EQ(pool.FindSubPool("Bat")->totalCount(), 0);
    GameObject* next = pool.Spawn("Bat");
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(pool.IsSpawned(next));
}

// The pool here comes from a prefab in the fixture folder instead of a call to Pools, with its
// sub-pools and their options read from that prefab.
TEST_F(PoolTest, AScenePoolComponentRegistersItsSubPoolsAndLeavesWithItsObject) {
    GameObject* holder = eng::Instantiate("Prefabs/Pool/Holder");
    ASSERT_NE(holder, nullptr);
    ASSERT_TRUE(PoolManager::Has("Effect"));
    Pool& pool = PoolManager::Pools("Effect");
    EXPECT_TRUE(pool.HasSubPool("Spark"));
    EXPECT_EQ(pool.FindSubPool("Spark")->despawnedCount(), 2);
    EXPECT_EQ(pool.FindSubPool("Spark")->options().cullAbove, 20);
    // A template that cannot be found is logged and does not keep the pool's other entries from
    // being registered.
    EXPECT_TRUE(log.Contains("Prefabs/Pool/Missing"));
    EXPECT_TRUE(pool.gameObject().transform().IsChildOf(&holder->transform()));

    GameObject* spark = pool.Spawn("Spark");
    EXPECT_EQ(Probe(&spark->transform().Find("Glow")->gameObject()).spawns, 1);

    // The pool's object sits under the holder and goes with it, so the reference above must not be
    // used after this; the check asks PoolManager instead.
    eng::Destroy(holder);
    app.StepFrames(1);
    EXPECT_FALSE(PoolManager::Has("Effect"));
}
