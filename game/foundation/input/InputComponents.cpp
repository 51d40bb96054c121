/*
 * Binds the two steering component types to names; renaming one here means renaming it in the
 * scenes and templates that use it.
 */
#include "game/foundation/input/InputComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/foundation/input/InputManager.h"
#include "game/foundation/input/MobileMovementJoystick.h"

void RegisterInputComponents() {
    eng::ComponentRegistry::Register<InputManager>("InputManager");
    eng::ComponentRegistry::Register<MobileMovementJoystick>("MobileMovementJoystick");
}
