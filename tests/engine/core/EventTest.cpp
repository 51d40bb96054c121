#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestApp.h"

namespace {

struct Listener {
    std::vector<int> got;
    void On(int v) { got.push_back(v); }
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
    ev(3);
    EXPECT_EQ(a.got, (std::vector<int>{-3}));
    EXPECT_EQ(b.got, (std::vector<int>{3}));
}

TEST(Event, HandlersSeeASnapshotAndMayUnsubscribeDuringTheCall) {
    eng::Event<int> ev;
    std::vector<std::string> calls;
    eng::EventToken first = ev.Add([&](int) {
        calls.push_back("first");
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
    s->hits = &hits;
    ev.Add(s, &Sub::On);
    ev(1);
    eng::Destroy(&s->gameObject());
    app.StepFrames(1);
    ev(2);
    EXPECT_EQ(hits, 1);
}
