/*
 * Drives tweens on a transform in fixed frames and checks the values they reach, which completions
 * run and how many tweens stay active. The first tests start tweens from code and follow them
 * through their handles or the TweenManager; the last one plays tweener components made from a
 * template. Tweens move only while the test app is stepped, so each expected value follows from
 * the seconds run so far.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/resources/Template.h"
#include "engine/testing/TestApp.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

namespace eng {
namespace {

// Frames of a quarter second keep the sums exact.
constexpr float kStep = 0.25f;

// Members are initialised in order, so app is up before GameObject::Create makes the object to
// move.
class TweenTest : public ::testing::Test {
  protected:
    // Pass multiples of kStep, so that the time run is a whole number of frames.
    void Run(float seconds) { app.StepSeconds(seconds, kStep); }
    float X() const { return object->transform().localPosition().x; }

    testing::TestApp app;
    GameObject* object = GameObject::Create("Mover");
    int completions = 0;
};

TEST_F(TweenTest, DelayThenLinearToTheEndThenComplete) {
    // Half a second of delay and one second of movement put the end at 1.5 s; at 1 s the move is
    // half done, hence 5.
    LocalMoveTo(object->transform(), {10, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([&] {
        ++completions;
    });
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(), 0);
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(), 5);
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(), 10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(TweenManager::Current()->ActiveCount(), 0u);
}

TEST_F(TweenTest, LoopCountsAndStyles) {
    struct Case {
        int loops;
        LoopType type;
        float seconds;  // how long it runs in all
        float endX;
    };
    // Restart ends each loop at the target. Yoyo turns round each time, so an even count ends at
    // the start, 0, and an odd one at 10.
    const Case cases[] = {
        {3, LoopType::Restart, 3, 10}, {2, LoopType::Yoyo, 2, 0}, {3, LoopType::Yoyo, 3, 10}};
    for (const Case& c : cases) {
        object->transform().SetLocalPosition({});
        completions = 0;
        LocalMoveTo(object->transform(), {10, 0, 0}, 1)
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnComplete([&] { ++completions; });
        // One frame before the end the count must still be 0, which shows that finishing a single
        // loop is not a completion.
        Run(c.seconds - kStep);
        EXPECT_EQ(completions, 0) << c.loops;
        Run(kStep);
        EXPECT_EQ(completions, 1) << c.loops;
        EXPECT_FLOAT_EQ(X(), c.endX) << c.loops;
    }
    // Back and forth forever: half way back after 1.5 s.
    object->transform().SetLocalPosition({});
    TweenHandle endless =
        LocalMoveTo(object->transform(), {10, 0, 0}, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Run(1.5f);
    EXPECT_FLOAT_EQ(X(), 5);
    Run(10);
    EXPECT_TRUE(endless.IsActive());
}

TEST_F(TweenTest, KilledTweensNeverComplete) {
    TweenHandle move = LocalMoveTo(object->transform(), {10, 0, 0}, 1).OnComplete([&] { ++completions; });
    ScaleTo(object->transform(), {2, 2, 2}, 1).OnComplete([&] { ++completions; });
    Run(0.5f);
    // A plain Kill runs no completion, so the count is still 0 after a further two seconds, when
    // both tweens would have been over.
    move.Kill();
    EXPECT_EQ(KillTweens(&object->transform()), 1);  // the scale tween is what was left
    Run(2);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(move.IsActive());
    move.SetLoops(3).OnComplete([&] { ++completions; });  // harmless on an ended tween

    // Killing with completion jumps to the end and completes once.
    TweenHandle rotate = RotateTo(object->transform(), {0, 0, 90}, 1).OnComplete([&] { ++completions; });
    // No frame is run between this call and the checks: the jump to 90 degrees and the completion
    // both happen inside Kill.
    rotate.Kill(true);
    EXPECT_FLOAT_EQ(object->transform().localEulerAngles().z, 90);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ANewTweenOfAKindReplacesTheRunningOne) {
    std::vector<std::string> done;
    LocalMoveTo(object->transform(), {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] {
        done.push_back("first");
    });
    ScaleTo(object->transform(), {2, 2, 2}, 1).OnComplete([&] { done.push_back("scale"); });
    Run(0.5f);
    // A second float of a tip restarts from where it is, and only its completion runs.
    LocalMoveTo(object->transform(), {0, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] {
        done.push_back("second");
    });
    // The first move had reached 5, so the second goes from 5 to 0 and stands at 2.5 after half
    // its second. The scale tween is of another kind, keeps running and ends in this step, before
    // the second move does.
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(), 2.5f);
    Run(1);
    EXPECT_EQ(done, (std::vector<std::string>{"scale", "second"}));
}

TEST_F(TweenTest, ACompletionMayStartTheNextTweenAndTweensDieWithTheirObject) {
    LocalMoveTo(object->transform(), {10, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        // This starts a tween from inside the completion of another. Both lambdas reach the
        // fixture's members through this, so the inner one does not need the outer one to live on.
        LocalMoveTo(object->transform(), {20, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
            ++completions;
        });
    });
    // Two moves of 0.5 s each leave one frame to spare for the hand-over between them.
    Run(1.25f);
    EXPECT_FLOAT_EQ(X(), 20);
    EXPECT_EQ(completions, 1);

    LocalMoveTo(object->transform(), {0, 0, 0}, 1).OnComplete([&] { ++completions; });
    // The tween goes with its target and without a completion, so the count stays at the 1 from
    // before.
    Destroy(object);
    Run(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(TweenManager::Current()->ActiveCount(), 0u);
}

TEST_F(TweenTest, TemplateTweenerPlaysResetsAndLoops) {
    // TweenScale starts by itself, while playOnEnable false keeps TweenRotation still until
    // PlayForward is called.
    Template prototype("Prefabs/Test/Pulse", nlohmann::json::parse(R"({
        "name": "Pulse", "components": [
            {"type": "TweenScale", "from": [1, 1, 1], "to": [2, 2, 2], "duration": 1, "ease": "Linear"},
            {"type": "TweenRotation", "from": [0, 0, 0], "to": [0, 0, 90], "duration": 1, "style": 2,
             "playOnEnable": false}]
    })"));
    GameObject* pulse = Instantiate(prototype);
    auto* scale = pulse->GetComponent<TweenScale>();
    int finished = 0;
    scale->onFinished.Add([&] { ++finished; });
    Run(0.5f);
    EXPECT_FLOAT_EQ(pulse->transform().localScale().x, 1.5f);
    Run(0.5f);
    EXPECT_EQ(finished, 1);
    scale->PlayReverse();
    Run(0.5f);
    EXPECT_FLOAT_EQ(pulse->transform().localScale().x, 1.5f);
    // The reset puts the scale back to its from value at once, with no frame run, and also stops
    // the tweener half way.
    scale->ResetToBeginning();
    EXPECT_FLOAT_EQ(pulse->transform().localScale().x, 1);
    EXPECT_FALSE(scale->isPlaying());

    auto* spin = pulse->GetComponent<TweenRotation>();
    EXPECT_FALSE(spin->isPlaying());
    spin->PlayForward();
    Run(1.5f);
    EXPECT_FLOAT_EQ(pulse->transform().localEulerAngles().z, 45);  // on its way back
    pulse->SetActive(false);
    EXPECT_FALSE(spin->isPlaying());
}

}  // namespace
}  // namespace eng
