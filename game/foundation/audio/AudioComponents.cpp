/*
 * Enters the two audio component classes in the engine's registry, each under a string equal to
 * its class name.
 */
#include "game/foundation/audio/AudioComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/foundation/audio/AudioButton.h"
#include "game/foundation/audio/AudioManager.h"

void RegisterGameAudioComponents() {
    eng::ComponentRegistry::Register<AudioManager>("AudioManager");
    eng::ComponentRegistry::Register<AudioButton>("AudioButton");
}
