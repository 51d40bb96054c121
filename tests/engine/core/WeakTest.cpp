/*
 * Checks that eng::Weak and eng::ObjectLife stop answering for an object once it is gone. Each
 * test takes its references while the object lives, ends the object through the world or by plain
 * deletion, and then asks the references again. The cases cover both ways of ending, memory that
 * may be reused at once, reads from inside a destructor, and references that were copied or moved
 * first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/testing/TestApp.h"

using eng::GameObject;

namespace {

// An object no world owns, deleted directly.
struct Plain : eng::Object {};

// Reads, while it is being deleted, what watchers of its own object see.
struct DestructorWatch : eng::Behaviour {
    bool* sawObject = nullptr;
    bool* sawSelf = nullptr;
    bool* tokenAlive = nullptr;
    eng::Weak<GameObject> object;
    eng::Weak<DestructorWatch> self;
    eng::ObjectLife token;
    // The body runs before the members are destroyed, so the references can still be asked here.
    // The three pointers are followed unchecked and must be set before the object goes.
    ~DestructorWatch() override {
        *sawObject = object.Get() != nullptr;
        *sawSelf = self.Get() != nullptr;
        *tokenAlive = !token.expired();
    }
};

}  // namespace

TEST(Weak, ReadsNullOnceItsObjectIsGone) {
    eng::testing::TestApp app;
    struct Case {
        const char* label;
        // make and end belong together: an object made in the world is ended through it, and one
        // made with new is ended with delete.
        std::function<eng::Object*()> make;
        std::function<void(eng::Object*)> end;
    };
    const Case cases[] = {
        {"destroyed through the world", [] { return GameObject::Create("Doomed"); },
         [&](eng::Object* o) {
             eng::Destroy(static_cast<GameObject*>(o));
             app.StepFrames(1);
         }},
        {"deleted directly", [] { return new Plain; }, [](eng::Object* o) { delete o; }},
    };
    for (const Case& c : cases) {
        eng::Object* object = c.make();
        eng::Weak<eng::Object> weak(object);
        eng::ObjectLife token = object->LifeToken();
        ASSERT_EQ(weak.Get(), object) << c.label;
        c.end(object);
        EXPECT_EQ(weak.Get(), nullptr) << c.label;
        EXPECT_FALSE(weak) << c.label;
        EXPECT_TRUE(token.expired()) << c.label;
    }
}

TEST(Weak, AnObjectInTheFreedPlaceIsNotTheOldOne) {
    // Deleted and made again at once: the new object likely takes both the old one's memory and
    // its life's slot, which is where a stale reference would see it.
    auto* first = new Plain;
    eng::Weak<Plain> old(first);
    eng::ObjectLife oldToken = first->LifeToken();
    delete first;
    auto second = std::make_unique<Plain>();
    EXPECT_FALSE(old);  // not EXPECT_EQ, whose failure message would print the freed address
    EXPECT_TRUE(oldToken.expired());
    // If the memory was reused, the two addresses are equal, so comparing raw pointers would take
    // the new object for the old one.
    EXPECT_FALSE(old == second.get());
    eng::Weak<Plain> fresh(second.get());
    EXPECT_EQ(fresh.Get(), second.get());
    EXPECT_FALSE(second->LifeToken().expired());
}

TEST(Weak, DestructorsAfterTheWorldsDestroySeeTheObjectGone) {
    eng::testing::TestApp app;
    // All start true, so the expected false can only have been written by the destructor; if it
    // never ran, the test fails.
    bool sawObject = true, sawSelf = true, tokenAlive = true;
    GameObject* go = GameObject::Create("Watched");
    auto* watch = go->AddComponent<DestructorWatch>();
    watch->sawObject = &sawObject;
    watch->sawSelf = &sawSelf;
    watch->tokenAlive = &tokenAlive;
    watch->object = go;
    watch->self = watch;
    watch->token = go->LifeToken();
    eng::Destroy(go);
    app.StepFrames(1);
    EXPECT_FALSE(sawObject);
    EXPECT_FALSE(sawSelf);
    EXPECT_FALSE(tokenAlive);
}

TEST(Weak, CopiesAndMovesKeepTheReference) {
    struct Case {
        const char* label;
        std::function<eng::Weak<Plain>(eng::Weak<Plain>&)> pass;
        bool sourceKeeps;
    };
    const Case cases[] = {
        {"copy made", [](eng::Weak<Plain>& w) { return eng::Weak<Plain>(w); }, true},
        {"copy assigned",
         [](eng::Weak<Plain>& w) {
             // Starts empty, so that the assignment operator does the work and not a constructor.
             eng::Weak<Plain> to;
             to = w;
             return to;
         },
         true},
        {"moved", [](eng::Weak<Plain>& w) { return eng::Weak<Plain>(std::move(w)); }, false},
        {"move assigned",
         [](eng::Weak<Plain>& w) {
             eng::Weak<Plain> to;
             to = std::move(w);
             return to;
         },
         false},
    };
    for (const Case& c : cases) {
        auto object = std::make_unique<Plain>();
        eng::Weak<Plain> source(object.get());
        eng::Weak<Plain> passed = c.pass(source);
        EXPECT_EQ(passed.Get(), object.get()) << c.label;
        // The object still lives here, so a null source can only come from the move having emptied
        // it.
        EXPECT_EQ(source.Get(), c.sourceKeeps ? object.get() : nullptr) << c.label;
        object.reset();
        EXPECT_EQ(passed.Get(), nullptr) << c.label;
        EXPECT_EQ(source.Get(), nullptr) << c.label;
    }
}
