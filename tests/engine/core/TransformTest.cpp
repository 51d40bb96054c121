#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/TestApp.h"

using eng::GameObject;
using eng::Vec3;

namespace {
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
}
}  // namespace

TEST(Transform, WorldPlacementComposesThroughParents) {
    eng::testing::TestApp app;
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", &parent->transform());
    parent->transform().SetLocalPosition({10, 0});
    parent->transform().SetLocalEulerAngles({0, 0, 90});
    parent->transform().SetLocalScale({2, 2, 1});
    child->transform().SetLocalPosition({1, 0});
    ExpectNear(child->transform().position(), {10, 2});

    child->transform().SetPosition({0, 0});
    ExpectNear(child->transform().position(), {0, 0});
    ExpectNear(child->transform().localPosition(), {0, 5});
}

TEST(Transform, ReparentingKeepsWorldPlacementUnlessAskedNotTo) {
    eng::testing::TestApp app;
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    GameObject* c = GameObject::Create("C");
    a->transform().SetLocalPosition({5, 5});
    c->transform().SetLocalPosition({1, 1});
    c->transform().SetParent(&a->transform(), true);
    ExpectNear(c->transform().position(), {1, 1});
    c->transform().SetParent(&b->transform(), false);
    ExpectNear(c->transform().position(), {-4, -4});
}

TEST(Transform, FindAndSiblingOrder) {
    eng::testing::TestApp app;
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A", &root->transform());
    GameObject* b = GameObject::Create("B", &root->transform());
    GameObject::Create("Leaf", &b->transform());
    EXPECT_EQ(root->transform().Find("B/Leaf")->gameObject().name(), "Leaf");
    EXPECT_EQ(root->transform().Find("A/Leaf"), nullptr);
    a->transform().SetAsLastSibling();
    EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
    EXPECT_EQ(b->transform().GetSiblingIndex(), 0);
}

TEST(Transform, DeactivatingAParentReachesOnlyActiveDescendants) {
    eng::testing::TestApp app;
    GameObject* root = GameObject::Create("Root");
    GameObject* on = GameObject::Create("On", &root->transform());
    GameObject* off = GameObject::Create("Off", &root->transform());
    off->SetActive(false);
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_TRUE(on->activeInHierarchy());
    EXPECT_FALSE(off->activeInHierarchy());
    // Moving an active child under an inactive parent deactivates it.
    on->transform().SetParent(&off->transform());
    EXPECT_FALSE(on->activeInHierarchy());
}
