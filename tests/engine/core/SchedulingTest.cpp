#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/testing/TestApp.h"

using eng::GameObject;

namespace {

struct Ticker : eng::Behaviour {
    int ticks = 0;
    std::vector<std::string> steps;
    void Tick() { ++ticks; }
    void CancelSelf() {
        ++ticks;
        CancelInvoke(&Ticker::Tick);
    }
    eng::Routine Steps() {
        steps.push_back("first");
        co_await eng::Wait(0.5f);
        steps.push_back("after wait");
        co_await eng::NextFrame();
        steps.push_back("next frame");
    }
    eng::Routine Forever() {
        for (;;) {
            steps.push_back("tick");
            co_await eng::Wait(0.1f);
        }
    }
};

}  // namespace

TEST(DelayedCalls, RunOnFrameTimeAlsoWhileInactiveAndSeveralPerMethod) {
    eng::testing::TestApp app;
    auto* t = GameObject::Create("T")->AddComponent<Ticker>();
    t->Invoke(&Ticker::Tick, 0.5f);
    t->Invoke(&Ticker::Tick, 1.0f);
    EXPECT_TRUE(t->IsInvoking(&Ticker::Tick));
    t->gameObject().SetActive(false);
    app.StepSeconds(0.4f);
    EXPECT_EQ(t->ticks, 0);
    app.StepSeconds(0.2f);
    EXPECT_EQ(t->ticks, 1);
    app.StepSeconds(0.5f);
    EXPECT_EQ(t->ticks, 2);
    EXPECT_FALSE(t->IsInvoking(&Ticker::Tick));
}

TEST(DelayedCalls, CancelStopsPendingCallsOfThatMethodOnly) {
    eng::testing::TestApp app;
    auto* t = GameObject::Create("T")->AddComponent<Ticker>();
    t->Invoke(&Ticker::Tick, 0.1f);
    t->Invoke(&Ticker::Tick, 0.2f);
    t->Invoke(&Ticker::CancelSelf, 0.05f);  // runs first and cancels both ticks
    app.StepSeconds(1.0f);
    EXPECT_EQ(t->ticks, 1);

    t->Invoke(&Ticker::Tick, 0.1f);
    t->CancelInvoke();
    app.StepSeconds(1.0f);
    EXPECT_EQ(t->ticks, 1);
}

TEST(DelayedCalls, DestroyedOwnerNeverRunsItsCalls) {
    eng::testing::TestApp app;
    auto* t = GameObject::Create("T")->AddComponent<Ticker>();
    t->Invoke(&Ticker::Tick, 0.1f);
    eng::Destroy(&t->gameObject());
    app.StepSeconds(1.0f);  // nothing to observe but a clean run under the sanitizers
    EXPECT_EQ(app.app().world().objectCount(), 0u);
}

TEST(Routines, FirstSegmentRunsAtOnceThenWaitsOnFrameTime) {
    eng::testing::TestApp app;
    auto* t = GameObject::Create("T")->AddComponent<Ticker>();
    t->StartRoutine(t->Steps());
    EXPECT_EQ(t->steps, (std::vector<std::string>{"first"}));
    app.StepSeconds(0.45f);
    EXPECT_EQ(t->steps.size(), 1u);
    int guard = 0;
    while (t->steps.size() == 1 && guard++ < 10)
        app.StepFrames(1);
    ASSERT_EQ(t->steps.size(), 2u);  // the wait is over, and the next frame is not here yet
    app.StepFrames(1);
    EXPECT_EQ(t->steps.back(), "next frame");
    EXPECT_EQ(app.app().scheduler().RoutineCount(), 0u);
}

TEST(Routines, StopWithTheirHost) {
    struct Case {
        const char* how;
        void (*stop)(Ticker&, eng::RoutineHandle);
    };
    const Case cases[] = {
        {"StopRoutine", [](Ticker& t, eng::RoutineHandle h) { t.StopRoutine(h); }},
        {"StopAllRoutines", [](Ticker& t, eng::RoutineHandle) { t.StopAllRoutines(); }},
        {"deactivate", [](Ticker& t, eng::RoutineHandle) { t.gameObject().SetActive(false); }},
        {"destroy", [](Ticker& t, eng::RoutineHandle) { eng::Destroy(&t.gameObject()); }},
    };
    for (const Case& c : cases) {
        eng::testing::TestApp app;
        auto* t = GameObject::Create("T")->AddComponent<Ticker>();
        eng::RoutineHandle h = t->StartRoutine(t->Forever());
        app.StepSeconds(0.25f);
        eng::Weak<Ticker> weak(t);
        std::size_t before = t->steps.size();
        c.stop(*t, h);
        app.StepSeconds(0.5f);
        if (weak) {
            EXPECT_EQ(t->steps.size(), before) << c.how;
        }
        EXPECT_EQ(app.app().scheduler().RoutineCount(), 0u) << c.how;
    }
}

TEST(Routines, ARoutineMayStopItself) {
    eng::testing::TestApp app;
    struct SelfStopper : eng::Behaviour {
        int runs = 0;
        eng::Routine Run() {
            ++runs;
            co_await eng::NextFrame();
            ++runs;
            StopAllRoutines();
            co_await eng::NextFrame();
            ++runs;
        }
    };
    auto* s = GameObject::Create("S")->AddComponent<SelfStopper>();
    s->StartRoutine(s->Run());
    app.StepFrames(5);
    EXPECT_EQ(s->runs, 2);
    EXPECT_EQ(app.app().scheduler().RoutineCount(), 0u);
}
