/*
 * Stores the last steered direction and links the joystick object.
 */
#include "game/foundation/input/InputManager.h"

#include "engine/core/Fields.h"

void InputManager::UpdateInputDirection(eng::Vec2 v) {
    // Compares squared lengths: the limit is 1e-5.
    if (v.SqrLength() < 1e-10f) return;
    moveDirection = v;
}

void InputManager::ReadFields(const eng::Fields& fields) {
    fields.Ref("InputObj", InputObj);
}
