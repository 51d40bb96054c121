/*
 * Reads both switches from the stored preferences, taking a missing value as on.
 */
#include "game/foundation/audio/AudioSwitches.h"

#include "engine/system/Prefs.h"

bool AudioSwitches::MusicOn() {
    return eng::Prefs::GetInt(kMusicOnKey, 1) > 0;
}

bool AudioSwitches::AudioOn() {
    return eng::Prefs::GetInt(kAudioOnKey, 1) > 0;
}
