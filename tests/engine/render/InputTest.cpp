/*
 * Feeds simulated pointer, key, wheel and text events to Input and checks the state it reports.
 * Events wait until a frame is stepped, so each test simulates, steps and then reads. What
 * describes a change, such as a press, a release or a scroll, holds for that one frame, while what
 * is held carries on. Pointer 0 is the mouse and stays known when released; other ids are touches,
 * which vanish the frame after they lift.
 */
#include <gtest/gtest.h>

#include "engine/render/Input.h"
#include "engine/testing/TestApp.h"

namespace {

using eng::Input;
using eng::Key;
using eng::PointerEventType;

class InputTest : public ::testing::Test {
  protected:
    eng::testing::TestApp app;
};

TEST_F(InputTest, EventsTakeEffectInTheNextFrameInTheOrderFed) {
    Input::SimulatePointerDown(1, {10, 20});
    EXPECT_EQ(Input::GetPointer(1), nullptr);
    app.StepFrames(1);
    const eng::Pointer* p = Input::GetPointer(1);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->pressed && p->downThisFrame && !p->upThisFrame);
    EXPECT_EQ(p->position, (eng::Vec2{10, 20}));

    // Both moves stay in the event list, but delta is their sum over the frame: from (10, 20) to
    // (30, 20) gives (20, 0).
    Input::SimulatePointerMove(1, {15, 25});
    Input::SimulatePointerMove(1, {30, 20});
    app.StepFrames(1);
    p = Input::GetPointer(1);
    EXPECT_TRUE(p->pressed && !p->downThisFrame);
    EXPECT_EQ(p->delta, (eng::Vec2{20, 0}));
    ASSERT_EQ(Input::pointerEvents().size(), 2u);

    Input::SimulatePointerUp(1, {30, 20});
    app.StepFrames(1);
    // A lifted touch is kept for the frame of its release, so code that polls can still see
    // upThisFrame.
    ASSERT_NE(Input::GetPointer(1), nullptr);
    EXPECT_TRUE(Input::GetPointer(1)->upThisFrame);
    app.StepFrames(1);
    EXPECT_EQ(Input::GetPointer(1), nullptr);  // a lifted touch is gone
}

TEST_F(InputTest, ATapBetweenTwoFramesIsADownAndAnUpInOneFrame) {
    Input::SimulatePointerDown(0, {5, 5});
    Input::SimulatePointerUp(0, {6, 5});
    app.StepFrames(1);
    const auto& events = Input::pointerEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, PointerEventType::Down);
    EXPECT_EQ(events[1].type, PointerEventType::Up);
    EXPECT_EQ(events[1].position, (eng::Vec2{6, 5}));
    const eng::Pointer* mouse = Input::GetPointer(0);
    ASSERT_NE(mouse, nullptr);
    // Both edges are reported although pressed is already false, so code that looks at pressed
    // alone would miss a quick tap.
    EXPECT_TRUE(mouse->downThisFrame && mouse->upThisFrame && !mouse->pressed);
    app.StepFrames(1);
    EXPECT_NE(Input::GetPointer(0), nullptr);  // the mouse stays, hovering
    EXPECT_TRUE(Input::pointerEvents().empty());
}

TEST_F(InputTest, UnmatchedEventsAreIgnored) {
    Input::SimulatePointerUp(3, {1, 1});    // never went down
    Input::SimulatePointerMove(4, {1, 1});  // touches do not hover
    Input::SimulateKeyUp(Key::W);
    app.StepFrames(1);
    EXPECT_TRUE(Input::pointerEvents().empty());
    EXPECT_TRUE(Input::pointers().empty());
    EXPECT_FALSE(Input::GetKeyUp(Key::W));
}

// W and Left go down together but only W is released, which shows that each key is tracked by
// itself.
TEST_F(InputTest, KeysAreHeldUntilReleased) {
    Input::SimulateKeyDown(Key::W);
    Input::SimulateKeyDown(Key::Left);
    app.StepFrames(1);
    EXPECT_TRUE(Input::GetKey(Key::W) && Input::GetKeyDown(Key::W));
    EXPECT_FALSE(Input::GetKey(Key::S));
    app.StepFrames(1);
    EXPECT_TRUE(Input::GetKey(Key::W));
    EXPECT_FALSE(Input::GetKeyDown(Key::W));
    Input::SimulateKeyUp(Key::W);
    app.StepFrames(1);
    EXPECT_FALSE(Input::GetKey(Key::W));
    EXPECT_TRUE(Input::GetKeyUp(Key::W));
    EXPECT_TRUE(Input::GetKey(Key::Left));
}

TEST_F(InputTest, ReleaseAllLetsGoOfEverythingHeld) {
    Input::SimulateKeyDown(Key::D);
    Input::SimulatePointerDown(2, {50, 50});
    app.StepFrames(1);
    // Works like the simulated events: the releases show in the next frame, as a key-up and a
    // pointer Up, so code waiting for a release gets one.
    Input::ReleaseAll();
    app.StepFrames(1);
    EXPECT_FALSE(Input::GetKey(Key::D));
    EXPECT_TRUE(Input::GetKeyUp(Key::D));
    ASSERT_EQ(Input::pointerEvents().size(), 1u);
    EXPECT_EQ(Input::pointerEvents()[0].type, PointerEventType::Up);
}

TEST_F(InputTest, WheelAndTypedTextLastOneFrame) {
    // Events of one frame add up: scrolls of 1 and 2 make 3, and the texts are joined in the order
    // typed, characters of several bytes included.
    Input::SimulateScroll({100, 200}, {0, 1});
    Input::SimulateScroll({100, 200}, {0, 2});
    Input::SimulateTextInput("a");
    Input::SimulateTextInput("好");
    app.StepFrames(1);
    EXPECT_EQ(Input::scrollDelta(), (eng::Vec2{0, 3}));
    EXPECT_EQ(Input::scrollPosition(), (eng::Vec2{100, 200}));
    EXPECT_EQ(Input::textInput(), "a好");
    app.StepFrames(1);
    EXPECT_EQ(Input::scrollDelta(), (eng::Vec2{}));
    EXPECT_TRUE(Input::textInput().empty());
}

TEST(KeyNames, MatchTheirKeys) {
    EXPECT_STREQ(eng::ToString(Key::Left), "Left");
    EXPECT_STREQ(eng::ToString(Key::W), "W");
    EXPECT_STREQ(eng::ToString(Key::Digit0), "Digit0");
    EXPECT_STREQ(eng::ToString(Key::RightControl), "RightControl");
    Key parsed = Key::None;
    ASSERT_TRUE(eng::TryParse("Space", parsed));
    EXPECT_EQ(parsed, Key::Space);
    EXPECT_FALSE(eng::TryParse("Hyper", parsed));
    // A name that does not parse leaves the output as it was, so a caller can set a default
    // beforehand.
    EXPECT_EQ(parsed, Key::Space);
}

}  // namespace
