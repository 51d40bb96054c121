#pragma once

#include "engine/core/Application.h"

namespace eng {

// Opens the sound device for a windowed run. Headless, or when there is no device, sounds go to
// the silent recorder instead (the missing device is logged once) and the game plays on.
void OpenAudio(bool headless);
// Stops every sound and closes the device; sounds then go to a fresh silent recorder.
void CloseAudio();

// Makes "AudioSource" available to templates.
void RegisterAudioComponents();

// Holds the sound device for an application's life. Modules go after the world, so every source
// has stopped by the time the device closes.
class AudioModule final : public Module {
  public:
    explicit AudioModule(bool headless) { OpenAudio(headless); }
    ~AudioModule() override { CloseAudio(); }
    AudioModule(const AudioModule&) = delete;
    AudioModule& operator=(const AudioModule&) = delete;
};

}  // namespace eng
