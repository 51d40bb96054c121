/*
 * Drives the shipped joystick prefab with simulated fingers and keys and checks what arrives in
 * the input manager: whether a move is on and in which direction. The fixture builds the manager,
 * a canvas and the prefab, steps one frame and then records the knob's rest position. Tests send
 * touches through a UI driver and read the manager, the knob and the group's alpha straight after
 * the call, whereas key presses take effect only once a frame has been stepped. The last test
 * needs no prefab and feeds vectors to the manager directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Input.h"
#include "engine/resources/Template.h"
#include "engine/system/Device.h"
#include "engine/testing/TestApp.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/input/InputComponents.h"
#include "game/foundation/input/InputManager.h"
#include "game/foundation/input/MobileMovementJoystick.h"

namespace {

using eng::Vec2;

// The shipped joystick on a 720 x 1280 canvas (one canvas unit per pixel), with the scene's
// steering state beside it.
class Joystick : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterInputComponents();
        eng::Device::SetScreenSize(720, 1280);
        input = eng::GameObject::Create("InputManager")->AddComponent<InputManager>();
        eng::GameObject* canvas = eng::GameObject::Create("Canvas", nullptr, eng::TransformKind::Rect);
        canvas->AddComponent<eng::Canvas>();
        eng::GameObject* object = eng::Instantiate("Prefabs/UI/Battle/Joystick", &canvas->transform());
        // A fatal failure here returns from SetUp, and GoogleTest then skips the test body, so
        // tests can use the stick and its two parts without checking for null.
        ASSERT_NE(object, nullptr);
        stick = object->GetComponent<MobileMovementJoystick>();
        ASSERT_NE(stick, nullptr);
        ASSERT_NE(stick->controllerHandler, nullptr);
        ASSERT_NE(stick->controllerBackground, nullptr);
        app.StepFrames(1);  // Start
        // Read after the first frame, so it includes whatever start-up does to the knob. Releases
        // are compared with this value.
        rest = Knob();
    }

    Vec2 Knob() const {
        eng::Vec3 p = stick->controllerHandler->localPosition();
        return {p.x, p.y};
    }
    // Where the ring sits relative to the knob (it travels with it).
    Vec2 RingFromKnob() const {
        // Takes position() of both parts, so the difference stays the same while they move
        // together; Knob() reads localPosition() instead.
        eng::Vec3 d = stick->controllerBackground->position() - stick->controllerHandler->position();
        return {d.x, d.y};
    }
    float GroupAlpha() const { return stick->gameObject().GetComponent<eng::CanvasGroup>()->alpha(); }

    // Members are built in this order, so the app exists before the finger and before SetUp
    // creates objects in it, and it is destroyed after the finger.
    eng::testing::TestApp app{NS_BUILD_ASSETS};
    InputManager* input = nullptr;
    MobileMovementJoystick* stick = nullptr;
    Vec2 rest;
    // The id 1 is what JoystickTouches holds while this finger steers.
    eng::testing::UiDriver finger{1};
    // Inside the joystick's area (the lower part of the screen), away from the knob's rest.
    const Vec2 press{200, 300};
};

// The tolerance absorbs the float rounding of square roots and partial steps. The checks are not
// fatal, so one run can report several labels.
void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

TEST_F(Joystick, DragGivesDirectionUpToTheRangeAndReleaseKeepsIt) {
    struct Case {
        Vec2 pull;
        Vec2 direction;
        Vec2 knobTravel;
    };
    // Each component of a unit vector on the diagonal, about 0.7071.
    const float d = std::sqrt(0.5f);
    // The stick's range is 150 units: the direction is the pull divided by 150, with its length
    // capped at 1. A pull of 75 gives 0.5 and one of -120 gives -0.8. A pull of 300 gives 1 and
    // leaves the knob 150 away. The pull (-300, 300) is about 424 long, so it becomes (-0.707,
    // 0.707) and the knob stops near (-106, 106).
    const Case cases[] = {
        {{75, 0}, {0.5f, 0}, {75, 0}},
        {{300, 0}, {1, 0}, {150, 0}},
        {{0, -120}, {0, -0.8f}, {0, -120}},
        {{-300, 300}, {-d, d}, {-150 * d, 150 * d}},
    };
    // Measured before the first touch, so later readings are compared with the untouched layout.
    const Vec2 ringFromKnob = RingFromKnob();
    EXPECT_EQ(GroupAlpha(), 0.0f);  // it hides until touched
    for (const Case& c : cases) {
        finger.Down(press);
        EXPECT_TRUE(stick->IsDragging());
        // From the second case on, the manager still holds the previous direction here, so this
        // also shows that a kept direction does not count as moving.
        EXPECT_FALSE(input->InputMove()) << "a touch without movement does not walk";
        EXPECT_EQ(GroupAlpha(), 1.0f);
        // Taken after the press, because the press itself moves the knob under the finger; the
        // travel below counts only the drag.
        const Vec2 start = Knob();
        ExpectNear(RingFromKnob(), ringFromKnob, "the ring came along");

        // Four equal steps. For the 300 pull they reach 75, 150, 225 and 300, so the finger goes
        // on moving after the knob has hit its limit, and the excess must not add up.
        for (int i = 1; i <= 4; ++i)
            finger.Move(press + c.pull * (static_cast<float>(i) / 4));
        EXPECT_TRUE(input->InputMove());
        ExpectNear(input->MoveDirection(), c.direction, "direction");
        ExpectNear(Knob() - start, c.knobTravel, "knob");

        finger.Up(press + c.pull);
        EXPECT_FALSE(stick->IsDragging());
        EXPECT_FALSE(input->InputMove());
        ExpectNear(input->MoveDirection(), c.direction, "kept after release");
        ExpectNear(Knob(), rest, "knob at rest");
        ExpectNear(RingFromKnob(), ringFromKnob, "ring at rest");
        EXPECT_EQ(GroupAlpha(), 0.0f);
        // The set belongs to the class, not to one joystick, so an id left behind could carry over
        // to later touches.
        EXPECT_TRUE(MobileMovementJoystick::JoystickTouches.empty());
    }
}

TEST_F(Joystick, KnobJumpsUnderTheFinger) {
    // The knob's local position is measured from the area's centre: (200, 300) minus (360, 288)
    // puts it at (-160, 12).
    finger.Down(press);
    // The area's rectangle is centred on (360, 288) of the screen.
    ExpectNear(Knob(), press - Vec2{360, 288}, "knob");
    finger.Up(press);
}

TEST_F(Joystick, OnlyTheFirstFingerSteers) {
    eng::testing::UiDriver second{2};
    finger.Down(press);
    finger.Move(press + Vec2{75, 0});
    // On its own this 200 unit pull upwards would steer (0, 1), so the unchanged (0.5, 0) can come
    // only from the first finger.
    second.Down({500, 200});
    second.Move({500, 400});
    ExpectNear(input->MoveDirection(), {0.5f, 0}, "the second finger does not steer");
    second.Up({500, 400});
    EXPECT_TRUE(stick->IsDragging()) << "lifting the second finger does not end the first";
    EXPECT_TRUE(input->InputMove());
    EXPECT_EQ(MobileMovementJoystick::JoystickTouches, (std::set<int>{1}));
    finger.Up(press + Vec2{75, 0});
    EXPECT_FALSE(input->InputMove());
}

TEST_F(Joystick, ALiftAfterARefusedPressStillEndsTheMove) {
    int ups = 0;
    stick->onPointerUp.Add([&] { ++ups; });
    // Refuses the press. The knob is then displaced and the move flag set by hand, so that the
    // lift has something to undo even though no drag began.
    stick->interactable = false;
    stick->controllerHandler->SetLocalPosition({40, 40, 0});
    input->inputMove = true;  // a walk started elsewhere

    finger.Down(press);
    EXPECT_FALSE(stick->IsDragging()) << "refused";
    finger.Up(press);
    EXPECT_EQ(ups, 1);
    ExpectNear(Knob(), rest, "knob at rest");
    EXPECT_FALSE(input->InputMove());
}

TEST_F(Joystick, HidingItMidDragEndsTheTouch) {
    finger.Down(press);
    finger.Move(press + Vec2{0, 150});
    // Deactivating has to do the work of a lift: clear the move flag, end the drag and drop the
    // touch id, while the direction stays at 150 / 150 upwards.
    stick->gameObject().SetActive(false);
    EXPECT_FALSE(input->InputMove());
    EXPECT_FALSE(stick->IsDragging());
    EXPECT_TRUE(MobileMovementJoystick::JoystickTouches.empty());
    ExpectNear(input->MoveDirection(), {0, 1}, "direction kept");
    finger.Up(press + Vec2{0, 150});  // the lift goes nowhere

    stick->gameObject().SetActive(true);
    // The same finger presses again after the lift that was ignored, which works only if no state
    // of the old touch remains.
    finger.Down(press);
    finger.Move(press + Vec2{-150, 0});
    ExpectNear(input->MoveDirection(), {-1, 0}, "a new touch steers");
    finger.Up(press + Vec2{-150, 0});
}

TEST_F(Joystick, ArrowKeysAndWasdSteerUntilReleased) {
    using eng::Input;
    using eng::Key;
    struct Case {
        std::vector<Key> keys;
        Vec2 direction;
    };
    const float d = std::sqrt(0.5f);
    // Held keys are summed and brought to unit length: Left with S gives (-1, -1), then (-0.707,
    // -0.707). The pairs mix arrows and letters to show that both sets feed one vector.
    const Case cases[] = {
        {{Key::Right}, {1, 0}},      {{Key::W}, {0, 1}},  {{Key::Left, Key::S}, {-d, -d}},
        {{Key::Up, Key::D}, {d, d}}, {{Key::A}, {-1, 0}}, {{Key::Down}, {0, -1}},
    };
    for (const Case& c : cases) {
        for (Key k : c.keys)
            Input::SimulateKeyDown(k);
        app.StepFrames(1);
        EXPECT_TRUE(input->InputMove());
        ExpectNear(input->MoveDirection(), c.direction, ToString(c.keys[0]));
        for (Key k : c.keys)
            Input::SimulateKeyUp(k);
        app.StepFrames(1);
        EXPECT_FALSE(input->InputMove());
        ExpectNear(input->MoveDirection(), c.direction, "kept after release");
    }

    // Opposite keys cancel out; a finger on the stick wins over held keys.
    Input::SimulateKeyDown(Key::A);
    Input::SimulateKeyDown(Key::D);
    app.StepFrames(1);
    EXPECT_FALSE(input->InputMove());
    // D stays down from here on and alone would steer (1, 0).
    Input::SimulateKeyUp(Key::A);
    finger.Down(press);
    finger.Move(press + Vec2{0, 75});
    // This frame gives the held D its chance to overwrite the finger's direction, which is 75 /
    // 150 upwards.
    app.StepFrames(1);
    ExpectNear(input->MoveDirection(), {0, 0.5f}, "the finger steers");
    finger.Up(press + Vec2{0, 75});
    app.StepFrames(1);
    ExpectNear(input->MoveDirection(), {1, 0}, "the key steers again");
    Input::SimulateKeyUp(Key::D);
}

TEST(InputManagerDirection, TooShortAVectorKeepsTheLastDirection) {
    eng::testing::TestApp app;
    auto* input = eng::GameObject::Create("InputManager")->AddComponent<InputManager>();
    // Length 0.5, stored as it is and not normalized, hence the exact comparison at the end. The
    // zero vector and the one of length 1e-6 must both leave it untouched.
    input->UpdateInputDirection({0.3f, -0.4f});
    input->UpdateInputDirection({0, 0});
    input->UpdateInputDirection({1e-6f, 0});
    EXPECT_EQ(input->MoveDirection(), (Vec2{0.3f, -0.4f}));
}

}  // namespace
