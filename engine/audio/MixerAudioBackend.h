#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

// The sound device through SDL_mixer: each voice plays on a mixer channel, and the channel count
// grows when every channel is busy. SDL_mixer cannot change the pitch of a chunk, so pitch is
// ignored here (every sound of the game plays at pitch 1).
class MixerAudioBackend final : public AudioBackend {
  public:
    // Null, with the reason in `error`, when there is no device to open.
    static std::unique_ptr<MixerAudioBackend> Open(std::string& error);
    ~MixerAudioBackend() override;

    void Prepare(const AudioClip& clip) override;
    VoiceId Play(const AudioClip& clip, const PlaySettings& settings) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume, bool mute) override;
    bool IsPlaying(VoiceId voice) const override;

  private:
    MixerAudioBackend();
    int ChannelOf(VoiceId voice) const;  // -1 when the voice has ended
    int FreeChannel();                   // -1 when the mixer cannot add channels

    std::vector<VoiceId> channelVoice_;  // the voice each mixer channel was last given
};

}  // namespace eng
