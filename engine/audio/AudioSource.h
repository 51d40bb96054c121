#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace eng {

class AudioClip;

// Plays one clip at a time. Template fields: "clip" (a resource path such as "Audio/Broad"),
// "loop", "volume", "pitch", "mute", "playOnAwake" (plays when the object becomes active).
// Disabling the source or destroying its object stops its sound.
class AudioSource : public Behaviour {
  public:
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A different clip stops the sound that is playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }  // applies from the next Play
    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to [0, 1]; reaches a sound already playing
    float pitch() const { return pitch_; }
    void SetPitch(float pitch) { pitch_ = pitch; }  // applies from the next Play
    // Silences without losing the volume; reaches a sound already playing.
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool value) { playOnAwake_ = value; }

    // Starts the clip from its beginning (a sound already playing restarts); nothing without a clip.
    void Play();
    void Stop();
    // False once a sound that does not loop has reached its end.
    bool isPlaying() const;

    void ReadFields(const Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1;
    float pitch_ = 1;
    bool mute_ = false;
    bool playOnAwake_ = false;
    AudioBackend::VoiceId voice_ = 0;
};

}  // namespace eng
