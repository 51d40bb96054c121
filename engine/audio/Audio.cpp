/*
 * Chooses the audio backend at start-up, gives it up at the end, and registers the audio source
 * component.
 */
#include "engine/audio/Audio.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/system/Log.h"

namespace eng {

void OpenAudio(bool headless) {
    if (headless) {
        RecordingAudioBackend::Install();
        return;
    }
    std::string error;
    if (auto mixer = MixerAudioBackend::Open(error)) {
        AudioBackend::Install(std::move(mixer));
        return;
    }
    // A failed open is not reported to the caller: the recorder takes the mixer's place, so
    // sources can play as usual.
    Log::Warning("no sound device (" + error + "): playing silently");
    RecordingAudioBackend::Install();
}

void CloseAudio() {
    AudioBackend::Install(nullptr);
}

void RegisterAudioComponents() {
    ComponentRegistry::Register<AudioSource>("AudioSource");
}

}  // namespace eng
