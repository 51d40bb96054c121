/*
 * Keeps the pool holder's object alive across scene loads and registers its component by name.
 */
#include "game/foundation/util/PoolGeneretor.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"

void PoolGeneretor::Start() {
    eng::DontDestroyOnLoad(&gameObject());
}

void RegisterUtilComponents() {
    eng::ComponentRegistry::Register<PoolGeneretor>("PoolGeneretor");
}
