#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/foundation/util/SceneSingleton.h"

// The steering state of the scene: whether the player is steering right now and the last
// direction steered. The joystick writes it; the battle reads it.
class InputManager : public SceneSingleton<InputManager> {
  public:
    bool InputMove() const { return inputMove; }
    eng::Vec2 MoveDirection() const { return moveDirection; }

    // Keeps the last real direction: a vector too short to mean anything does not overwrite it.
    void UpdateInputDirection(eng::Vec2 v);

    void ReadFields(const eng::Fields& fields) override;

    // True from the first drag movement of a touch (or while a steering key is held) until the
    // release.
    bool inputMove = false;
    // The joystick's screen object.
    eng::Weak<eng::GameObject> InputObj;

  private:
    eng::Vec2 moveDirection;
};
