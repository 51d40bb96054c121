#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <nlohmann/json.hpp>

#include "PhysicsTestSupport.h"
#include "engine/pool/Pool.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SubPoolOptions.h"
#include "engine/resources/Template.h"

using namespace physics_test;

namespace {

// A static trigger "T" overlapping a static box "B" meets nothing until a body carries it.
struct AttachCase {
    const char* name;
    void (*giveBody)(GameObject& trigger, GameObject& holder);
    const char* bodyObject;  // also hears the contact; empty when it is the trigger's own
};

class AttachToNearestBody : public PhysicsTest, public ::testing::WithParamInterface<AttachCase> {};

TEST_P(AttachToNearestBody, ColliderJoinsTheBodyThatAppearsAboveIt) {
    GameObject* holder = GameObject::Create("Holder");
    holder->AddComponent<ContactLog>(&log);
    GameObject* trigger = Make("T", {0, 0}, {Kind::Circle, true, std::nullopt});
    Make("B", {0.5f, 0}, kStaticBox);
    Step();
    ASSERT_TRUE(log.empty());

    GetParam().giveBody(*trigger, *holder);
    Step();
    ASSERT_NE(ColliderOf(trigger)->attachedRigidbody(), nullptr);
    Log expected{"B:enter:T", "T:enter:B"};
    if (*GetParam().bodyObject) expected.push_back(std::string(GetParam().bodyObject) + ":enter:B");
    EXPECT_EQ(Sorted(), SortedOf(expected));
}

INSTANTIATE_TEST_SUITE_P(Physics, AttachToNearestBody,
                         ::testing::Values(AttachCase{"BodyAddedToItself",
                                                      [](GameObject& t, GameObject&) {
                                                          t.AddComponent<eng::Rigidbody2D>()->SetBodyType(
                                                              RigidbodyType2D::Kinematic);
                                                      },
                                                      ""},
                                           AttachCase{"BodyAddedToItsParent",
                                                      [](GameObject& t, GameObject& h) {
                                                          t.transform().SetParent(&h.transform());
                                                          h.AddComponent<eng::Rigidbody2D>()->SetBodyType(
                                                              RigidbodyType2D::Kinematic);
                                                      },
                                                      "Holder"},
                                           AttachCase{"MovedUnderABody",
                                                      [](GameObject& t, GameObject& h) {
                                                          h.AddComponent<eng::Rigidbody2D>()->SetBodyType(
                                                              RigidbodyType2D::Kinematic);
                                                          t.transform().SetParent(&h.transform());
                                                      },
                                                      "Holder"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A trigger "T" two levels below "Old" (through "Middle"), overlapping a static box "B"; "New" is
// another kinematic body. A change above the trigger's own object hands it to another body or to
// none, and the contact goes with it.
struct ChainCase {
    const char* name;
    bool oldHasBody;
    void (*change)(GameObject& old, GameObject& middle, GameObject& fresh);
    const char* expectedBody;  // the object whose body carries it afterwards; empty for none
    Log expected;              // the contacts heard from the change on
};

class AttachAcrossParents : public PhysicsTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(AttachAcrossParents, ColliderJoinsTheBodyItsNewParentsGive) {
    const ChainCase& c = GetParam();
    auto holder = [&](const char* name, bool body) {
        GameObject* object = GameObject::Create(name);
        if (body) object->AddComponent<eng::Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        object->AddComponent<ContactLog>(&log);
        return object;
    };
    GameObject* old = holder("Old", c.oldHasBody);
    GameObject* fresh = holder("New", true);
    fresh->transform().SetPosition({3, 0});
    GameObject* middle = GameObject::Create("Middle", &old->transform());
    GameObject* trigger = Make("T", {0, 0}, {Kind::Circle, true, std::nullopt}, &middle->transform());
    Make("B", {0.5f, 0}, kStaticBox);
    Step();
    log.clear();

    c.change(*old, *middle, *fresh);
    Step();
    const eng::Rigidbody2D* body = ColliderOf(trigger)->attachedRigidbody();
    if (*c.expectedBody) {
        GameObject* carrier = std::string(c.expectedBody) == "New" ? fresh : old;
        EXPECT_EQ(body, carrier->GetComponent<eng::Rigidbody2D>());
    } else {
        EXPECT_EQ(body, nullptr);
    }
    EXPECT_EQ(Sorted(), SortedOf(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Physics, AttachAcrossParents,
                         ::testing::Values(ChainCase{"GrandparentGetsABody",
                                                     false,
                                                     [](GameObject& old, GameObject&, GameObject&) {
                                                         old.AddComponent<eng::Rigidbody2D>()->SetBodyType(
                                                             RigidbodyType2D::Kinematic);
                                                     },
                                                     "Old",
                                                     {"B:enter:T", "Old:enter:B", "T:enter:B"}},
                                           ChainCase{"MiddleMovedUnderAnotherBody",
                                                     true,
                                                     [](GameObject&, GameObject& middle, GameObject& fresh) {
                                                         middle.transform().SetParent(&fresh.transform());
                                                     },
                                                     "New",
                                                     {"B:enter:T", "B:exit:T", "New:enter:B", "Old:exit:B",
                                                      "T:enter:B", "T:exit:B"}},
                                           ChainCase{"MiddleMovedOutFromUnderItsBody",
                                                     true,
                                                     [](GameObject&, GameObject& middle, GameObject&) {
                                                         middle.transform().SetParent(nullptr);
                                                     },
                                                     "",
                                                     {"B:exit:T", "Old:exit:B", "T:exit:B"}},
                                           ChainCase{"GrandparentMovedUnderABody",
                                                     false,
                                                     [](GameObject& old, GameObject&, GameObject& fresh) {
                                                         old.transform().SetParent(&fresh.transform());
                                                     },
                                                     "New",
                                                     {"B:enter:T", "New:enter:B", "T:enter:B"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, TriggerMovedByTheSolverEntersAndExits) {
    GameObject* ball = Make("Ball", {-3, 0}, {Kind::Circle, true, RigidbodyType2D::Dynamic});
    Make("Gate", {0, 0}, {Kind::Box, true, std::nullopt});
    ball->GetComponent<eng::Rigidbody2D>()->SetVelocity({10, 0});
    Step(60);  // 12 units: through the gate and out
    EXPECT_EQ(Sorted(), (Log{"Ball:enter:Gate", "Ball:exit:Gate", "Gate:enter:Ball", "Gate:exit:Ball"}));
    EXPECT_NEAR(ball->transform().position().x, -3 + 12, 0.05f);
}

TEST_F(PhysicsTest, TurningATriggerSolidEndsItsTriggerContact) {
    GameObject* a = Make("A", {0, 0}, {Kind::Box, true, RigidbodyType2D::Kinematic});
    Make("B", {0.5f, 0}, kStaticBox);
    Step();
    log.clear();
    // Kinematic against static makes no solid contact.
    ColliderOf(a)->SetIsTrigger(false);
    Step();
    EXPECT_EQ(Sorted(), (Log{"A:exit:B", "B:exit:A"}));

    log.clear();
    ColliderOf(a)->SetIsTrigger(true);
    Step();
    EXPECT_EQ(Sorted(), (Log{"A:enter:B", "B:enter:A"}));
}

// A kinematic body that carries only triggers has nothing in Box2D's world; once a collider of it
// turns solid it must stand where the body has gone since, each time it does.
TEST_F(PhysicsTest, TriggerOnlyBodyThatTurnsSolidPushesWhereItIsNow) {
    GameObject* pusher = Make("Pusher", {0, 0}, {Kind::Box, true, RigidbodyType2D::Kinematic});
    pusher->transform().SetLocalScale({2, 2, 1});  // faces at x = +-1 about its centre
    GameObject* ball = Make("Ball", {20, 0}, {Kind::Circle, false, RigidbodyType2D::Dynamic});
    Step();
    for (float x : {5.0f, -5.0f}) {
        SCOPED_TRACE(x);
        ColliderOf(pusher)->SetIsTrigger(true);
        pusher->transform().SetPosition({x, 0});
        Step(2);
        ball->transform().SetPosition({x + 0.8f, 0.1f});
        ball->GetComponent<eng::Rigidbody2D>()->SetVelocity({0, 0});
        Step();
        log.clear();
        ColliderOf(pusher)->SetIsTrigger(false);
        Step(60);
        EXPECT_GE(ball->transform().position().x, x + 1.5f - 0.02f);
        EXPECT_EQ(pusher->transform().position(), (eng::Vec3{x, 0, 0}));
        EXPECT_EQ(Count("Ball:hit:Pusher"), 1);
    }
}

TEST_F(PhysicsTest, ChangingTheBodyTypeKeepsTheColliderInTheWorld) {
    GameObject* a = Make("A", {0, 0}, {Kind::Box, false, RigidbodyType2D::Kinematic});
    Make("B", {0.8f, 0}, kStaticBox);
    Step();
    ASSERT_TRUE(log.empty());  // kinematic against static: no solid contact
    a->GetComponent<eng::Rigidbody2D>()->SetBodyType(RigidbodyType2D::Dynamic);
    Step();
    EXPECT_EQ(Sorted(), (Log{"A:hit:B", "B:hit:A"}));
    Step(30);
    EXPECT_LE(a->transform().position().x, -0.2f + 0.02f) << "pushed out of the static box";
}

}  // namespace

namespace {

// A pooled bullet: spawning it onto a target enters, despawning exits, spawning the same
// instance again somewhere else starts from scratch there.
TEST_F(PhysicsTest, PooledObjectEntersWhenSpawnedAndExitsWhenDespawned) {
    auto prototype = std::make_shared<const eng::Template>("Prefabs/Test/Bullet", nlohmann::json::parse(R"({
        "name": "Bullet",
        "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic"},
            {"type": "CircleCollider2D", "radius": 0.25, "isTrigger": true}
        ]
    })"));
    eng::Pool& pool = eng::PoolManager::Pools("PhysicsTest");
    ASSERT_TRUE(pool.CreateSubPool(prototype, eng::SubPoolOptions{}));
    Make("Target", {0, 0}, kStaticBox);
    Make("Other", {5, 0}, kStaticBox);

    GameObject* bullet = pool.Spawn("Bullet", eng::Vec3{0.2f, 0, 0});
    ASSERT_NE(bullet, nullptr);
    bullet->AddComponent<ContactLog>(&log);
    Step();
    EXPECT_EQ(Sorted(), (Log{"Bullet:enter:Target", "Target:enter:Bullet"}));

    log.clear();
    pool.Despawn(bullet);
    Step();
    EXPECT_EQ(Sorted(), (Log{"Bullet:exit:Target", "Target:exit:Bullet"}));

    log.clear();
    GameObject* again = pool.Spawn("Bullet", eng::Vec3{5.2f, 0, 0});
    ASSERT_EQ(again, bullet);
    Step();
    EXPECT_EQ(Sorted(), (Log{"Bullet:enter:Other", "Other:enter:Bullet"}));
}

}  // namespace

namespace {

// In a world of a thousand colliders and more, the sync reads ahead of its turn in its lists of
// bodies and colliders. Here the lists change under the walk: a body that comes takes a whole
// crowd of triggers off their static places and they are placed again on it in the same step,
// among colliders that wait for their first place.
TEST_F(PhysicsTest, CrowdTakenInByABodyInOneStepMeetsWhatItOverlaps) {
    constexpr int kCrowd = 1200;
    constexpr int kEvery = 50;  // a static box overlaps every fiftieth trigger
    GameObject* holder = GameObject::Create("Holder");
    holder->AddComponent<ContactLog>(&log);
    Log expected;
    for (int i = 0; i < kCrowd; ++i) {
        const std::string name = "T" + std::to_string(i);
        const float x = 2.0f * static_cast<float>(i);
        Make(name, {x, 0}, {Kind::Circle, true, std::nullopt}, &holder->transform());
        if (i % kEvery != 0) continue;
        const std::string box = "B" + std::to_string(i);
        Make(box, {x, 0.5f}, kStaticBox);
        expected.insert(expected.end(),
                        {box + ":enter:" + name, name + ":enter:" + box, "Holder:enter:" + box});
    }
    Step();
    ASSERT_TRUE(log.empty());

    holder->AddComponent<eng::Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    // Late ones, away from the boxes: they wait for their first place behind the crowd.
    for (int i = 0; i < kCrowd / 2; ++i)
        Make("Late" + std::to_string(i), {2.0f * static_cast<float>(i), -5},
             {Kind::Circle, true, std::nullopt}, &holder->transform());
    Step();
    EXPECT_EQ(Sorted(), SortedOf(expected));

    log.clear();
    holder->transform().SetPosition({0, 100});
    Step();
    for (std::string& entry : expected)
        entry.replace(entry.find(":enter:"), 7, ":exit:");
    EXPECT_EQ(Sorted(), SortedOf(expected));
}

}  // namespace
