/*
 * Checks that looking up components and modules by class gives the right object, also when the
 * class asked for is an interface beside the engine's base class. The small types below cover the
 * combinations: bare, derived, with an interface, and both. Questions are repeated and mixed
 * between classes, so that answers remembered from one look-up are put to use in later ones.
 * Objects are built with the wanted component at different places in the list, to check that the
 * first match wins.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestApp.h"

using eng::GameObject;

namespace {

// Not an engine type. It is polymorphic, so a component can be asked at run time whether it has
// this part.
struct Listener {
    virtual ~Listener() = default;
};
struct Plain : eng::Component {};
struct Moving : eng::Behaviour {};
struct Hearing : eng::Behaviour, Listener {};
// Listener is the second base here, so its part need not start at the component's own address and
// a look-up has to adjust the pointer.
struct LoudMoving : Moving, Listener {};
struct Counting : eng::Module {};
struct Listening : eng::Module, Listener {};

// Lookups remember per class whether it is the one asked for; a remembered answer must never
// reach another class, whatever the order of the questions.
TEST(CachedCast, EachComponentClassAnswersForItselfInAnyOrder) {
    eng::testing::TestApp app;
    GameObject* plain = GameObject::Create("Plain");
    plain->AddComponent<Plain>();
    GameObject* moving = GameObject::Create("Moving");
    moving->AddComponent<Moving>();
    GameObject* hearing = GameObject::Create("Hearing");
    hearing->AddComponent<Hearing>();
    GameObject* loud = GameObject::Create("LoudMoving");
    auto* loudMoving = loud->AddComponent<LoudMoving>();

    struct Case {
        const char* label;
        GameObject* object;
        bool behaviour, moving, listener;
    };
    const Case cases[] = {
        {"a bare component", plain, false, false, false},
        {"a behaviour", moving, true, true, false},
        {"a behaviour with an interface beside it", hearing, true, false, true},
        {"a subclass with an interface", loud, true, true, true},
    };
    // The first round asks each question fresh; the later rounds can be answered from what was
    // remembered and must agree.
    for (int round = 0; round < 3; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.label);
            EXPECT_EQ(c.object->GetComponent<eng::Behaviour>() != nullptr, c.behaviour);
            EXPECT_EQ(c.object->GetComponent<Moving>() != nullptr, c.moving);
            EXPECT_EQ(c.object->GetComponent<Listener>() != nullptr, c.listener);
            EXPECT_NE(c.object->GetComponent<eng::Component>(), nullptr);
        }
    }
    // The pointers come out adjusted to the part asked for.
    EXPECT_EQ(loud->GetComponent<Listener>(), static_cast<Listener*>(loudMoving));
    EXPECT_EQ(loud->GetComponent<Moving>(), static_cast<Moving*>(loudMoving));
    // With true, inactive objects count as well; the object itself is included and its one
    // listener is listed once.
    EXPECT_EQ(hearing->GetComponentsInChildren<Listener>(true).size(), 1u);
}

// An object keeps its first components' addresses beside the list; a look-up must give the first
// of the class asked for wherever it stands, before, at or past the end of those kept.
TEST(CachedCast, GetComponentGivesTheFirstOfItsClassWhereverItStands) {
    eng::testing::TestApp app;
    // Tries each position in lists of one to six components. With three components and the wanted
    // one at 1, the list is Plain, Moving, LoudMoving: Moving must give index 1, although index 2
    // is a Moving too.
    for (int count = 1; count <= 6; ++count) {
        for (int at = 0; at < count; ++at) {
            SCOPED_TRACE("component " + std::to_string(at) + " of " + std::to_string(count));
            GameObject* object = GameObject::Create("Object");
            std::vector<eng::Component*> added;
            for (int i = 0; i < count; ++i) {
                if (i == at) {
                    added.push_back(object->AddComponent<Moving>());
                } else if (i > at) {
                    added.push_back(object->AddComponent<LoudMoving>());  // a later Moving too
                } else {
                    added.push_back(object->AddComponent<Plain>());
                }
            }
            EXPECT_EQ(object->GetComponent<Moving>(), added[static_cast<std::size_t>(at)]);
            EXPECT_EQ(object->GetComponent<eng::Component>(), added.front());
            // Only the LoudMoving components listen, and they stand after the wanted one, so there
            // is none when it is last.
            const bool listens = at + 1 < count;
            EXPECT_EQ(object->GetComponent<Listener>() != nullptr, listens);
            // No object here has a Hearing, so a search through the whole list must end in null.
            EXPECT_EQ(object->GetComponent<Hearing>(), nullptr);
        }
    }
}

TEST(CachedCast, ModulesAreFoundByTheirClass) {
    eng::testing::TestApp app;
    eng::Application& application = app.app();
    // Asked before the module is added, so that a remembered miss would show up as a failure in
    // the rounds below.
    EXPECT_EQ(application.GetModule<Counting>(), nullptr);
    auto* counting = application.AddModule(std::make_unique<Counting>());
    auto* listening = application.AddModule(std::make_unique<Listening>());
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(application.GetModule<Counting>(), counting);
        EXPECT_EQ(application.GetModule<Listening>(), listening);
        // Counting was added first but is no Listener, so the search must pass over it.
        EXPECT_EQ(application.GetModule<Listener>(), static_cast<Listener*>(listening));
    }
}

}  // namespace
