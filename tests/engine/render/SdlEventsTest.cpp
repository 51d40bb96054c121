/*
 * Feeds hand-made SDL events into SdlEvents and reads the outcome through the static Input calls.
 * Events are handled at once, but pointers and held keys are looked at after app.StepFrames(1), so
 * a feed, a step and a check follow in that order. One SdlEvents object lives through a test, so
 * what is held carries over from step to step.
 */
#include <gtest/gtest.h>

#include "engine/backend/sdl/SdlEvents.h"
#include "engine/core/GameObject.h"
#include "engine/render/Input.h"
#include "engine/testing/TestApp.h"

namespace {

using eng::Input;

class SdlEventsTest : public ::testing::Test {
  protected:
    void Feed(SDL_Event event) { events.Handle(event, app.app()); }
    void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Feed(e);
    }

    eng::testing::TestApp app;
    // The window size scales normalised touches: x 0.25 becomes 0.25 * 720 = 180, and y is turned
    // to count from the bottom, (1 - 0.25) * 1280 = 960.
    eng::sdl::SdlEvents events{720, 1280};
};

TEST_F(SdlEventsTest, TouchesBecomePointersFromOneWithTheLowestFreeId) {
    Finger(SDL_FINGERDOWN, 501, 0.25f, 0.25f);  // normalised, from the top
    Finger(SDL_FINGERDOWN, 502, 0.5f, 1.0f);
    app.StepFrames(1);
    ASSERT_NE(Input::GetPointer(1), nullptr);
    ASSERT_NE(Input::GetPointer(2), nullptr);
    EXPECT_EQ(Input::GetPointer(1)->position, (eng::Vec2{180, 960}));
    EXPECT_EQ(Input::GetPointer(2)->position, (eng::Vec2{360, 0}));
    Finger(SDL_FINGERUP, 501, 0.25f, 0.25f);
    // Finger 502 still holds pointer 2, so the new finger gets 1; at 0.1 it lands on x 72 and y
    // 0.9 * 1280 = 1152.
    Finger(SDL_FINGERDOWN, 503, 0.1f, 0.1f);  // takes the freed id
    Finger(SDL_FINGERMOTION, 502, 0.5f, 0.5f);
    app.StepFrames(1);
    EXPECT_TRUE(Input::GetPointer(1)->downThisFrame);
    EXPECT_EQ(Input::GetPointer(1)->position, (eng::Vec2{72, 1152}));
    EXPECT_EQ(Input::GetPointer(2)->position, (eng::Vec2{360, 640}));
    EXPECT_EQ(Input::GetPointer(0), nullptr);  // fingers are not the mouse
}

TEST_F(SdlEventsTest, MouseEventsMadeFromTouchesAreIgnored) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.which = SDL_TOUCH_MOUSEID;
    e.button.button = SDL_BUTTON_LEFT;
    Feed(e);
    // Not the touch id this time, but the right button, which makes no pointer event either.
    e.button.which = 0;
    e.button.button = SDL_BUTTON_RIGHT;
    Feed(e);
    app.StepFrames(1);
    EXPECT_TRUE(Input::pointerEvents().empty());
}

TEST_F(SdlEventsTest, LosingFocusReleasesWhatIsHeld) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_LEFT;
    Feed(key);
    Finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f);
    app.StepFrames(1);
    ASSERT_TRUE(Input::GetKey(eng::Key::Left));
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // Neither a key-up nor a finger-up is fed: the focus loss alone has to end both.
    Feed(lost);
    app.StepFrames(1);
    EXPECT_FALSE(Input::GetKey(eng::Key::Left));
    EXPECT_TRUE(Input::GetPointer(1)->upThisFrame);
    EXPECT_FALSE(app.app().quitRequested());
}

TEST_F(SdlEventsTest, KeysMapByPositionNotLayout) {
    struct Case {
        SDL_Scancode scancode;
        eng::Key key;
    };
    // A scancode with no engine key, such as F5, gives Key::None, and the keypad Enter shares
    // Return.
    const Case cases[] = {
        {SDL_SCANCODE_W, eng::Key::W},
        {SDL_SCANCODE_A, eng::Key::A},
        {SDL_SCANCODE_Z, eng::Key::Z},
        {SDL_SCANCODE_1, eng::Key::Digit1},
        {SDL_SCANCODE_0, eng::Key::Digit0},
        {SDL_SCANCODE_UP, eng::Key::Up},
        {SDL_SCANCODE_KP_ENTER, eng::Key::Return},
        {SDL_SCANCODE_F5, eng::Key::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(eng::sdl::SdlEvents::KeyFor(c.scancode), c.key) << SDL_GetScancodeName(c.scancode);
}

}  // namespace
