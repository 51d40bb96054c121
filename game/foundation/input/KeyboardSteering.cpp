/*
 * Turns the held steering keys into one direction by reading a horizontal and a vertical axis.
 */
#include "game/foundation/input/KeyboardSteering.h"

#include "engine/render/Input.h"

namespace {

float Axis(eng::Key negative, eng::Key negativeAlt, eng::Key positive, eng::Key positiveAlt) {
    using eng::Input;
    float value = 0;
    // Both signs are added separately, so opposite keys give 0.
    if (Input::GetKey(negative) || Input::GetKey(negativeAlt)) value -= 1;
    if (Input::GetKey(positive) || Input::GetKey(positiveAlt)) value += 1;
    return value;
}

}  // namespace

eng::Vec2 KeyboardSteeringDirection() {
    using eng::Key;
    // Right with Up gives (1, 1), which becomes about (0.71, 0.71).
    eng::Vec2 direction{Axis(Key::Left, Key::A, Key::Right, Key::D),
                        Axis(Key::Down, Key::S, Key::Up, Key::W)};
    // A diagonal steers as fast as a straight line.
    return direction.Normalized();
}
