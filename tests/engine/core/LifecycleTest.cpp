#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"
#include "engine/testing/TestApp.h"

using eng::GameObject;
using Log = std::vector<std::string>;

namespace {

Log Only(const Log& log, const std::string& hook) {
    Log out;
    for (const auto& l : log) {
        if (l.find(hook) != std::string::npos) out.push_back(l);
    }
    return out;
}

Log* g_notes = nullptr;
void NoteHook(std::string what) {
    g_notes->push_back(std::move(what));
}

struct StartOnly : eng::Component {
    void Start() override { NoteHook("StartOnly:Start"); }
};
struct FixedOnly : eng::Behaviour {
    void FixedUpdate(float) override { NoteHook("FixedOnly:FixedUpdate"); }
};
struct LateOnly : eng::Component {
    void LateUpdate(float) override { NoteHook("LateOnly:LateUpdate"); }
};
struct FocusOnly : eng::Behaviour {
    void OnApplicationFocus(bool) override { NoteHook("FocusOnly:OnApplicationFocus"); }
};
struct UpdateBase : eng::Behaviour {
    std::string label = "UpdateBase";
    void Update(float) override { NoteHook(label + ":Update"); }
};
struct InheritsUpdate : UpdateBase {
    InheritsUpdate() { label = "InheritsUpdate"; }
};
struct MadeByName : eng::Behaviour {
    void Update(float) override { NoteHook("MadeByName:Update"); }
};

}  // namespace

TEST(Lifecycle, HooksRunInOrderAndStartWaitsForTheFrame) {
    Log log;  // outlives the app, whose teardown still runs hooks
    eng::testing::TestApp app;
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Recorder>(&log, "a");
    // Awake and OnEnable run inside AddComponent; Start only once the frame comes round.
    EXPECT_EQ(log, (Log{"a:Awake", "a:OnEnable"}));
    app.StepFrames(1, 0.02f);
    EXPECT_EQ(log, (Log{"a:Awake", "a:OnEnable", "a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));

    log.clear();
    go->SetActive(false);
    app.StepFrames(1, 0.02f);
    go->SetActive(true);
    EXPECT_EQ(log, (Log{"a:OnDisable", "a:OnEnable"}));  // no second Awake or Start
}

TEST(Lifecycle, InactiveObjectGetsNoCallbacksAndAwakesOnFirstActivation) {
    Log log;  // outlives the app, whose teardown still runs hooks
    eng::testing::TestApp app;
    GameObject* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("Child", &parent->transform());
    child->AddComponent<Recorder>(&log, "c");
    app.StepFrames(3);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    app.StepFrames(1);
    EXPECT_EQ(log.front(), "c:Awake");
    EXPECT_EQ(Only(log, "Start").size(), 1u);
}

TEST(Lifecycle, DisabledBehaviourSkipsUpdatesButStillAwakes) {
    Log log;  // outlives the app, whose teardown still runs hooks
    eng::testing::TestApp app;
    GameObject* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>(&log, "a");
    r->SetEnabled(false);
    app.StepFrames(2);
    EXPECT_EQ(log, (Log{"a:Awake", "a:OnEnable", "a:OnDisable"}));
    r->SetEnabled(true);
    app.StepFrames(1);
    EXPECT_EQ(Only(log, "Start"), (Log{"a:Start"}));
    EXPECT_EQ(Only(log, ":Update"), (Log{"a:Update"}));
}

TEST(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
    Log log;  // outlives the app, whose teardown still runs hooks
    eng::testing::TestApp app;
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", &parent->transform());
    parent->AddComponent<Recorder>(&log, "p");
    child->AddComponent<Recorder>(&log, "c");
    app.StepFrames(1);
    eng::Weak<GameObject> weakChild(child);

    struct Killer : eng::Behaviour {
        GameObject* target = nullptr;
        void Update(float) override { eng::Destroy(target); }
    };
    auto* killer = GameObject::Create("Killer")->AddComponent<Killer>();
    killer->target = parent;
    log.clear();
    app.StepFrames(1);
    // The doomed objects still ran their LateUpdate of that frame, then went down with their hooks.
    EXPECT_EQ(Only(log, "LateUpdate").size(), 2u);
    EXPECT_EQ(Only(log, "OnDisable").size(), 2u);
    EXPECT_EQ(Only(log, "OnDestroy").size(), 2u);
    EXPECT_EQ(weakChild.Get(), nullptr);
}

TEST(Lifecycle, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    Log log;  // outlives the app, whose teardown still runs hooks
    eng::testing::TestApp app;
    eng::testing::LogCapture capture;
    struct Thrower : eng::Behaviour {
        void Update(float) override { throw std::runtime_error("boom"); }
    };
    GameObject::Create("Bad")->AddComponent<Thrower>();
    GameObject::Create("Good")->AddComponent<Recorder>(&log, "g");
    app.StepFrames(1);
    EXPECT_TRUE(capture.Contains("exception in Update on \"Bad\": boom"));
    EXPECT_EQ(Only(log, "LateUpdate").size(), 1u);
}

TEST(Lifecycle, FixedStepsFollowTheAccumulatorWithAtMostFivePerFrame) {
    Log log;  // outlives the app, whose teardown still runs hooks
    eng::testing::TestApp app;
    GameObject::Create("A")->AddComponent<Recorder>(&log, "a");
    struct Case {
        float frame;
        int frames;
        std::size_t steps;
    };
    for (const Case& c :
         {Case{1.0f / 60, 60, 50}, Case{0.02f, 10, 10}, Case{0.5f, 2, 10}, Case{0.01f, 4, 2}}) {
        app.StepFrames(1, 0.02f);  // gets Start out of the way
        log.clear();
        app.StepFrames(c.frames, c.frame);
        EXPECT_EQ(Only(log, "FixedUpdate").size(), c.steps) << "frame " << c.frame << " x" << c.frames;
    }
}

TEST(Lifecycle, FindObjectOfTypeSeesOnlyActiveObjects) {
    Log log;  // outlives the app, whose teardown still runs hooks
    eng::testing::TestApp app;
    GameObject* a = GameObject::Create("A");
    auto* r = a->AddComponent<Recorder>(&log, "a");
    EXPECT_EQ(app.app().world().FindObjectOfType<Recorder>(), r);
    a->SetActive(false);
    EXPECT_EQ(app.app().world().FindObjectOfType<Recorder>(), nullptr);
}

TEST(Lifecycle, DisablingOthersDuringAnUpdatePassSkipsThemAtOnce) {
    Log log;
    eng::testing::TestApp app;
    struct Switcher : eng::Behaviour {
        std::vector<eng::Behaviour*> targets;
        void Update(float) override {
            for (auto* t : targets)
                t->SetEnabled(!t->enabled());
        }
    };
    auto* switcher = GameObject::Create("S")->AddComponent<Switcher>();
    std::vector<Recorder*> recorders;
    for (int i = 0; i < 4; ++i)
        recorders.push_back(GameObject::Create("R")->AddComponent<Recorder>(&log, std::to_string(i)));
    app.StepFrames(1);
    switcher->targets = {recorders[1], recorders[3]};
    log.clear();
    app.StepFrames(1);  // 1 and 3 go off during the pass: they see no Update or LateUpdate
    EXPECT_EQ(Only(log, ":Update"), (Log{"0:Update", "2:Update"}));
    EXPECT_EQ(Only(log, "LateUpdate"), (Log{"0:LateUpdate", "2:LateUpdate"}));
    log.clear();
    app.StepFrames(2);  // back on the next frame, off again the one after
    EXPECT_EQ(Only(log, "OnEnable").size(), 2u);
    EXPECT_EQ(Only(log, "OnDisable").size(), 2u);
}

// A pass calls the components whose class overrides its hook (itself or through a base), whether
// they were added in code or made by name from a template.
TEST(Lifecycle, EachPassReachesTheComponentsThatOverrideItsHook) {
    Log notes;
    g_notes = &notes;
    {
        eng::testing::TestApp app;
        eng::ComponentRegistry::Register<MadeByName>("MadeByName");
        GameObject* o = GameObject::Create("O");
        o->AddComponent<StartOnly>();
        o->AddComponent<FixedOnly>();
        o->AddComponent<LateOnly>();
        o->AddComponent<FocusOnly>();
        o->AddComponent<InheritsUpdate>();
        eng::Instantiate(
            eng::Template("Prefabs/Named", {{"name", "N"}, {"components", {{{"type", "MadeByName"}}}}}));
        app.StepFrames(1, 0.02f);
        app.app().SetFocus(false);
    }
    g_notes = nullptr;
    EXPECT_EQ(notes, (Log{"StartOnly:Start", "FixedOnly:FixedUpdate", "InheritsUpdate:Update",
                          "MadeByName:Update", "LateOnly:LateUpdate", "FocusOnly:OnApplicationFocus"}));
}
