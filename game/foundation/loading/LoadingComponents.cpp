/*
 * Ties the name "LoadScene" to its component class in the engine's registry.
 */
#include "game/foundation/loading/LoadingComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/foundation/loading/LoadScene.h"

void RegisterLoadingComponents() {
    eng::ComponentRegistry::Register<LoadScene>("LoadScene");
}
