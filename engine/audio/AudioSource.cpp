/*
 * Drives one voice of the current audio backend from a component's settings. Play passes clip,
 * volume, loop, pitch and mute to the backend and keeps the voice id it returns; later volume or
 * mute changes and Stop reach the sound through that id. An id of 0 means there is no voice to
 * address.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/resources/Resources.h"
#include "engine/system/Log.h"

namespace eng {

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (isPlaying()) AudioBackend::Current().SetVolume(voice_, volume_, mute_);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (isPlaying()) AudioBackend::Current().SetVolume(voice_, volume_, mute_);
}

void AudioSource::Play() {
    Stop();
    if (!clip_) return;
    voice_ = AudioBackend::Current().Play(*clip_, PlaySettings{volume_, loop_, pitch_, mute_});
}

void AudioSource::Stop() {
    if (voice_ == 0) return;
    AudioBackend::Current().Stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const {
    // The id outlives a sound that ends by itself, so the backend has to be asked as well.
    return voice_ != 0 && AudioBackend::Current().IsPlaying(voice_);
}

void AudioSource::ReadFields(const Fields& fields) {
    std::string path;
    if (fields.Get("clip", path) && !path.empty()) {
        clip_ = Resources::Load<AudioClip>(path);
        if (!clip_) Log::Error("AudioSource on \"" + name() + "\": no audio clip at \"" + path + "\"");
    }
    fields.Get("loop", loop_);
    // Fields do not go through SetVolume, so the range is enforced here too.
    float volume = volume_;
    if (fields.Get("volume", volume)) volume_ = std::clamp(volume, 0.0f, 1.0f);
    fields.Get("pitch", pitch_);
    fields.Get("mute", mute_);
    fields.Get("playOnAwake", playOnAwake_);
}

void AudioSource::OnEnable() {
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace eng
