/*
 * Checks delayed calls and routines by stepping a test app through simulated time and counting
 * what ran. Ticker is the common subject: its delayed methods raise a counter, and its routines
 * append to a list of steps. The delayed-call tests cover timing, cancelling, order among equal
 * due times and calls made while others run. The routine tests cover when segments resume and what
 * ends them, with the scheduler's routine count showing that ended routines are really dropped.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/testing/TestApp.h"

using eng::GameObject;

namespace {

struct Ticker : eng::Behaviour {
    int ticks = 0;
    std::vector<std::string> steps;
    // Must be set before a scheduled Run comes due, since calling an empty std::function throws.
    std::function<void()> onRun;
    void Tick() { ++ticks; }
    void Run() { onRun(); }
    // Cancels the pending Tick calls, not itself. It counts in ticks too, so a total of 1 means
    // that this ran and no Tick did.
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
    // Has no end of its own, so it goes on until something stops it. Each resume adds a step,
    // which makes a growing list the sign that it is still running.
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
    // Deactivating the object must not hold back its calls. With 0.5 and 1.0 as due times, the
    // clock is read at 0.4, 0.6 and 1.1 seconds, giving 0, 1 and 2 ticks.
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

    // The form without a method drops all of this behaviour's calls, so the count stays at the 1
    // left by CancelSelf.
    t->Invoke(&Ticker::Tick, 0.1f);
    t->CancelInvoke();
    app.StepSeconds(1.0f);
    EXPECT_EQ(t->ticks, 1);
}

// Both calls are due when the frame begins, yet the first one can still withdraw the second, on
// its own object or on another.
TEST(DelayedCalls, ACallCancelledByAnEarlierOneDueTheSameFrameNeverRuns) {
    struct Case {
        const char* how;
        bool sameObject;
        void (*cancel)(Ticker&);
    };
    const Case cases[] = {
        {"its method, same object", true, [](Ticker& t) { t.CancelInvoke(&Ticker::Tick); }},
        {"every call, same object", true, [](Ticker& t) { t.CancelInvoke(); }},
        {"its method, other object", false, [](Ticker& t) { t.CancelInvoke(&Ticker::Tick); }},
    };
    for (const Case& c : cases) {
        eng::testing::TestApp app;
        auto* a = GameObject::Create("A")->AddComponent<Ticker>();
        Ticker* b = c.sameObject ? a : GameObject::Create("B")->AddComponent<Ticker>();
        bool pendingInside = false;
        // The lambda captures locals by reference, so it has to run while this loop pass is still
        // going, as it does in the single frame stepped below.
        a->onRun = [&] {
            pendingInside = b->IsInvoking(&Ticker::Tick);
            c.cancel(*b);
        };
        a->Invoke(&Ticker::Run, 0.001f);
        b->Invoke(&Ticker::Tick, 0.002f);  // due in the same frame, after the cancelling call
        app.StepFrames(1);
        // Shows both that the cancelling call ran and that Tick was still waiting then. Without
        // it, a Tick that was never scheduled would pass the next check as well.
        EXPECT_TRUE(pendingInside) << c.how;
        EXPECT_EQ(b->ticks, 0) << c.how;
        EXPECT_FALSE(b->IsInvoking()) << c.how;
    }
}

TEST(DelayedCalls, DestroyedOwnerNeverRunsItsCalls) {
    eng::testing::TestApp app;
    auto* t = GameObject::Create("T")->AddComponent<Ticker>();
    t->Invoke(&Ticker::Tick, 0.1f);
    eng::Destroy(&t->gameObject());
    app.StepSeconds(1.0f);  // nothing to observe but a clean run under the sanitizers
    EXPECT_EQ(app.app().world().objectCount(), 0u);
}

// Cancelled calls give up their places at once and new calls take them: the order among calls due
// at the same time stays the order they were made in.
TEST(DelayedCalls, EqualDueTimesRunInTheOrderMadeWhenCancelsLeaveGaps) {
    // Logs its object's name, which is the letter used in the steps, so the log reads directly as
    // the order of calls.
    struct Caller : eng::Behaviour {
        std::vector<std::string>* log = nullptr;
        void Call() { log->push_back(name()); }
    };
    // The steps all run before time moves, so every call has the same due time. In the first case
    // B and C are cancelled, leaving A, D, E, F: D comes before E and F even if it took over B's
    // place.
    struct Case {
        const char* how;
        std::vector<std::string> steps;  // "+X" schedules X's call, "-X" cancels it
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"freed places reused", {"+A", "+B", "+C", "-B", "+D", "+E", "-C", "+F"}, {"A", "D", "E", "F"}},
        {"most cancelled, so the queue is swept",
         {"+A", "+B", "+C", "+D", "-A", "-B", "-C", "+E", "+F"},
         {"D", "E", "F"}},
        {"gaps all through a batch longer than the scheduler reads ahead",
         {"+A", "+B", "+C", "+D", "+E", "+F", "+G", "+H", "+I", "+J", "+K", "+L", "-B", "-E", "-H", "-K",
          "-L"},
         {"A", "C", "D", "F", "G", "I", "J"}},
    };
    for (const Case& c : cases) {
        eng::testing::TestApp app;
        std::vector<std::string> log;
        std::map<std::string, Caller*> callers;
        for (const std::string& step : c.steps) {
            const std::string who = step.substr(1);
            // A reference into the map: a letter seen for the first time yields null, and the
            // object created below is stored for later steps with that letter.
            Caller*& caller = callers[who];
            if (!caller) {
                caller = GameObject::Create(who)->AddComponent<Caller>();
                caller->log = &log;
            }
            if (step[0] == '+') {
                caller->Invoke(&Caller::Call, 0.5f);
            } else {
                // No letter is scheduled twice in these cases, so dropping all of the caller's
                // calls removes just the one.
                caller->CancelInvoke();
            }
        }
        app.StepSeconds(1.0f);
        EXPECT_EQ(log, c.expected) << c.how;
    }
}

TEST(DelayedCalls, ACallMadeByTheBatchWaitsForTheNextFrameAlsoInACancelledCallsPlace) {
    eng::testing::TestApp app;
    auto* a = GameObject::Create("A")->AddComponent<Ticker>();
    auto* b = GameObject::Create("B")->AddComponent<Ticker>();
    a->onRun = [b] {
        b->CancelInvoke(&Ticker::Tick);
        // A delay of zero is due at once, and the place just freed lies in the batch now running.
        // If the new call were run from there, ticks would already be 1 after the first frame.
        b->Invoke(&Ticker::Tick, 0);
    };
    a->Invoke(&Ticker::Run, 0.001f);
    b->Invoke(&Ticker::Tick, 0.002f);  // due in the same frame, after the cancelling call
    app.StepFrames(1);
    EXPECT_EQ(b->ticks, 0);
    EXPECT_TRUE(b->IsInvoking(&Ticker::Tick));
    app.StepFrames(1);
    EXPECT_EQ(b->ticks, 1);
}

// What a behaviour has scheduled is kept in a record that is handed to another behaviour once the
// first has nothing left: whoever holds a record now, each behaviour's calls and routines stay its
// own.
TEST(DelayedCalls, BehavioursTakingTurnsWithTheSchedulersRecordsKeepTheirOwnSchedule) {
    eng::testing::TestApp app;
    auto* a = GameObject::Create("A")->AddComponent<Ticker>();
    auto* b = GameObject::Create("B")->AddComponent<Ticker>();
    auto* c = GameObject::Create("C")->AddComponent<Ticker>();
    a->Invoke(&Ticker::Tick, 0.1f);
    app.StepSeconds(0.2f);  // a ran its call and has nothing left
    // From here a, b and c schedule and cancel in turn, so that a record may pass from one to
    // another. A mix-up would show as a lost call, an extra tick or a routine stopped for the
    // wrong behaviour.
    b->Invoke(&Ticker::Tick, 0.5f);
    a->StartRoutine(a->Forever());
    a->Invoke(&Ticker::Tick, 0.5f);
    c->Invoke(&Ticker::Tick, 0.5f);
    c->CancelInvoke();  // c gives its record back at once
    b->StartRoutine(b->Forever());
    a->CancelInvoke();  // a keeps its routine
    EXPECT_FALSE(a->IsInvoking());
    EXPECT_TRUE(b->IsInvoking(&Ticker::Tick));
    b->StopAllRoutines();  // b keeps its call
    EXPECT_TRUE(b->IsInvoking(&Ticker::Tick));
    // Destroying c, which has nothing scheduled any more, must leave the schedules of a and b
    // alone.
    eng::Destroy(&c->gameObject());
    const std::size_t aSteps = a->steps.size(), bSteps = b->steps.size();
    // Passes the 0.5 second due time. The tick of b runs, while a stays at the 1 from the start
    // because its second call was cancelled.
    app.StepSeconds(0.6f);
    EXPECT_EQ(a->ticks, 1);
    EXPECT_EQ(b->ticks, 1);
    EXPECT_GT(a->steps.size(), aSteps);
    // The routine of b was stopped right after its first segment, so no step is added to that one.
    EXPECT_EQ(b->steps.size(), bSteps);
    EXPECT_EQ(app.app().scheduler().RoutineCount(), 1u);
    a->StopAllRoutines();
    // Stopping routines and running out of calls must not keep b from scheduling again.
    b->Invoke(&Ticker::Tick, 0.1f);
    app.StepSeconds(0.2f);
    EXPECT_EQ(b->ticks, 2);
    EXPECT_EQ(app.app().scheduler().RoutineCount(), 0u);
}

TEST(Routines, FirstSegmentRunsAtOnceThenWaitsOnFrameTime) {
    eng::testing::TestApp app;
    auto* t = GameObject::Create("T")->AddComponent<Ticker>();
    t->StartRoutine(t->Steps());
    EXPECT_EQ(t->steps, (std::vector<std::string>{"first"}));
    app.StepSeconds(0.45f);
    EXPECT_EQ(t->steps.size(), 1u);
    // Frames are stepped singly to catch the very frame in which the wait ends, before the
    // following one adds another step. The limit of ten makes a wait that never ends fail the
    // assertion below instead of looping forever.
    int guard = 0;
    while (t->steps.size() == 1 && guard++ < 10)
        app.StepFrames(1);
    ASSERT_EQ(t->steps.size(), 2u);  // the wait is over, and the next frame is not here yet
    app.StepFrames(1);
    EXPECT_EQ(t->steps.back(), "next frame");
    EXPECT_EQ(app.app().scheduler().RoutineCount(), 0u);
}

TEST(Routines, StopWithTheirHost) {
    // Each case ends the routine of one host in a different way, while a second host runs the same
    // routine as a control.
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
        auto* other = GameObject::Create("Other")->AddComponent<Ticker>();
        eng::RoutineHandle h = t->StartRoutine(t->Forever());
        other->StartRoutine(other->Forever());
        app.StepSeconds(0.25f);
        // In the destroy case t no longer points to a live object after the step, so the weak
        // reference decides whether its steps may be read.
        eng::Weak<Ticker> weak(t);
        std::size_t before = t->steps.size(), otherBefore = other->steps.size();
        c.stop(*t, h);
        app.StepSeconds(0.5f);
        if (weak) {
            EXPECT_EQ(t->steps.size(), before) << c.how;
        }
        EXPECT_GT(other->steps.size(), otherBefore) << c.how;  // another host's routine goes on
        // The one left is the other host's. This check also covers the destroyed host, whose steps
        // can't be looked at.
        EXPECT_EQ(app.app().scheduler().RoutineCount(), 1u) << c.how;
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
            // Called from inside the routine being stopped: the current segment still runs on to
            // its next wait, but is never resumed from there. That gives 2 runs, not 3.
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

// A shared host runs routines of objects that come and go; each ends with its owner.
TEST(Routines, ARoutineOnAnotherHostEndsWithItsOwner) {
    struct Case {
        const char* how;
        void (*end)(GameObject& owner);
    };
    const Case cases[] = {
        {"owner destroyed", [](GameObject& o) { eng::Destroy(&o); }},
        {"owner's parent destroyed",
         [](GameObject& o) { eng::Destroy(&o.transform().parent()->gameObject()); }},
    };
    for (const Case& c : cases) {
        eng::testing::TestApp app;
        auto* host = GameObject::Create("Host")->AddComponent<Ticker>();
        GameObject* parent = GameObject::Create("Parent");
        auto* owner = GameObject::Create("Skill", &parent->transform())->AddComponent<Ticker>();
        // The host runs the routine, while the second argument names the behaviour whose life
        // bounds it. The routine's body uses the owner's members, so it must not resume once the
        // owner is gone.
        host->StartRoutine(owner->Forever(), *owner);
        app.StepSeconds(0.25f);
        // One step comes from the start itself, and two more from the waits ending near 0.1 and
        // 0.2 seconds.
        EXPECT_GE(owner->steps.size(), 3u) << c.how;  // it runs while its owner lives
        c.end(owner->gameObject());
        app.StepSeconds(0.5f);  // a resume into the freed owner would stop the sanitizer build
        EXPECT_EQ(app.app().scheduler().RoutineCount(), 0u) << c.how;
        // The host is untouched, so the routine ended because of its owner and not because its
        // host stopped.
        EXPECT_TRUE(host->isActiveAndEnabled()) << c.how;
    }
}
