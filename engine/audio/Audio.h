#pragma once

namespace eng {

// Opens the sound device for a windowed run. Headless, or when there is no device, sounds go to
// the silent recorder instead (the missing device is logged once) and the game plays on.
void OpenAudio(bool headless);
// Stops every sound and closes the device; sounds then go to a fresh silent recorder.
void CloseAudio();

// Makes "AudioSource" available to templates.
void RegisterAudioComponents();

}  // namespace eng
