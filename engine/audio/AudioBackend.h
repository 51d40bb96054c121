#pragma once

#include <memory>

namespace eng {

class AudioClip;

// How one sound is to be played. The volume is already clamped to [0, 1].
struct PlaySettings {
    float volume = 1;
    bool loop = false;
    float pitch = 1;
    bool mute = false;
};

// Where sounds go: the sound device, or the silent recorder used headless and in tests.
// A voice is one playing of a clip; its id stays unique for the process, so a stale id held by a
// source never touches a sound that a later play started.
class AudioBackend {
  public:
    using VoiceId = long long;  // 0: no voice

    AudioBackend();
    virtual ~AudioBackend() = default;
    AudioBackend(const AudioBackend&) = delete;
    AudioBackend& operator=(const AudioBackend&) = delete;

    // Unique for the process, so data a backend left on a clip is never taken for another's.
    unsigned long long serial() const { return serial_; }

    // Decodes ahead of the first play where the backend needs to.
    virtual void Prepare(const AudioClip& /*clip*/) {}
    // 0 when the clip cannot be played.
    virtual VoiceId Play(const AudioClip& clip, const PlaySettings& settings) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume, bool mute) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;

    // The backend in use: the installed one, or a silent recorder when none was installed.
    static AudioBackend& Current();
    // Replaces the backend in use (null: back to a fresh silent recorder).
    static void Install(std::unique_ptr<AudioBackend> backend);

  protected:
    static VoiceId NewVoiceId();

  private:
    unsigned long long serial_;
};

}  // namespace eng
