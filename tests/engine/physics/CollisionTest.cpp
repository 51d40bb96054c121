/*
 * Brings objects into contact and checks what both sides hear and where they end up. The first
 * tests cover solid hits: normals, contact points, resting place and pushing out of an overlap.
 * The rest cover handlers that deactivate an object or throw while contacts are being delivered.
 * Those start the trigger away from the boxes, install the handler, then move it into contact, and
 * they compare the unsorted log where the order of delivery matters.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "PhysicsTestSupport.h"

using namespace physics_test;

namespace {

struct HitCase {
    const char* name;
    Vec2 from;
};

class CircleHitsBox : public PhysicsTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(CircleHitsBox, NormalsPointFromTheOtherSideAndTheBallStopsAtTheFace) {
    Vec2 from = GetParam().from;
    // For a start at (-3, 0) this is (-1, 0): the ball flies at (10, 0) towards the wall, and its
    // own normal should point back the way it came.
    Vec2 outward = from.Normalized();
    GameObject* wall = Make("Wall", {0, 0}, kStaticBox);
    GameObject* ball = Make("Ball", from, {Kind::Circle, false, RigidbodyType2D::Dynamic});
    ball->GetComponent<eng::Rigidbody2D>()->SetVelocity(outward * -10.0f);
    // Stops at the first contact, so the checks below see the moment of impact; the bound ends the
    // loop if none comes.
    for (int i = 0; i < 30 && log.empty(); ++i)
        Step();
    ASSERT_EQ(Sorted(), (Log{"Ball:hit:Wall", "Wall:hit:Ball"}));

    const auto& ballSide = ball->GetComponent<ContactLog>()->normals;
    const auto& wallSide = wall->GetComponent<ContactLog>()->normals;
    ASSERT_EQ(ballSide.size(), 1u);
    ASSERT_EQ(wallSide.size(), 1u);
    EXPECT_NEAR(ballSide[0].x, outward.x, 1e-3f);
    EXPECT_NEAR(ballSide[0].y, outward.y, 1e-3f);
    EXPECT_NEAR(wallSide[0].x, -outward.x, 1e-3f);
    EXPECT_NEAR(wallSide[0].y, -outward.y, 1e-3f);
    Vec2 point = ball->GetComponent<ContactLog>()->points[0];
    EXPECT_NEAR(Vec2::Dot(point, outward), 0.5f, 0.05f) << "on the face the ball hit";

    Step(10);
    // The solver moved the ball, and the transform followed; it rests against the face.
    float reach = Vec2::Dot(ball->transform().position().xy(), outward);
    // Half the unit box plus the ball's radius: 0.5 + 0.5.
    EXPECT_NEAR(reach, 1.0f, 0.02f);
    // Still only the two hits: the resting contact has neither broken nor been reported again.
    EXPECT_EQ(log.size(), 2u);

    ball->transform().SetPosition(from);
    Step();
    EXPECT_EQ(Count("Ball:unhit:Wall"), 1);
    EXPECT_EQ(Count("Wall:unhit:Ball"), 1);
}

INSTANTIATE_TEST_SUITE_P(Physics, CircleHitsBox,
                         ::testing::Values(HitCase{"FromLeft", {-3, 0}}, HitCase{"FromRight", {3, 0}},
                                           HitCase{"FromBelow", {0, -3}}, HitCase{"FromAbove", {0, 3}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PushCase {
    const char* name;
    std::optional<RigidbodyType2D> pusher;
};

class PushOut : public PhysicsTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(PushOut, DynamicBodyIsPushedOutAndThePusherStaysPut) {
    GameObject* pusher = Make("Pusher", {0, 0}, {Kind::Box, false, GetParam().pusher});
    pusher->transform().SetLocalScale({2, 2, 1});  // faces at x = +-1
    // The centre starts inside the pusher, 0.2 from its right face and 0.9 from its top, so the
    // short way out is to the right, to 1 + 0.5 = 1.5.
    GameObject* ball = Make("Ball", {0.8f, 0.1f}, {Kind::Circle, false, RigidbodyType2D::Dynamic});
    Step(60);
    EXPECT_GE(ball->transform().position().x, 1.5f - 0.02f);
    EXPECT_EQ(pusher->transform().position(), (eng::Vec3{0, 0, 0}));
    EXPECT_EQ(Count("Ball:hit:Pusher"), 1);
}

INSTANTIATE_TEST_SUITE_P(Physics, PushOut,
                         ::testing::Values(PushCase{"FromStaticCollider", std::nullopt},
                                           PushCase{"FromKinematicBody", RigidbodyType2D::Kinematic}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DispatchCase {
    const char* name;
    bool killerFirst;  // the collider enabled first is served first
    // A side that did not hear the enter must not hear the exit either: with K first, V is
    // inactive before its turn and only K's two entries appear.
    Log expected;
};

class HandlerDeactivates : public PhysicsTest, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(HandlerDeactivates, ContactOfAnObjectThatWentAwayIsNotDelivered) {
    const DispatchCase& c = GetParam();
    GameObject* killer = nullptr;
    if (c.killerFirst) killer = Make("K", {5, 0}, kKinematicTrigger);
    Make("V", {0, 0}, kStaticBox);
    if (!c.killerFirst) killer = Make("K", {5, 0}, kKinematicTrigger);
    killer->GetComponent<ContactLog>()->onEnter = [](Collider2D& other) {
        other.gameObject().SetActive(false);
    };

    killer->transform().SetPosition({0.5f, 0});
    Step();
    EXPECT_EQ(log, c.expected);
    // Further steps must not deliver the exits a second time.
    Step(2);
    EXPECT_EQ(log, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, HandlerDeactivates,
    ::testing::Values(DispatchCase{"BeforeTheOtherSideHeardOfIt", true, {"K:enter:V", "K:exit:V"}},
                      DispatchCase{"AfterTheOtherSideHeardOfIt",
                                   false,
                                   {"V:enter:K", "K:enter:V", "V:exit:K", "K:exit:V"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, HandlerThatDeactivatesItsOwnObjectGetsNoFurtherEnters) {
    GameObject* killer = Make("K", {5, 0}, kKinematicTrigger);
    Make("V1", {0, 0.3f}, kStaticBox);
    Make("V2", {0, -0.3f}, kStaticBox);
    killer->GetComponent<ContactLog>()->onEnter = [killer](Collider2D&) { killer->SetActive(false); };
    killer->transform().SetPosition({0, 0});
    Step();
    ASSERT_EQ(log.size(), 2u);
    // Which box comes first is Box2D's choice, so its name is read from the log: "K:enter:V2"
    // gives "V2".
    std::string victim = log[0].substr(std::string("K:enter:").size());
    EXPECT_EQ(log, (Log{"K:enter:" + victim, "K:exit:" + victim}));
}

TEST_F(PhysicsTest, HandlerThatThrowsIsLoggedAndTheOtherSideStillHears) {
    eng::testing::LogCapture capture;
    GameObject* thrower = Make("T", {5, 0}, kKinematicTrigger);
    Make("V", {0, 0}, kStaticBox);
    // ContactLog writes its entry before calling onEnter, so T's line is there despite the throw.
    // T was enabled first, so V's turn comes after it.
    thrower->GetComponent<ContactLog>()->onEnter = [](Collider2D&) { throw std::runtime_error("boom"); };
    thrower->transform().SetPosition({0.5f, 0});
    Step();
    EXPECT_EQ(Sorted(), (Log{"T:enter:V", "V:enter:T"}));
    EXPECT_TRUE(capture.Contains("boom"));
}

}  // namespace
