/*
 * Checks three ways into the 2D physics: overlap queries, components built from a template, and
 * the layer matrix loaded from JSON. The query cases share one scene and differ only in shape,
 * centre, size and mask, so the expected names show which filter or edge decided. The template
 * test reads the parsed values back from the components, then steps and queries to see that the
 * collider sits where they put it. The settings cases load JSON into a local matrix, while the
 * last test goes through a resource and the static Physics2D calls.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "PhysicsTestSupport.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/Physics2D.h"
#include "engine/resources/Template.h"

using namespace physics_test;

namespace {

// Sorted so that a comparison doesn't depend on the order in which a query returns its hits. An
// object hit through two colliders would be listed twice.
std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
    std::vector<std::string> names;
    for (Collider2D* c : colliders)
        names.push_back(c->gameObject().name());
    std::sort(names.begin(), names.end());
    return names;
}

struct QueryCase {
    const char* name;
    bool box;
    Vec2 center;
    Vec2 size;  // a circle's radius is size.x
    // One bit per layer: 1 << 9 picks layer 9 alone, and -1 has every bit set.
    int mask;
    std::vector<std::string> expected;
};

class OverlapQuery : public PhysicsTest, public ::testing::WithParamInterface<QueryCase> {};

TEST_P(OverlapQuery, FindsEnabledCollidersWhereCodePutThem) {
    const QueryCase& c = GetParam();
    Make("A", {0, 0}, kKinematicTrigger)->SetLayer(8);
    // Starts far from every query, so B can be found only at the position set after the step.
    GameObject* b = Make("B", {9, 9}, kStaticBox);
    b->SetLayer(9);
    // Off and Away lie at the origin, inside several of the query shapes, and differ from a hit
    // only in being disabled or inactive.
    ColliderOf(Make("Off", {0, 0}, kStaticBox))->SetEnabled(false);
    Make("Away", {0, 0}, kStaticBox)->SetActive(false);
    Make("Outside", {0, 4}, kStaticBox)->SetLayer(40);  // a layer outside 0..31
    Step();
    b->transform().SetPosition({2, 0});  // not stepped since: the query sees it anyway

    auto found = c.box ? eng::Physics2D::OverlapBoxAll(c.center, c.size, 0, c.mask)
                       : eng::Physics2D::OverlapCircleAll(c.center, c.size.x, c.mask);
    EXPECT_EQ(Names(found), c.expected);
}

// The moved B has its near face at x = 1.5 and A's rim is at 0.5. A circle of radius 1.4 at the
// origin therefore stops 0.1 short of B, and a box 0.8 wide around x = 1 covers 0.6 to 1.4,
// touching neither.
INSTANTIATE_TEST_SUITE_P(
    Physics, OverlapQuery,
    ::testing::Values(QueryCase{"CircleOverBoth", false, {1, 0}, {1.2f, 0}, -1, {"A", "B"}},
                      QueryCase{"CircleShortOfTheBox", false, {0, 0}, {1.4f, 0}, -1, {"A"}},
                      QueryCase{"CircleLayerMask", false, {1, 0}, {1.2f, 0}, 1 << 9, {"B"}},
                      QueryCase{"BoxOverBoth", true, {1, 0}, {2.2f, 0.5f}, -1, {"A", "B"}},
                      QueryCase{"BoxBetweenThem", true, {1, 0}, {0.8f, 4}, -1, {}},
                      QueryCase{"BoxLayerMask", true, {1, 0}, {2.2f, 0.5f}, 1 << 8, {"A"}},
                      // Only "every layer" holds a layer outside the range.
                      QueryCase{"CircleOverTheOutsideLayer", false, {0, 4}, {0.6f, 0}, -1, {"Outside"}},
                      QueryCase{"LayerMaskMissesTheOutsideLayer", false, {0, 4}, {0.6f, 0}, 0x7fffffff, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, TemplateFieldsConfigureBodiesAndColliders) {
    // Must exist before Instantiate, which is where the bad bodyType gets logged.
    eng::testing::LogCapture capture;
    eng::Template prototype("Prefabs/Test/Blade", nlohmann::json::parse(R"({
        "name": "Blade",
        "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic", "freezeRotation": true},
            {"type": "BoxCollider2D", "size": [2, 0.5], "offset": [0.5, 0], "isTrigger": true},
            {"type": "CircleCollider2D", "radius": 0.25, "enabled": false}
        ],
        "children": [
            {"name": "Edge", "components": [{"type": "Rigidbody2D", "bodyType": 2}]},
            {"name": "Bad", "components": [{"type": "Rigidbody2D", "bodyType": "Floating"}]}
        ]
    })"));
    GameObject* blade = eng::Instantiate(prototype);
    ASSERT_NE(blade, nullptr);
    auto* body = blade->GetComponent<eng::Rigidbody2D>();
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Kinematic);
    EXPECT_TRUE(body->freezeRotation());
    auto* box = blade->GetComponent<eng::BoxCollider2D>();
    EXPECT_EQ(box->size(), (Vec2{2, 0.5f}));
    EXPECT_EQ(box->offset(), (Vec2{0.5f, 0}));
    EXPECT_TRUE(box->isTrigger());
    EXPECT_EQ(box->attachedRigidbody(), body);
    auto* circle = blade->GetComponent<eng::CircleCollider2D>();
    EXPECT_FLOAT_EQ(circle->radius(), 0.25f);
    EXPECT_FALSE(circle->enabled());
    // Edge gives its bodyType as the number 2, so numbers are accepted as well as names.
    EXPECT_EQ(blade->transform().Find("Edge")->gameObject().GetComponent<eng::Rigidbody2D>()->bodyType(),
              RigidbodyType2D::Static);
    EXPECT_TRUE(capture.Contains("unknown bodyType \"Floating\""));

    // The offset box reaches from x = -0.5 to 1.5; the disabled circle is not there.
    Step();
    // Both probes depend on the offset: centred on the object, the box would span -1 to 1, missing
    // the first probe (from 1.35) and reaching the second (up to -0.55).
    EXPECT_EQ(Names(eng::Physics2D::OverlapCircleAll({1.4f, 0}, 0.05f)), (std::vector<std::string>{"Blade"}));
    EXPECT_TRUE(eng::Physics2D::OverlapCircleAll({-0.6f, 0}, 0.05f).empty());
}

struct SettingsCase {
    const char* name;
    const char* json;
    bool loads;
};

class LayerSettings : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(LayerSettings, LoadsListedPairsOrKeepsTheMatrix) {
    eng::testing::LogCapture capture;
    eng::LayerMatrix matrix;
    // A marker that no case lists: it turns back to colliding only if a load starts from a fresh
    // matrix instead of adding to the old one.
    matrix.SetCollides(1, 2, false);
    // The text must be well-formed JSON even in the failing cases, since parse throws otherwise;
    // only its structure is wrong.
    bool loaded = matrix.Load(nlohmann::json::parse(GetParam().json), "test");
    EXPECT_EQ(loaded, GetParam().loads);
    EXPECT_EQ(capture.Count("physics settings test"), loaded ? 0 : 1);
    // A load replaces the matrix; a failed one leaves it alone.
    EXPECT_EQ(matrix.Collides(1, 2), loaded);
    // Asked as (9, 8) though the file lists [8, 9]: a pair holds in both orders.
    EXPECT_EQ(matrix.Collides(9, 8), !loaded);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, LayerSettings,
    ::testing::Values(SettingsCase{"Pairs", R"({"ignoreLayerCollisions": [[8, 9], [3, 3]]})", true},
                      SettingsCase{"NotAnObject", R"([[8, 9]])", false},
                      SettingsCase{"NotAList", R"({"ignoreLayerCollisions": 8})", false},
                      SettingsCase{"ThreeLayers", R"({"ignoreLayerCollisions": [[8, 9, 10]]})", false},
                      SettingsCase{"LayerNames", R"({"ignoreLayerCollisions": [["Monster", 9]]})", false},
                      SettingsCase{"OutOfRange", R"({"ignoreLayerCollisions": [[8, 32]]})", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsSettings, LoadsTheMatrixFromAResource) {
    eng::testing::TestApp app(NS_TEST_FIXTURES "/physics");
    ASSERT_TRUE(eng::Physics2D::LoadSettings("Settings/Physics2D"));
    EXPECT_TRUE(eng::Physics2D::GetIgnoreLayerCollision(8, 8));
    EXPECT_TRUE(eng::Physics2D::GetIgnoreLayerCollision(9, 8));
    EXPECT_FALSE(eng::Physics2D::GetIgnoreLayerCollision(9, 9));
    eng::testing::LogCapture capture;
    EXPECT_FALSE(eng::Physics2D::LoadSettings("Settings/Missing"));
}

}  // namespace
