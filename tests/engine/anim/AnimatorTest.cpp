/*
 * Drives an animator through its parameters and reads back the state it is in, the skeleton
 * animation that state plays and the enter and exit hooks it calls. Most tests start from one
 * model built from a template, already stepped into its default state. Parameter changes are
 * followed by at least one frame, since the tests look for a transition only after an update,
 * while Play is checked at once. The hooks write to a list shared by the whole file, which the
 * fixture empties before it builds its model.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/pool/PoolManager.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/testing/TestApp.h"

using eng::Animator;
using eng::GameObject;

namespace {

// Global because the controller makes the behaviours from their registered name, so a test holds
// no instance to ask. It outlives each test and has to be cleared between them.
std::vector<std::string> g_hooks;

// Records each hook as "enter" or "exit", then its label from the controller's data, then the
// state's name, so "exit hurt hurt" is the behaviour labelled hurt leaving the state hurt.
class ProbeBehaviour : public eng::StateMachineBehaviour {
  public:
    void ReadFields(const eng::Fields& fields) override { fields.Get("label", label_); }
    void OnStateEnter(Animator&, const eng::AnimatorStateInfo& state) override {
        g_hooks.push_back("enter " + label_ + " " + std::string(state.name));
    }
    void OnStateExit(Animator&, const eng::AnimatorStateInfo& state) override {
        g_hooks.push_back("exit " + label_ + " " + std::string(state.name));
    }

  private:
    std::string label_;
};

class AnimatorTest : public ::testing::Test {
  protected:
    AnimatorTest() : app(NS_TEST_FIXTURES "/anim") {
        // Registered before the model is built, as its controller refers to the behaviour by this
        // name.
        eng::StateMachineBehaviourRegistry::Register<ProbeBehaviour>("ProbeBehaviour");
        g_hooks.clear();
        model = eng::Instantiate("Prefabs/ProbeModel");
        animator = model->GetComponent<Animator>();
        skeleton = model->GetComponent<eng::SkeletonAnimation>();
        app.StepFrames(1);  // enters the default state
    }

    // Declared first, so the app is running before the log capture starts and before the
    // constructor's body creates objects, and it is destroyed last.
    eng::testing::TestApp app;
    eng::testing::LogCapture log;
    GameObject* model;
    Animator* animator;
    eng::SkeletonAnimation* skeleton;
};

}  // namespace

TEST_F(AnimatorTest, TriggerTakesTheTransitionOnceAndTheStateEndLeadsBack) {
    EXPECT_EQ(animator->CurrentStateName(), "idle");
    animator->SetTrigger("hit");
    app.StepFrames(1);
    EXPECT_EQ(animator->CurrentStateName(), "hurt");
    EXPECT_EQ(skeleton->AnimationName(), "hurt");
    EXPECT_FALSE(skeleton->loop());

    // Hurt lasts 0.5 s: after about 0.3 s it still plays, after about 0.6 s it has ended and the
    // state goes back to idle by itself.
    app.StepSeconds(0.3f);
    EXPECT_EQ(animator->CurrentStateName(), "hurt");  // the trigger was used up
    app.StepSeconds(0.3f);
    EXPECT_EQ(animator->CurrentStateName(), "idle");  // hurt (0.5 s) ended
    EXPECT_EQ(skeleton->AnimationName(), "idle");
    // The order is part of the check: the old state's exit comes before the new state's enter, and
    // the first entry is the default state entered in the fixture.
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"enter idle idle", "exit idle idle", "enter hurt hurt",
                                                 "exit hurt hurt", "enter idle idle"}));
}

TEST_F(AnimatorTest, ConditionsOnBoolsNumbersAndIntegersMustAllHold) {
    animator->SetBool("moving", true);
    app.StepFrames(2);
    EXPECT_EQ(animator->CurrentStateName(), "idle");  // speed is still 0
    animator->SetFloat("speed", 0.5f);
    app.StepFrames(1);
    EXPECT_EQ(animator->CurrentStateName(), "run");
    EXPECT_EQ(skeleton->timeScale(), 2);  // the state's own speed
    // Speed stays at 0.5, so the way back to idle depends on the bool alone.
    animator->SetBool("moving", false);
    app.StepFrames(1);
    EXPECT_EQ(animator->CurrentStateName(), "idle");

    EXPECT_EQ(animator->GetInteger("stage"), 2);  // its default
    // Moving the integer from 2 to 0 fulfils the condition for the locked state, whose sprite must
    // then be on the Body child.
    animator->SetInteger("stage", 0);
    app.StepFrames(1);
    EXPECT_EQ(animator->CurrentStateName(), "locked");
    auto* body = model->transform().Find("Body")->gameObject().GetComponent<eng::SpriteRenderer>();
    EXPECT_EQ(body->sprite()->name(), "Lock");
}

TEST_F(AnimatorTest, PlayAtANormalizedTimeWithSpeedZeroHoldsThatPoint) {
    animator->SetSpeed(0);
    animator->Play("scroll", 0.6f);  // 1.2 s into a 2 s animation
    EXPECT_EQ(skeleton->AnimationName(), "scroll");
    EXPECT_FLOAT_EQ(skeleton->trackTime(), 1.2f);
    eng::Transform& body = *model->transform().Find("Body");
    EXPECT_EQ(body.localScale().x, 1);
    // At speed 0 a whole second of updates must leave both the track time and the normalized time
    // where Play put them.
    app.StepSeconds(1);
    EXPECT_FLOAT_EQ(skeleton->trackTime(), 1.2f);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.6f);

    animator->Play("scroll", 0.9f);  // same state: only the time moves
    // 0.9 of 2 s is 1.8 s, where the frame's scale is 0.75; it is applied within Play, with no
    // frame stepped.
    EXPECT_EQ(body.localScale().x, 0.75f);
    // Playing the current state again adds no exit or enter, and the only exit here is idle's,
    // from the first Play.
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"enter idle idle", "exit idle idle"}));
}

TEST_F(AnimatorTest, APooledModelStartsEachUseAfreshWithNothingLeftOfTheLastOne) {
    eng::Pool& pool = eng::PoolManager::Pools("Monster");
    pool.CreateSubPool(eng::Resources::Load<eng::Template>("Prefabs/ProbeModel"), {});
    GameObject* pooled = pool.Spawn("ProbeModel");
    auto* pooledSkeleton = pooled->GetComponent<eng::SkeletonAnimation>();
    auto* pooledAnimator = pooled->GetComponent<Animator>();
    int completions = 0;
    // Counts only the end of hurt; idle loops and reports its own passes through the same event.
    pooledSkeleton->onComplete.Add([&](const std::string& name) { completions += name == "hurt"; });
    app.StepFrames(1);
    pooledAnimator->SetTrigger("hit");
    pooledAnimator->SetInteger("stage", 5);
    app.StepSeconds(0.2f);
    ASSERT_EQ(pooledSkeleton->AnimationName(), "hurt");

    // Returned 0.2 s into the 0.5 s of hurt with stage at 5, so the next use would show either one
    // if it were carried over.
    pool.Despawn(pooled);
    // The pool must hand back this same object, or the checks below would look at a copy that is
    // not in use.
    ASSERT_EQ(pool.Spawn("ProbeModel"), pooled);
    EXPECT_EQ(pooledSkeleton->AnimationName(), "idle");  // the template's start animation again
    EXPECT_EQ(pooledAnimator->GetInteger("stage"), 2);
    // A full second is longer than the 0.3 s that hurt had left, so a track still running from the
    // last use would end here.
    app.StepSeconds(1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(pooledAnimator->CurrentStateName(), "idle");
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedWithTheObject) {
    animator->SetTrigger("jump");
    animator->SetFloat("hit", 1);  // a trigger, not a number
    animator->Play("fly");
    // Two lines, because a parameter of the wrong type is reported in the same words as one that
    // doesn't exist.
    EXPECT_EQ(log.Count("animator on \"ProbeModel\" has no parameter"), 2);
    EXPECT_TRUE(log.Contains("animator on \"ProbeModel\" has no state \"fly\""));
    EXPECT_EQ(animator->CurrentStateName(), "idle");
}

// Each text has one fault: no states, an unknown default state, a transition to an unknown state,
// a condition on an undeclared parameter, and an unknown parameter type. Each must give null and
// add to the five log lines.
TEST(AnimatorController, MalformedControllersAreRefusedAndLogged) {
    eng::testing::TestApp app;
    eng::testing::LogCapture log;
    for (
        const char* text : {
            R"({"states": []})",
            R"({"states": [{"name": "a"}], "defaultState": "b"})",
            R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "z"}]})",
            R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "a", "conditions": [{"parameter": "p"}]}]})",
            R"({"parameters": [{"name": "p", "type": "vector"}], "states": [{"name": "a"}]})",
        }) {
        EXPECT_EQ(eng::AnimatorController::FromJson(nlohmann::json::parse(text), "Animators/Bad"), nullptr)
            << text;
    }
    EXPECT_EQ(log.Count("animator controller \"Animators/Bad\""), 5);
}
