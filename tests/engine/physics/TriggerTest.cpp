#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "PhysicsTestSupport.h"
#include "engine/physics/Physics2D.h"

using namespace physics_test;

namespace {

struct PairCase {
    const char* name;
    Body mover;
    Body still;
    bool meets;
};

class TriggerByMove : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(TriggerByMove, EntersAndExitsInTheStepAfterTheMove) {
    const PairCase& c = GetParam();
    GameObject* mover = Make("Mover", {5, 0}, c.mover);
    Make("Still", {0, 0}, c.still);
    Step();
    ASSERT_TRUE(log.empty());

    mover->transform().SetPosition({0.8f, 0});
    Step();
    Log entered = c.meets ? Log{"Mover:enter:Still", "Still:enter:Mover"} : Log{};
    EXPECT_EQ(Sorted(), entered);
    Step(3);
    EXPECT_EQ(Sorted(), entered) << "staying in touch enters once";

    mover->transform().SetPosition({5, 0});
    Step();
    Log exited = entered;
    if (c.meets) exited.insert(exited.end(), {"Mover:exit:Still", "Still:exit:Mover"});
    EXPECT_EQ(Sorted(), SortedOf(exited));
}

INSTANTIATE_TEST_SUITE_P(
    Physics, TriggerByMove,
    ::testing::Values(PairCase{"KinematicTriggerMeetsStaticBox", kKinematicTrigger, kStaticBox, true},
                      PairCase{"StaticTriggerMeetsKinematicBox",
                               {Kind::Box, true, std::nullopt},
                               {Kind::Box, false, RigidbodyType2D::Kinematic},
                               true},
                      PairCase{"KinematicTriggersMeet",
                               kKinematicTrigger,
                               {Kind::Circle, true, RigidbodyType2D::Kinematic},
                               true},
                      PairCase{"DynamicTriggerMeetsStaticCircle",
                               {Kind::Circle, true, RigidbodyType2D::Dynamic},
                               {Kind::Circle, false, std::nullopt},
                               true},
                      PairCase{"StaticRigidbodyTriggerMeetsKinematicCircle",
                               {Kind::Box, true, RigidbodyType2D::Static},
                               {Kind::Circle, false, RigidbodyType2D::Kinematic},
                               true},
                      // Neither has a simulated body.
                      PairCase{
                          "StaticTriggerMissesStaticBox", {Kind::Box, true, std::nullopt}, kStaticBox, false},
                      PairCase{"StaticRigidbodyTriggerMissesStaticBox",
                               {Kind::Box, true, RigidbodyType2D::Static},
                               kStaticBox,
                               false},
                      // No trigger, and no dynamic body to be pushed.
                      PairCase{"KinematicSolidMissesStaticSolid",
                               {Kind::Box, false, RigidbodyType2D::Kinematic},
                               kStaticBox,
                               false}),
    [](const auto& info) { return std::string(info.param.name); });

struct ParentCase {
    const char* name;
    bool bodyOnParent;
    bool bodyOnChild;
};

class TriggerByParentMove : public PhysicsTest, public ::testing::WithParamInterface<ParentCase> {};

TEST_P(TriggerByParentMove, ChildColliderFollowsItsParent) {
    const ParentCase& c = GetParam();
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetPosition({5, 0});
    if (c.bodyOnParent) parent->AddComponent<eng::Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    parent->AddComponent<ContactLog>(&log);
    Body child{Kind::Circle, true, std::nullopt};
    if (c.bodyOnChild) child.body = RigidbodyType2D::Kinematic;
    Make("Child", {5, 0}, child, &parent->transform());
    bool anyBody = c.bodyOnParent || c.bodyOnChild;
    Make("Still", {0, 0},
         {Kind::Box, false, anyBody ? std::nullopt : std::optional(RigidbodyType2D::Kinematic)});
    Step();

    parent->transform().SetPosition({0.5f, 0});
    Step();
    // The body's object hears about the contacts of the colliders it carries.
    Log entered{"Child:enter:Still", "Still:enter:Child"};
    if (c.bodyOnParent) entered.insert(entered.begin(), "Parent:enter:Still");
    EXPECT_EQ(Sorted(), SortedOf(entered));

    log.clear();
    parent->transform().SetPosition({-5, 0});
    Step();
    Log exited{"Child:exit:Still", "Still:exit:Child"};
    if (c.bodyOnParent) exited.insert(exited.begin(), "Parent:exit:Still");
    EXPECT_EQ(Sorted(), SortedOf(exited));
}

INSTANTIATE_TEST_SUITE_P(Physics, TriggerByParentMove,
                         ::testing::Values(ParentCase{"BodyOnParent", true, false},
                                           ParentCase{"BodyOnChild", false, true},
                                           ParentCase{"NoBodyOnEither", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ABodysObjectHearsItsChildsTouchesAndNotTheNextTouchInTheirPlace) {
    // Made first, the box takes the first side of its touches: the child and its body's object
    // take the second.
    Make("Still", {0, 0}, kStaticBox);
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetPosition({5, 0});
    parent->AddComponent<eng::Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    parent->AddComponent<ContactLog>(&log);
    Make("Child", {5, 0}, {Kind::Circle, true, std::nullopt}, &parent->transform());
    GameObject* plain = Make("Plain", {-5, 0}, kKinematicTrigger);
    Step();

    parent->transform().SetPosition({0.5f, 0});
    Step();
    EXPECT_EQ(Sorted(), SortedOf({"Child:enter:Still", "Parent:enter:Still", "Still:enter:Child"}));
    log.clear();
    parent->transform().SetPosition({5, 0});
    Step();
    EXPECT_EQ(Sorted(), SortedOf({"Child:exit:Still", "Parent:exit:Still", "Still:exit:Child"}));

    // The touch that ended last leaves the room the next one takes: the body's object that heard
    // the one before must not hear it.
    log.clear();
    plain->transform().SetPosition({0.5f, 0});
    Step();
    EXPECT_EQ(Sorted(), SortedOf({"Plain:enter:Still", "Still:enter:Plain"}));
}

struct ScaleCase {
    const char* name;
    Kind kind;
    bool scaleParent;
};

class TriggerByScale : public PhysicsTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(TriggerByScale, GrowingIntoAColliderEntersOnceAndShrinkingExits) {
    const ScaleCase& c = GetParam();
    GameObject* holder = GameObject::Create("Holder");
    GameObject* grower =
        Make("Grower", {0, 0}, {c.kind, true, RigidbodyType2D::Kinematic}, &holder->transform());
    Make("Still", {2.1f, 0}, kStaticBox);  // its near face is at x = 1.6
    eng::Transform& scaled = c.scaleParent ? holder->transform() : grower->transform();

    // The half size reaches 1.6 at a scale of 3.2; it keeps growing while in touch.
    for (float s = 1.0f; s <= 5.0f; s += 0.5f) {
        scaled.SetLocalScale({s, s, 1});
        Step();
        bool touching = 0.5f * s > 1.6f;
        EXPECT_EQ(Count("Grower:enter:Still"), touching ? 1 : 0) << "scale " << s;
        EXPECT_EQ(Count("Still:enter:Grower"), touching ? 1 : 0) << "scale " << s;
    }
    EXPECT_EQ(Count("Grower:exit:Still"), 0);

    scaled.SetLocalScale({1, 1, 1});
    Step();
    EXPECT_EQ(Count("Grower:exit:Still"), 1);
    EXPECT_EQ(Count("Still:exit:Grower"), 1);
}

INSTANTIATE_TEST_SUITE_P(Physics, TriggerByScale,
                         ::testing::Values(ScaleCase{"OwnCircle", Kind::Circle, false},
                                           ScaleCase{"OwnBox", Kind::Box, false},
                                           ScaleCase{"ParentOfCircle", Kind::Circle, true},
                                           ScaleCase{"ParentOfBox", Kind::Box, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A pair whose last test left it a margin is not tested again until its shapes have gone that
// far: each case changes the mover, step by step, in a way that must still end or start the
// touching in the very step the shapes part or meet. The zone is a trigger circle of radius 2
// at (3, 0); the mover a unit box on a kinematic body, held 3 to the right of the body.
struct KeptVerdictCase {
    const char* name;
    Vec2 bodyAt;
    void (*change)(GameObject& mover, GameObject& zone, int step);  // before each step, from 1
    const char* event;
    int step;  // the one step that reports it
};

class TriggerKeptVerdict : public PhysicsTest, public ::testing::WithParamInterface<KeptVerdictCase> {};

TEST_P(TriggerKeptVerdict, ReportsInTheStepTheShapesPartOrMeet) {
    const KeptVerdictCase& c = GetParam();
    GameObject* zone = Make("Zone", {3, 0}, kKinematicTrigger);
    zone->transform().SetLocalScale({4, 4, 1});
    GameObject* mover = Make("Mover", c.bodyAt, {Kind::Box, false, RigidbodyType2D::Kinematic});
    ColliderOf(mover)->SetOffset({3, 0});
    Step();
    log.clear();

    Log expected{std::string("Mover:") + c.event + ":Zone", std::string("Zone:") + c.event + ":Mover"};
    for (int step = 1; step <= 12; ++step) {
        c.change(*mover, *zone, step);
        Step();
        EXPECT_EQ(Sorted(), step == c.step ? expected : Log{}) << "step " << step;
        log.clear();
    }
}

INSTANTIATE_TEST_SUITE_P(Physics, TriggerKeptVerdict,
                         ::testing::Values(
                             // The box's near face passes the rim between the 8th and the 9th step.
                             KeptVerdictCase{"CreepsOut",
                                             {0, 0},
                                             [](GameObject& m, GameObject&, int step) {
                                                 m.transform().SetPosition({0.3f * step, 0});
                                             },
                                             "exit",
                                             9},
                             KeptVerdictCase{"CreepsIn",
                                             {-5, 0},
                                             [](GameObject& m, GameObject&, int step) {
                                                 m.transform().SetPosition({-5 + 0.3f * step, 0});
                                             },
                                             "enter",
                                             9},
                             // The body stays put; the box, 3 from its origin, swings out of the zone: its
                             // nearest point 1.8 from the zone's centre after four turns, 2.3 after five.
                             KeptVerdictCase{"TurnsOut",
                                             {0, 0},
                                             [](GameObject& m, GameObject&, int step) {
                                                 m.transform().SetEulerAngles({0, 0, 12.0f * step});
                                             },
                                             "exit",
                                             5},
                             // The box sits off the zone's rim along a diagonal, 2.6 from its centre,
                             // its corner 1.89 from it; turned in place by an eighth, its nearest face
                             // lies 2.1 away, though its box still reaches 1.6 from the centre.
                             KeptVerdictCase{"TurnsItsCornerOut",
                                             {1.8385f, 1.8385f},
                                             [](GameObject& m, GameObject&, int step) {
                                                 if (step != 3) return;
                                                 m.transform().SetEulerAngles({0, 0, 45});
                                                 m.transform().SetPosition({2.7172f, -0.2828f});
                                             },
                                             "exit",
                                             3},
                             KeptVerdictCase{"JumpsOut",
                                             {0, 0},
                                             [](GameObject& m, GameObject&, int step) {
                                                 if (step == 3) m.transform().SetPosition({20, 0});
                                             },
                                             "exit",
                                             3},
                             // Neither moves: a shape that changes is tested again whatever its margin.
                             KeptVerdictCase{"ZoneShrinksAway",
                                             {1.2f, 0},
                                             [](GameObject&, GameObject& z, int step) {
                                                 if (step == 2) z.transform().SetLocalScale({1, 1, 1});
                                             },
                                             "exit",
                                             2},
                             // Near enough for a pair: the fattened boxes overlap, the shapes are 0.3 apart.
                             KeptVerdictCase{"MoverGrowsIn",
                                             {-2.8f, 0},
                                             [](GameObject& m, GameObject&, int step) {
                                                 if (step == 2) m.transform().SetLocalScale({2, 2, 1});
                                             },
                                             "enter",
                                             2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two overlapping objects, A (a trigger on a kinematic body, under Holder) and B (a static box),
// that a case takes apart and brings back together.
struct Scene {
    GameObject* holder;
    GameObject* a;
    GameObject* b;
};

struct ToggleCase {
    const char* name;
    void (*off)(Scene&);
    void (*on)(Scene&);
};

class TriggerByToggle : public PhysicsTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(TriggerByToggle, EndingTheOverlapExitsBothSidesAndRestoringItEntersAgain) {
    Scene scene;
    scene.holder = GameObject::Create("Holder");
    scene.a = Make("A", {0, 0}, kKinematicTrigger, &scene.holder->transform());
    scene.b = Make("B", {0.5f, 0}, kStaticBox);
    Step();
    ASSERT_EQ(Sorted(), (Log{"A:enter:B", "B:enter:A"}));

    log.clear();
    GetParam().off(scene);
    Step();
    // Both sides hear it, also the one that was switched off.
    EXPECT_EQ(Sorted(), (Log{"A:exit:B", "B:exit:A"}));

    log.clear();
    GetParam().on(scene);
    Step();
    EXPECT_EQ(Sorted(), (Log{"A:enter:B", "B:enter:A"}));
}

INSTANTIATE_TEST_SUITE_P(
    Physics, TriggerByToggle,
    ::testing::Values(ToggleCase{"TriggerColliderEnabled",
                                 [](Scene& s) { ColliderOf(s.a)->SetEnabled(false); },
                                 [](Scene& s) { ColliderOf(s.a)->SetEnabled(true); }},
                      ToggleCase{"OtherColliderEnabled", [](Scene& s) { ColliderOf(s.b)->SetEnabled(false); },
                                 [](Scene& s) { ColliderOf(s.b)->SetEnabled(true); }},
                      ToggleCase{"ObjectActive", [](Scene& s) { s.a->SetActive(false); },
                                 [](Scene& s) { s.a->SetActive(true); }},
                      ToggleCase{"ParentActive", [](Scene& s) { s.holder->SetActive(false); },
                                 [](Scene& s) { s.holder->SetActive(true); }},
                      ToggleCase{"OtherObjectActive", [](Scene& s) { s.b->SetActive(false); },
                                 [](Scene& s) { s.b->SetActive(true); }},
                      // What a pool does: deactivate and park the object, later hand it out elsewhere.
                      ToggleCase{"ThroughAPool",
                                 [](Scene& s) {
                                     s.a->SetActive(false);
                                     s.a->transform().SetParent(nullptr);
                                     s.a->transform().SetPosition({40, 40});
                                 },
                                 [](Scene& s) {
                                     s.a->transform().SetParent(&s.holder->transform());
                                     s.a->transform().SetPosition({0.2f, 0});
                                     s.a->SetActive(true);
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, SwitchingOffAndOnBetweenStepsExitsBeforeItEntersAgain) {
    GameObject* a = Make("A", {0, 0}, kKinematicTrigger);
    Make("B", {0.5f, 0}, kStaticBox);
    Step();
    log.clear();
    a->SetActive(false);
    a->SetActive(true);
    Step();
    EXPECT_EQ(log.size(), 4u);
    EXPECT_EQ(Count("A:exit:B") + Count("B:exit:A"), 2);
    // The exits of the old contact come before the enters of the new one.
    auto firstEnter = std::find_if(
        log.begin(), log.end(), [](const std::string& e) { return e.find(":enter:") != std::string::npos; });
    EXPECT_EQ(firstEnter - log.begin(), 2);
}

// Touches ended and begun again before one delivery, with a handler in between ending a touch
// whose enter had not come yet, free their slots out of the order they took them. Each later
// end must still reach its own touch: every pair exits once, the one that never entered not at all.
TEST_F(PhysicsTest, TouchesRenewedBeforeADeliveryEachStillEndOnce) {
    GameObject* a = Make("A", {0, 0}, kKinematicTrigger);
    GameObject* b = Make("B", {0.5f, 0}, kStaticBox);
    GameObject* c = Make("C", {-0.5f, 0}, kStaticBox);
    Make("D", {0, 0.5f}, kStaticBox);
    Step();
    a->SetActive(false);
    a->SetActive(true);
    // A was enabled first, so its first enter comes before any side of the other touches.
    GameObject* victim = nullptr;
    a->GetComponent<ContactLog>()->onEnter = [&](Collider2D& other) {
        if (victim) return;
        victim = &other.gameObject() == b ? c : b;
        ColliderOf(victim)->SetEnabled(false);
    };
    log.clear();
    Step();
    ASSERT_TRUE(victim);
    const std::string v = victim->name();
    EXPECT_EQ(Count("A:exit:B") + Count("A:exit:C") + Count("A:exit:D"), 3);
    EXPECT_EQ(Count("A:enter:" + v) + Count(v + ":enter:A"), 0) << "ended before its turn came";
    EXPECT_EQ(Count(v + ":exit:A"), 1) << "the old touch's exit, and no second one";
    EXPECT_EQ(log.size(), 10u) << "six exits, four enters";

    a->GetComponent<ContactLog>()->onEnter = nullptr;
    ColliderOf(victim)->SetEnabled(true);  // takes a freed slot again
    Step();
    EXPECT_EQ(Count("A:enter:" + v), 1);
    log.clear();
    GameObject* leaver = victim == b ? c : b;
    leaver->transform().SetPosition({40, 0});
    Step();
    EXPECT_EQ(Sorted(), SortedOf({"A:exit:" + leaver->name(), leaver->name() + ":exit:A"}));
    log.clear();
    a->transform().SetPosition({-40, 0});
    Step();
    EXPECT_EQ(Sorted(), SortedOf({"A:exit:D", "D:exit:A", "A:exit:" + v, v + ":exit:A"}));
}

// A blast switched off in a crowd ends its pairs the way one drop after another ends them: from
// the latest in its list back, where a pair that went earlier left the last one in its place.
// The other pairs of the crowd must stay whole: each still exits when its shapes part.
TEST_F(PhysicsTest, SwitchingOffATriggerInACrowdEndsItsPairsLatestFirst) {
    GameObject* aura = Make("Aura", {0, 0}, kKinematicTrigger);
    aura->transform().SetLocalScale({10, 10, 1});
    GameObject* blast = Make("Blast", {0, 0}, kKinematicTrigger);
    blast->transform().SetLocalScale({6, 6, 1});
    std::vector<GameObject*> crowd;
    for (int i = 1; i <= 5; ++i)
        crowd.push_back(Make("M" + std::to_string(i), {40.0f + 5 * i, 0},
                             {Kind::Box, false, RigidbodyType2D::Kinematic}));
    Step();
    for (int i = 0; i < 5; ++i) {  // one a step, so the blast lists them in this order
        crowd[static_cast<std::size_t>(i)]->transform().SetPosition({-1.2f + 0.8f * i, 0});
        Step();
    }
    crowd[1]->transform().SetPosition({40, 0});  // M5 takes M2's place in the blast's list
    Step();
    log.clear();

    ColliderOf(blast)->SetEnabled(false);
    Step();
    Log blastExits;
    for (const std::string& entry : log) {
        if (entry.starts_with("Blast:exit:")) blastExits.push_back(entry);
    }
    EXPECT_EQ(blastExits,
              (Log{"Blast:exit:M4", "Blast:exit:M3", "Blast:exit:M5", "Blast:exit:M1", "Blast:exit:Aura"}));
    EXPECT_EQ(log.size(), 2 * blastExits.size()) << "the other side of each, and nothing else";

    for (int i : {0, 2, 3, 4}) {
        log.clear();
        GameObject* monster = crowd[static_cast<std::size_t>(i)];
        monster->transform().SetPosition({-40.0f - 5 * i, 0});
        Step();
        EXPECT_EQ(Sorted(), SortedOf({monster->name() + ":exit:Aura", "Aura:exit:" + monster->name()}));
    }
    log.clear();
    ColliderOf(blast)->SetEnabled(true);
    Step();
    EXPECT_EQ(Sorted(), (Log{"Aura:enter:Blast", "Blast:enter:Aura"}));
}

// The same in a crowd far larger than a few pairs: the passes over a long list, whose links are
// fetched ahead, must report the order one drop after another gives and leave every other
// pair whole, also those that move into the holes the blast's pairs leave.
TEST_F(PhysicsTest, SwitchingOffATriggerInALargeCrowdEndsItsPairsLatestFirst) {
    constexpr int kCrowd = 30;
    GameObject* aura = Make("Aura", {0, 0}, kKinematicTrigger);
    aura->transform().SetLocalScale({20, 20, 1});
    GameObject* blast = Make("Blast", {0, 0}, kKinematicTrigger);
    blast->transform().SetLocalScale({14, 14, 1});
    std::vector<GameObject*> crowd;
    for (int i = 0; i < kCrowd; ++i)
        crowd.push_back(Make("M" + std::to_string(i), {60.0f + 3 * i, 0},
                             {Kind::Box, false, RigidbodyType2D::Kinematic}));
    Step();
    Log blastList{"Aura"};              // the blast's partners, in its list's order
    for (int i = 0; i < kCrowd; ++i) {  // one a step: each joins the end of the blast's list
        crowd[static_cast<std::size_t>(i)]->transform().SetPosition(
            {-4.5f + 1.5f * static_cast<float>(i % 7), -4.5f + 1.5f * static_cast<float>(i / 7)});
        Step();
        blastList.push_back(crowd[static_cast<std::size_t>(i)]->name());
    }
    // Leavers from the front, the middle and the end: the last link takes each one's place.
    std::vector<GameObject*> left;
    for (int i : {0, 13, kCrowd - 1, 7}) {
        GameObject* leaver = crowd[static_cast<std::size_t>(i)];
        leaver->transform().SetPosition({-60.0f - 3 * static_cast<float>(i), 0});
        Step();
        auto slot = std::find(blastList.begin(), blastList.end(), leaver->name());
        *slot = blastList.back();
        blastList.pop_back();
        left.push_back(leaver);
    }
    log.clear();

    ColliderOf(blast)->SetEnabled(false);
    Step();
    Log blastExits;
    for (const std::string& entry : log) {
        if (entry.starts_with("Blast:exit:")) blastExits.push_back(entry.substr(11));
    }
    EXPECT_EQ(blastExits, Log(blastList.rbegin(), blastList.rend()));
    EXPECT_EQ(log.size(), 2 * blastExits.size()) << "the other side of each, and nothing else";

    for (GameObject* monster : crowd) {
        if (std::find(left.begin(), left.end(), monster) != left.end()) continue;
        log.clear();
        monster->transform().SetPosition({0, 60});
        Step();
        EXPECT_EQ(Sorted(), SortedOf({monster->name() + ":exit:Aura", "Aura:exit:" + monster->name()}));
        monster->transform().SetPosition({60, 0});
    }
    log.clear();
    ColliderOf(blast)->SetEnabled(true);
    Step();
    EXPECT_EQ(Sorted(), (Log{"Aura:enter:Blast", "Blast:enter:Aura"}));
}

struct DestroyCase {
    const char* name;
    GameObject* (*victim)(Scene&);
};

class TriggerByDestroy : public PhysicsTest, public ::testing::WithParamInterface<DestroyCase> {};

TEST_P(TriggerByDestroy, DestroyingExitsBothSidesOnce) {
    Scene scene;
    scene.holder = GameObject::Create("Holder");
    scene.a = Make("A", {0, 0}, kKinematicTrigger, &scene.holder->transform());
    scene.b = Make("B", {0.5f, 0}, kStaticBox);
    Step();
    log.clear();

    eng::Destroy(GetParam().victim(scene));
    Step();  // the destroy happens at the end of this frame
    EXPECT_EQ(Sorted(), (Log{"A:exit:B", "B:exit:A"}));
    Step(2);
    EXPECT_EQ(log.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Physics, TriggerByDestroy,
                         ::testing::Values(DestroyCase{"TriggerObject", [](Scene& s) { return s.a; }},
                                           DestroyCase{"OtherObject", [](Scene& s) { return s.b; }},
                                           DestroyCase{"TriggersParent", [](Scene& s) { return s.holder; }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, AllowingIgnoredLayersAgainEntersInTheNextStep) {
    eng::Physics2D::IgnoreLayerCollision(8, 9);
    GameObject* a = Make("A", {0.5f, 0}, kKinematicTrigger);
    GameObject* b = Make("B", {0, 0}, kStaticBox);
    a->SetLayer(8);
    b->SetLayer(9);
    Step();
    ASSERT_TRUE(log.empty());
    EXPECT_TRUE(eng::Physics2D::GetIgnoreLayerCollision(9, 8));

    eng::Physics2D::IgnoreLayerCollision(9, 8, false);
    Step();
    EXPECT_EQ(Sorted(), (Log{"A:enter:B", "B:enter:A"}));
}

struct LayerCase {
    const char* name;
    // Run once the two are in touch; returns whether they still meet.
    bool (*change)(GameObject& a, GameObject& b);
};

class LayerMatrixTest : public PhysicsTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(LayerMatrixTest, LayersThatIgnoreEachOtherNeverMeet) {
    eng::Physics2D::IgnoreLayerCollision(8, 9);
    GameObject* a = Make("A", {5, 0}, kKinematicTrigger);
    GameObject* b = Make("B", {0, 0}, kStaticBox);
    a->SetLayer(8);
    b->SetLayer(9);
    a->transform().SetPosition({0.5f, 0});
    Step();
    EXPECT_TRUE(log.empty());

    // Through a layer pair that meets.
    a->SetLayer(10);
    Step();
    ASSERT_EQ(Sorted(), (Log{"A:enter:B", "B:enter:A"}));

    log.clear();
    bool meets = GetParam().change(*a, *b);
    Step();
    Log expected = meets ? Log{} : Log{"A:exit:B", "B:exit:A"};
    EXPECT_EQ(Sorted(), expected);
    // Moved apart and back: whatever the layers say now holds for a new contact too.
    a->transform().SetPosition({5, 0});
    Step();
    log.clear();
    a->transform().SetPosition({0.5f, 0});
    Step();
    EXPECT_EQ(Sorted(), meets ? (Log{"A:enter:B", "B:enter:A"}) : Log{});
}

INSTANTIATE_TEST_SUITE_P(Physics, LayerMatrixTest,
                         ::testing::Values(LayerCase{"ObjectMovesToAnIgnoredLayer",
                                                     [](GameObject& a, GameObject&) {
                                                         a.SetLayer(8);
                                                         return false;
                                                     }},
                                           LayerCase{"ObjectMovesToAnotherLayerThatMeets",
                                                     [](GameObject& a, GameObject&) {
                                                         a.SetLayer(11);
                                                         return true;
                                                     }},
                                           // Outside 0..31 a layer meets everything.
                                           LayerCase{"ObjectMovesOutsideTheLayerRange",
                                                     [](GameObject& a, GameObject&) {
                                                         eng::Physics2D::IgnoreLayerCollision(10, 9);
                                                         a.SetLayer(40);
                                                         return true;
                                                     }},
                                           // Each on its own would pass through a pair that is ignored.
                                           LayerCase{"ObjectsTradeLayersInOneFrame",
                                                     [](GameObject& a, GameObject& b) {
                                                         eng::Physics2D::IgnoreLayerCollision(9, 9);
                                                         eng::Physics2D::IgnoreLayerCollision(10, 10);
                                                         a.SetLayer(9);
                                                         b.SetLayer(10);
                                                         return true;
                                                     }},
                                           LayerCase{"MatrixChangesWhileInTouch",
                                                     [](GameObject&, GameObject&) {
                                                         eng::Physics2D::IgnoreLayerCollision(10, 9);
                                                         return false;
                                                     }},
                                           LayerCase{"MatrixChangedAndRestoredInOneFrame",
                                                     [](GameObject&, GameObject&) {
                                                         eng::Physics2D::IgnoreLayerCollision(10, 9);
                                                         eng::Physics2D::IgnoreLayerCollision(10, 9, false);
                                                         return true;
                                                     }},
                                           LayerCase{"OtherPairIgnored",
                                                     [](GameObject&, GameObject&) {
                                                         eng::Physics2D::IgnoreLayerCollision(10, 10);
                                                         return true;
                                                     }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Monsters and pickups as the battle has them: static triggers (a few on kinematic bodies, a
// few solid) on layers that ignore themselves and each other, packed onto one spot and milling
// about, with the hero's trigger walking in among them.
TEST_F(PhysicsTest, LayersThatIgnoreEachOtherNeverMeetInACrowd) {
    eng::Physics2D::IgnoreLayerCollision(8, 8);
    eng::Physics2D::IgnoreLayerCollision(9, 9);
    eng::Physics2D::IgnoreLayerCollision(8, 9);
    constexpr int kCrowd = 40;
    auto spot = [](int i, int step) {
        return Vec2{0.01f * static_cast<float>((i + step) % kCrowd), 0.02f * step};
    };
    std::vector<GameObject*> crowd;
    for (int i = 0; i < kCrowd; ++i) {
        Body wanted{i % 2 ? Kind::Box : Kind::Circle, i % 5 != 0, std::nullopt};
        if (i % 4 == 1) wanted.body = RigidbodyType2D::Kinematic;
        GameObject* member = Make("C" + std::to_string(i), spot(i, 0), wanted);
        member->SetLayer(i % 3 == 0 ? 9 : 8);
        crowd.push_back(member);
    }
    GameObject* hero = Make("Hero", {5, 0}, kKinematicTrigger);
    hero->SetLayer(10);
    Step();
    ASSERT_TRUE(log.empty());

    hero->transform().SetPosition({0.2f, 0.1f});
    for (int step = 1; step <= 10; ++step) {
        for (int i = 0; i < kCrowd; ++i)
            crowd[static_cast<std::size_t>(i)]->transform().SetPosition(spot(i, step));
        Step();
    }
    for (GameObject* member : crowd) {
        EXPECT_EQ(Count(member->name() + ":enter:Hero"), 1) << member->name();
        EXPECT_EQ(Count("Hero:enter:" + member->name()), 1) << member->name();
    }
    EXPECT_EQ(log.size(), 2u * kCrowd) << "nothing but the hero's contacts";
}

// Components that hear one kind of contact each, one of them through its base class.
class HookNote : public eng::Behaviour {
  public:
    explicit HookNote(Log* log) : log_(log) {}

  protected:
    void Note(const char* who, const char* what, const Collider2D& other) {
        log_->push_back(std::string(who) + ":" + what + ":" + other.gameObject().name());
    }

  private:
    Log* log_;
};
class EntersOnly : public HookNote {
  public:
    using HookNote::HookNote;
    void OnTriggerEnter2D(Collider2D& other) override { Note("EntersOnly", "enter", other); }
};
class ExitHandler : public HookNote {
  public:
    using HookNote::HookNote;
    void OnTriggerExit2D(Collider2D& other) override { Note("InheritsExit", "exit", other); }
};
class InheritsExit final : public ExitHandler {
  public:
    using ExitHandler::ExitHandler;
};
class HitsOnly : public HookNote {
  public:
    using HookNote::HookNote;
    void OnCollisionEnter2D(const eng::Collision2D& c) override { Note("HitsOnly", "hit", *c.collider); }
    void OnCollisionExit2D(const eng::Collision2D& c) override { Note("HitsOnly", "unhit", *c.collider); }
};

// Only the classes that override a contact hook are called for it, so each must be found, also
// where the override comes from a base.
TEST_F(PhysicsTest, ContactHooksReachEveryComponentThatOverridesThem) {
    Log heard;
    GameObject* target = Make("Target", {0, 0}, kStaticBox);
    target->AddComponent<EntersOnly>(&heard);
    target->AddComponent<InheritsExit>(&heard);
    target->AddComponent<HitsOnly>(&heard);
    GameObject* trigger = Make("Trigger", {3, 0}, kKinematicTrigger);
    GameObject* ball = Make("Ball", {3, 3}, {Kind::Circle, false, RigidbodyType2D::Dynamic});
    Step();
    trigger->transform().SetPosition({0.2f, 0});
    ball->transform().SetPosition({0.9f, 0});
    Step();
    trigger->transform().SetPosition({3, 0});
    ball->SetActive(false);
    Step();
    EXPECT_EQ(SortedOf(heard), (Log{"EntersOnly:enter:Trigger", "HitsOnly:hit:Ball", "HitsOnly:unhit:Ball",
                                    "InheritsExit:exit:Trigger"}));
}

// A handler that notes its number, and may add another handler to its object while it hears.
class NumberedEnter : public eng::Behaviour {
  public:
    NumberedEnter(Log* log, int number, int adds = 0) : log_(log), number_(number), adds_(adds) {}
    void OnTriggerEnter2D(Collider2D& /*other*/) override {
        log_->push_back(std::to_string(number_));
        if (adds_ != 0) gameObject().AddComponent<NumberedEnter>(log_, std::exchange(adds_, 0));
    }

  private:
    Log* log_;
    int number_;
    int adds_;
};
class Silent : public eng::Behaviour {};

// Where an object's handlers are is kept as they are added; the walk must still call each in
// the order added, also past the first few dozen components and one added during the walk.
TEST_F(PhysicsTest, ContactHooksReachHandlersInOrderAmongManyComponents) {
    Log heard;
    GameObject* target = Make("Target", {0, 0}, kStaticBox);
    for (int i = 0; i < 40; ++i) {
        if (i % 7 == 0) {
            target->AddComponent<NumberedEnter>(&heard, i, i == 35 ? 99 : 0);
        } else {
            target->AddComponent<Silent>();
        }
    }
    GameObject* trigger = Make("Trigger", {3, 0}, kKinematicTrigger);
    Step();
    trigger->transform().SetPosition({0.2f, 0});
    Step();
    EXPECT_EQ(heard, (Log{"0", "7", "14", "21", "28", "35", "99"}));
}

TEST_F(PhysicsTest, CollidersOfOneBodyNeverMeetEachOther) {
    GameObject* body = GameObject::Create("Body");
    body->AddComponent<eng::Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    body->AddComponent<ContactLog>(&log);
    Make("Trigger", {0, 0}, {Kind::Circle, true, std::nullopt}, &body->transform());
    Make("Solid", {0.3f, 0}, {Kind::Box, false, std::nullopt}, &body->transform());
    Make("Still", {0.2f, 0}, kStaticBox);
    Step(2);
    // The kinematic solid makes no contact with the static box either.
    EXPECT_EQ(Sorted(), (Log{"Body:enter:Still", "Still:enter:Trigger", "Trigger:enter:Still"}));
}

}  // namespace
