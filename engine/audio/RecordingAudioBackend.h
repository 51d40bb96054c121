#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

// The silent backend: makes no sound, remembers what was asked. Headless runs use it, and tests
// ask it what played, how loud, looped or not. A voice that does not loop ends once the frame
// clock (eng::Time) has moved on by the clip's length.
class RecordingAudioBackend final : public AudioBackend {
  public:
    enum class EventKind { Play, Stop, Volume };

    struct Event {
        EventKind kind;
        VoiceId voice;
        std::string clip;
        PlaySettings settings;  // after the event
    };

    struct Voice {
        VoiceId id;
        std::string clip;
        PlaySettings settings;
        float length;
        double startedAt;
        bool stopped = false;
    };

    // Installs a fresh recorder as the backend in use and returns it.
    static RecordingAudioBackend& Install();
    // The backend in use when it is a recorder, else null.
    static RecordingAudioBackend* Current();

    VoiceId Play(const AudioClip& clip, const PlaySettings& settings) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume, bool mute) override;
    bool IsPlaying(VoiceId voice) const override;

    const std::vector<Event>& events() const { return events_; }
    // Every play of that clip name, in order.
    std::vector<Event> PlaysOf(std::string_view clip) const;
    // Null for an id this recorder never handed out, or for a voice long finished (finished
    // voices are forgotten once many have piled up, so long headless runs stay small).
    const Voice* FindVoice(VoiceId voice) const;
    void Clear() { events_.clear(); }

  private:
    Voice* Find(VoiceId voice);
    void ForgetFinishedVoices();

    std::vector<Event> events_;
    std::map<VoiceId, Voice> voices_;
};

}  // namespace eng
