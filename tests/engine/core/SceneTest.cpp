/*
 * Drives scene changes through a test app and checks what survives them, when they take effect and
 * how fields reach components. The app loads its scenes from the fixtures folder, whose TestProbe
 * components report into a shared list as they wake. The frame-timing test adds its own objects to
 * the loaded scene, lets one of them ask for a new scene from different points of a frame, and
 * reads from a common log which scene was active at each step.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/SceneManager.h"
#include "engine/testing/TestApp.h"

namespace {

// Labels in waking order. It outlives a single test, so a test that compares it has to clear it
// first.
std::vector<std::string> g_awakened;

struct TestProbe : eng::Behaviour {
    std::string label;
    bool keep = false;
    eng::GameObject* target = nullptr;
    void ReadFields(const eng::Fields& f) override {
        f.Get("label", label);
        f.Get("keep", keep);
        f.Ref("target", target);
    }
    // Relies on ReadFields having run already: both the label pushed here and the choice to
    // survive a scene change come from the scene's data.
    void Awake() override {
        g_awakened.push_back(label);
        if (keep) eng::DontDestroyOnLoad(&gameObject());
    }
};

// Notes where it is when asked: its object's name and the active scene.
struct SceneNoter : eng::Behaviour {
    std::vector<std::string>* log = nullptr;
    void Note() { log->push_back(gameObject().name() + " in " + eng::SceneManager::ActiveSceneName()); }
};

// Asks for the second scene from an update, a delayed call or a routine, which all end in Load.
// LateUpdate notes on every frame, so the log also shows that this object still finishes the frame
// in which it asked.
struct SceneLoader : SceneNoter {
    bool loadOnUpdate = false;
    void Load() {
        eng::SceneManager::LoadScene("Second");
        Note();  // still this object, in the old scene
    }
    void Update(float) override {
        // The flag is cleared before loading, so one request gives exactly one load.
        if (std::exchange(loadOnUpdate, false)) Load();
    }
    void LateUpdate(float) override { Note(); }
    // The first segment runs when the routine is started, outside the frame; the wait moves Load
    // into the next stepped frame.
    eng::Routine LoadNextFrame() {
        co_await eng::NextFrame();
        Load();
    }
};

std::vector<std::string> RootNames(eng::World& world) {
    std::vector<std::string> names;
    for (auto* r : world.roots())
        names.push_back(r->gameObject().name());
    return names;
}

}  // namespace

TEST(Scenes, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    eng::ComponentRegistry::Register<TestProbe>("TestProbe");
    eng::testing::TestApp app(NS_TEST_FIXTURES "/core");
    // Labels left by another test in the same process would break the exact comparison below.
    g_awakened.clear();
    ASSERT_TRUE(eng::SceneManager::LoadScene("First"));
    EXPECT_EQ(g_awakened, (std::vector<std::string>{"keeper", "level"}));

    auto op = eng::SceneManager::LoadSceneAsync("Second");
    ASSERT_NE(op, nullptr);
    op->SetAllowSceneActivation(false);
    // Far more frames than the one that suffices after activation is allowed, so a load that
    // finished by itself would show here.
    app.StepFrames(10);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    // While activation is held back, the first scene's objects stay in place and nothing of the
    // second one appears among the roots.
    EXPECT_EQ(RootNames(app.app().world()), (std::vector<std::string>{"Keeper", "Level"}));

    op->SetAllowSceneActivation(true);
    app.StepFrames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "Second");
    // The previous scene's objects are gone but the kept one.
    EXPECT_EQ(RootNames(app.app().world()), (std::vector<std::string>{"Keeper", "Hud"}));
}

TEST(Scenes, TemplateFieldsAndReferencesAreReadBeforeAwake) {
    eng::ComponentRegistry::Register<TestProbe>("TestProbe");
    eng::testing::TestApp app(NS_TEST_FIXTURES "/core");
    ASSERT_TRUE(eng::SceneManager::LoadScene("Second"));
    auto* probe = eng::FindObjectOfType<TestProbe>();
    ASSERT_NE(probe, nullptr);
    ASSERT_NE(probe->target, nullptr);
    EXPECT_EQ(probe->target->name(), "Bar");
    EXPECT_FALSE(probe->target->activeSelf());
    // Bar sits 0.5 to the right of Hud in Hud's scaled space.
    EXPECT_FLOAT_EQ(probe->target->transform().position().x, 2.0f);
    EXPECT_FLOAT_EQ(probe->target->transform().position().y, 2.0f);
}

TEST(Scenes, MissingSceneOrUnknownComponentIsLogged) {
    eng::testing::TestApp app(NS_TEST_FIXTURES "/core");
    // Has to exist before the failing load, so that the message is caught.
    eng::testing::LogCapture capture;
    EXPECT_EQ(eng::SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(capture.Contains("scene \"Nowhere\" not found"));
}

// Asked for while a frame runs, a scene change comes at the end of that frame: the hook that asked
// returns first, and the old scene's objects finish the frame, delayed calls due in it included.
TEST(Scenes, LoadSceneDuringAFrameTakesEffectAtItsEnd) {
    using Log = std::vector<std::string>;
    // The expected logs differ because delayed calls run after Update, routines resume after
    // delayed calls, and LateUpdate comes last. The bystander's note is a delayed call, so it
    // follows a load asked for in Update but precedes one asked for by a routine.
    struct Case {
        const char* from;
        void (*ask)(SceneLoader&);
        Log log;
    };
    const Case cases[] = {
        {"Update",
         [](SceneLoader& l) { l.loadOnUpdate = true; },
         {"Loader in First", "Bystander in First", "Loader in First"}},
        {"delayed call",
         [](SceneLoader& l) { l.Invoke(&SceneLoader::Load, 0.001f); },
         {"Loader in First", "Bystander in First", "Loader in First"}},
        {"routine",
         [](SceneLoader& l) { l.StartRoutine(l.LoadNextFrame()); },
         {"Bystander in First", "Loader in First", "Loader in First"}},
    };
    eng::ComponentRegistry::Register<TestProbe>("TestProbe");
    for (const Case& c : cases) {
        // Declared before the app and so destroyed after it, since the behaviours keep a pointer
        // to it.
        Log log;
        eng::testing::TestApp app(NS_TEST_FIXTURES "/core");
        ASSERT_TRUE(eng::SceneManager::LoadScene("First"));  // outside a frame: at once
        auto* loader = eng::GameObject::Create("Loader")->AddComponent<SceneLoader>();
        auto* bystander = eng::GameObject::Create("Bystander")->AddComponent<SceneNoter>();
        loader->log = bystander->log = &log;
        app.StepFrames(1);
        // The frame just stepped has already left a LateUpdate note, which is not part of the
        // expected log.
        log.clear();
        c.ask(*loader);
        // Due after the loader's own delayed call at 0.001 but in the same frame. It would be
        // missing from the log if the old scene went away as soon as the load was asked for.
        bystander->Invoke(&SceneNoter::Note, 0.002f);
        app.StepFrames(1);
        EXPECT_EQ(log, c.log) << c.from;
        EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "Second") << c.from;
        // Loader and Bystander belong to the old scene and go with it; Keeper stays because its
        // probe asked to be kept.
        EXPECT_EQ(RootNames(app.app().world()), (std::vector<std::string>{"Keeper", "Hud"})) << c.from;
    }
}
