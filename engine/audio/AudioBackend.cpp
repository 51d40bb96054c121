/*
 * Holds the one audio backend in use and hands out serials and voice ids. Installing null only
 * empties the slot; the next Current call fills it with a recorder.
 */
#include "engine/audio/AudioBackend.h"

#include "engine/audio/RecordingAudioBackend.h"

namespace eng {
namespace {

std::unique_ptr<AudioBackend>& Installed() {
    static std::unique_ptr<AudioBackend> backend;
    return backend;
}

unsigned long long nextSerial = 1;
// Starts at 1 because 0 means no voice.
AudioBackend::VoiceId nextVoiceId = 1;

}  // namespace

AudioBackend::AudioBackend() : serial_(nextSerial++) {}

AudioBackend::VoiceId AudioBackend::NewVoiceId() {
    return nextVoiceId++;
}

AudioBackend& AudioBackend::Current() {
    auto& backend = Installed();
    if (!backend) backend = std::make_unique<RecordingAudioBackend>();
    return *backend;
}

void AudioBackend::Install(std::unique_ptr<AudioBackend> backend) {
    Installed() = std::move(backend);
}

}  // namespace eng
