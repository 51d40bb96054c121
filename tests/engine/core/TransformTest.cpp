/*
 * Checks how transforms place objects through their parents and how sibling lists keep their
 * order. The placement tests build small hierarchies, change one transform and compare world
 * positions worked out by hand, together with the change stamps that tell whether a descendant was
 * affected. The sibling tests apply one change to four objects and compare the resulting names,
 * both under a parent and among the world's roots. Each test makes its own app, so no objects
 * carry over.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/testing/TestApp.h"

using eng::GameObject;
using eng::Vec3;

namespace {
// Compares x and y and leaves z out. The tolerance is absolute and absorbs the rounding of
// rotations.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
}

using Names = std::vector<std::string>;

// The names in sibling order, read three ways that must agree: walking forward, walking back,
// and by index (each child also knowing its own index).
Names Order(const eng::SiblingList& list) {
    Names forward;
    for (eng::Transform* t : list)
        forward.push_back(t->gameObject().name());
    Names backward;
    // Inserting each name at the front turns the backward walk into forward order, so the two
    // lists can be compared directly.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        backward.insert(backward.begin(), (*it)->gameObject().name());
    EXPECT_EQ(backward, forward);
    EXPECT_EQ(list.size(), forward.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list.At(i)->gameObject().name(), forward[i]);
        EXPECT_EQ(list.At(i)->GetSiblingIndex(), static_cast<int>(i));
    }
    // One past the end gives null here, whereas GetChild on a transform throws for such an index.
    EXPECT_EQ(list.At(list.size()), nullptr);
    return forward;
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
    // Scale applies first, then rotation, then the offset: (1, 0) doubles to (2, 0), a quarter
    // turn makes it (0, 2), and the parent's (10, 0) gives (10, 2).
    ExpectNear(child->transform().position(), {10, 2});

    // Setting a world position solves for the local one by undoing the parent's steps in reverse:
    // (0, 0) less (10, 0) is (-10, 0), turned back it is (0, 10), and halved it is (0, 5).
    child->transform().SetPosition({0, 0});
    ExpectNear(child->transform().position(), {0, 0});
    ExpectNear(child->transform().localPosition(), {0, 5});
}

// A change to a transform reaches everything below it, however deep and whether or not the
// placements below were read in between: they place themselves anew and their change stamps grow
// (physics syncs by them), while a change beside them leaves both as they were.
TEST(Transform, ChangesAboveReachDescendantsAlreadyRead) {
    // The leaf is the object under test, two levels below the root. Unchanged, it sits at (1, 0) +
    // (0, 1) + (1, 0) = (2, 1).
    struct Chain {
        GameObject* root;
        GameObject* middle;
        GameObject* leaf;
        GameObject* sibling;  // of the middle one
        GameObject* older;    // a root untouched since before the chain was made
    };
    struct Case {
        const char* label;
        std::function<void(const Chain&)> change;
        Vec3 leafAt;
        bool leafStampGrows;
    };
    const Case cases[] = {
        {"root moves",
         [](const Chain& c) {
             // One unit further right than before, which carries the leaf from (2, 1) to (3, 1).
             c.root->transform().SetLocalPosition({2, 0});
         },
         {3, 1},
         true},
        {"root turns",
         [](const Chain& c) {
             // Turns everything below the root around it: the leaf's offset (1, 1) becomes (-1,
             // 1), and the root's own (1, 0) brings it to (0, 1).
             c.root->transform().SetLocalEulerAngles({0, 0, 90});
         },
         {0, 1},
         true},
        {"middle scales",
         [](const Chain& c) {
             // Scales what lies below the middle but not the middle's own offset: the leaf's (1,
             // 0) becomes (2, 0), so it ends at (1, 0) + (0, 1) + (2, 0) = (3, 1).
             c.middle->transform().SetLocalScale({2, 2, 1});
         },
         {3, 1},
         true},
        {"middle moves under an older root, local placement kept",
         [](const Chain& c) { c.middle->transform().SetParent(&c.older->transform(), false); },
         {11, 11},
         true},
        {"root moves back where it was",
         [](const Chain& c) {
             c.root->transform().SetLocalPosition({5, 5});
             (void)c.leaf->transform().position();
             // The position ends up as it began, yet the stamp must have grown: it records that
             // changes happened, not whether the final placement differs.
             c.root->transform().SetLocalPosition({1, 0});
         },
         {2, 1},
         true},
        {"sibling of the middle moves",
         [](const Chain& c) {
             c.sibling->transform().SetLocalPosition({7, 7});
         },
         {2, 1},
         false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.label);
        eng::testing::TestApp app;
        GameObject* older = GameObject::Create("Older");
        older->transform().SetLocalPosition({10, 10});
        GameObject* root = GameObject::Create("Root");
        root->transform().SetLocalPosition({1, 0});
        GameObject* middle = GameObject::Create("Middle", &root->transform());
        middle->transform().SetLocalPosition({0, 1});
        GameObject* leaf = GameObject::Create("Leaf", &middle->transform());
        leaf->transform().SetLocalPosition({1, 0});
        GameObject* sibling = GameObject::Create("Sibling", &root->transform());
        const Chain chain{root, middle, leaf, sibling, older};
        // Reading before the change matters: a placement worked out here and wrongly kept would
        // still give (2, 1) afterwards.
        ExpectNear(leaf->transform().position(), {2, 1});
        const std::uint64_t stampBefore = leaf->transform().changeStamp();

        test.change(chain);

        ExpectNear(leaf->transform().position(), test.leafAt);
        // Together with the check below, this demands a strictly larger stamp when a growing one
        // is expected, and an equal one otherwise.
        EXPECT_EQ(leaf->transform().changeStamp() != stampBefore, test.leafStampGrows);
        EXPECT_GE(leaf->transform().changeStamp(), stampBefore);
    }
}

TEST(Transform, ReparentingKeepsWorldPlacementUnlessAskedNotTo) {
    eng::testing::TestApp app;
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    GameObject* c = GameObject::Create("C");
    a->transform().SetLocalPosition({5, 5});
    c->transform().SetLocalPosition({1, 1});
    // Keeping the world position (1, 1) under a parent at (5, 5) turns the local position into
    // (-4, -4). The next move keeps that local value under B at the origin, so the world position
    // becomes (-4, -4) as well.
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
    // The slash steps down one level per name, so the same leaf is not found by way of A.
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
    // Switched off by itself before the parent is toggled: switching the parent back on restores
    // On but must not override this object's own setting.
    off->SetActive(false);
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_TRUE(on->activeInHierarchy());
    EXPECT_FALSE(off->activeInHierarchy());
    // Moving an active child under an inactive parent deactivates it.
    on->transform().SetParent(&off->transform());
    EXPECT_FALSE(on->activeInHierarchy());
}

// Children leave from anywhere (a tip that ends, an instance taken back by its pool) while the
// others keep their order; the world's root objects are kept the same way.
TEST(Transform, SiblingOrderHoldsThroughRemovalsAndMoves) {
    struct Case {
        const char* label;
        std::function<void(GameObject* const* objects, GameObject& other)> change;
        Names want;
    };
    const Case cases[] = {
        {"first leaves",
         [](GameObject* const* o, GameObject& other) { o[0]->transform().SetParent(&other.transform()); },
         {"B", "C", "D"}},
        {"middle leaves",
         [](GameObject* const* o, GameObject& other) { o[2]->transform().SetParent(&other.transform()); },
         {"A", "B", "D"}},
        {"last leaves",
         [](GameObject* const* o, GameObject& other) { o[3]->transform().SetParent(&other.transform()); },
         {"A", "B", "C"}},
        {"one leaves and comes back last",
         [](GameObject* const* o, GameObject& other) {
             // Read before the object leaves, as it would name the other object afterwards. Among
             // the root objects it is null, and passing null back makes the object a root again.
             eng::Transform* parent = o[1]->transform().parent();
             o[1]->transform().SetParent(&other.transform());
             o[1]->transform().SetParent(parent);
         },
         {"A", "C", "D", "B"}},
        {"all but one leave",
         [](GameObject* const* o, GameObject& other) {
             // Takes the first, then the last, then the first of the two that remain, so C is left
             // alone after removals at both ends.
             for (int i : {0, 3, 1})
                 o[i]->transform().SetParent(&other.transform());
         },
         {"C"}},
        {"last made first",
         [](GameObject* const* o, GameObject&) { o[3]->transform().SetAsFirstSibling(); },
         {"D", "A", "B", "C"}},
        {"first made last",
         [](GameObject* const* o, GameObject&) { o[0]->transform().SetAsLastSibling(); },
         {"B", "C", "D", "A"}},
        {"moved to the place of another",
         [](GameObject* const* o, GameObject&) {
             // The index is looked up because it differs between runs: C is at 2 under a parent,
             // but further along among the roots, where Other was created earlier.
             o[0]->transform().SetSiblingIndex(o[2]->transform().GetSiblingIndex());
         },
         {"B", "C", "A", "D"}},
        {"an index past the end is the last place",
         [](GameObject* const* o, GameObject&) { o[1]->transform().SetSiblingIndex(99); },
         {"A", "C", "D", "B"}},
        {"destroyed", [](GameObject* const* o, GameObject&) { eng::Destroy(o[1]); }, {"A", "C", "D"}},
    };
    // Every case runs twice with the same expected names, as a parent's children and the world's
    // roots must behave alike.
    for (bool underParent : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.label) + (underParent ? ", under a parent" : ", root objects"));
            eng::testing::TestApp app;
            GameObject* other = GameObject::Create("Other");
            GameObject* parent = underParent ? GameObject::Create("Parent") : nullptr;
            eng::Transform* parentTransform = parent ? &parent->transform() : nullptr;
            GameObject* objects[] = {
                GameObject::Create("A", parentTransform), GameObject::Create("B", parentTransform),
                GameObject::Create("C", parentTransform), GameObject::Create("D", parentTransform)};
            // A reference to the live list, so the change made below is visible through it.
            const eng::SiblingList& list =
                parent ? parent->transform().children() : app.app().world().roots();
            // The four objects under test have one-letter names, so dropping longer names removes
            // Other from the roots. Under a parent nothing is dropped.
            auto only = [&](Names names) {
                // The roots also hold the objects the test made to move things to.
                std::erase_if(names, [](const std::string& n) { return n.size() != 1; });
                return names;
            };

            c.change(objects, *other);
            app.StepFrames(1, 0);  // a destroy is done by the end of the frame

            // Order checks the complete list in all three ways before the filter removes names, so
            // the indices compared there count Other too.
            EXPECT_EQ(only(Order(list)), c.want);
        }
    }
}

TEST(Transform, GetChildPastTheLastThrows) {
    eng::testing::TestApp app;
    GameObject* root = GameObject::Create("Root");
    GameObject::Create("A", &root->transform());
    EXPECT_EQ(root->transform().GetChild(0)->gameObject().name(), "A");
    // With a single child, 1 is the first index past the end; a negative index is refused with the
    // same exception.
    EXPECT_THROW(root->transform().GetChild(1), std::out_of_range);
    EXPECT_THROW(root->transform().GetChild(-1), std::out_of_range);
}
