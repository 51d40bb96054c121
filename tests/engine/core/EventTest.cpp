/*
 * Subscribes methods and lambdas to an Event, raises it and checks who was called and in what
 * order. Handlers run in the order they were added, and a raise works on the list as it stood when
 * the raise began, so adding or removing inside a handler shows only in later raises. Handlers
 * bound to a component also depend on its life: once it is destroyed they are skipped without
 * having been removed. An exception stays within the handler that threw it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestApp.h"

namespace {

struct Listener {
    std::vector<int> got;
    void On(int v) { got.push_back(v); }
    // The sign tells the two methods apart in the same list.
    void Other(int v) { got.push_back(-v); }
};

}  // namespace

TEST(Event, RemoveIsByObjectAndMethodAndIgnoresWhatIsNotThere) {
    eng::Event<int> ev;
    Listener a, b;
    ev.Add(&a, &Listener::On);
    ev.Add(&a, &Listener::Other);
    ev.Add(&b, &Listener::On);
    ev.Remove(&a, &Listener::On);
    ev.Remove(&b, &Listener::Other);  // never added: nothing happens
    // Left are Other on a and On on b, hence -3 and 3: removing one method of an object leaves its
    // other one subscribed.
    ev(3);
    EXPECT_EQ(a.got, (std::vector<int>{-3}));
    EXPECT_EQ(b.got, (std::vector<int>{3}));
}

TEST(Event, HandlersSeeASnapshotAndMayUnsubscribeDuringTheCall) {
    eng::Event<int> ev;
    std::vector<std::string> calls;
    // The token is captured by reference because it gets its value only when Add returns, which is
    // before the first raise.
    eng::EventToken first = ev.Add([&](int) {
        calls.push_back("first");
        // The handler removes itself while it runs and then goes on using its captures, so the
        // event must keep it alive until it returns.
        ev.Remove(first);
        ev.Add([&](int) { calls.push_back("added"); });
    });
    ev.Add([&](int) { calls.push_back("second"); });
    ev(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    ev(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "added"}));
}

TEST(Event, HandlerOnADestroyedComponentIsSkipped) {
    eng::testing::TestApp app;
    struct Sub : eng::Behaviour {
        int* hits = nullptr;
        void On(int) { ++*hits; }
    };
    int hits = 0;
    eng::Event<int> ev;
    auto* s = eng::GameObject::Create("S")->AddComponent<Sub>();
    // The counter lives in the test, since it is read after the component is gone.
    s->hits = &hits;
    ev.Add(s, &Sub::On);
    ev(1);
    eng::Destroy(&s->gameObject());
    // Lets the deferred destruction happen; the subscription is left in place on purpose.
    app.StepFrames(1);
    ev(2);
    EXPECT_EQ(hits, 1);
}

TEST(Event, AFailingHandlerIsLoggedWithItsObjectsNameAndTheOthersStillRun) {
    eng::testing::TestApp app;
    eng::testing::LogCapture capture;
    struct Failing : eng::Behaviour {
        void On(int) { throw std::runtime_error("boom"); }
    };
    eng::Event<int> ev;
    ev.Add(eng::GameObject::Create("Turret")->AddComponent<Failing>(), &Failing::On);
    int after = 0;
    ev.Add([&](int) { ++after; });
    ev(1);
    EXPECT_TRUE(capture.Contains("exception in event handler on \"Turret\": boom"));
    EXPECT_EQ(after, 1);
}

// Each raise, nested or not, calls the handlers present when it began, whatever changes meanwhile.
TEST(Event, NestedRaisesEachCallTheHandlersPresentWhenTheyBegan) {
    eng::Event<int> ev;
    std::vector<std::string> calls;
    auto note = [&](const char* who, int v) { calls.push_back(who + std::to_string(v)); };
    eng::EventToken second;
    // The raise of 1 begins with a, b and c, and a at once raises 2 with the same three. Removing
    // b and adding d during that inner raise changes neither: b2 and c2 still run, then b1 and c1.
    // The raise of 3 is the first to see a, c and d.
    ev.Add([&](int v) {
        note("a", v);
        if (v == 1) ev(2);
        if (v == 2) {
            ev.Remove(second);
            ev.Add([&](int w) { note("d", w); });
        }
    });
    second = ev.Add([&](int v) { note("b", v); });
    ev.Add([&](int v) { note("c", v); });
    ev(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2", "b2", "c2", "b1", "c1"}));
    calls.clear();
    ev(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a3", "c3", "d3"}));
}
