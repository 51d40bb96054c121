/*
 * Stands in for a sound device by keeping a log of events and a table of voices. Play adds to
 * both, Stop and SetVolume look the voice up and log its changed state, and IsPlaying works out
 * the end of a sound from the frame clock. Clear empties just the log, so voices already started
 * can still be queried.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace eng {
namespace {
constexpr std::size_t kVoicesBeforeCleanup = 256;
}  // namespace

RecordingAudioBackend& RecordingAudioBackend::Install() {
    auto recorder = std::make_unique<RecordingAudioBackend>();
    // Taken before the move, which leaves the unique_ptr empty.
    RecordingAudioBackend& ref = *recorder;
    AudioBackend::Install(std::move(recorder));
    return ref;
}

RecordingAudioBackend* RecordingAudioBackend::Current() {
    return dynamic_cast<RecordingAudioBackend*>(&AudioBackend::Current());
}

AudioBackend::VoiceId RecordingAudioBackend::Play(const AudioClip& clip, const PlaySettings& settings) {
    // Finished voices alone are dropped, so the table can grow past this size while more sounds
    // are still playing.
    if (voices_.size() >= kVoicesBeforeCleanup) ForgetFinishedVoices();
    const VoiceId id = NewVoiceId();
    voices_.emplace(id, Voice{id, clip.name(), settings, clip.length(), Time::timeAsDouble()});
    events_.push_back({EventKind::Play, id, clip.name(), settings});
    return id;
}

void RecordingAudioBackend::Stop(VoiceId voice) {
    Voice* v = Find(voice);
    // A voice that was stopped before or has run out logs no further Stop event.
    if (!v || !IsPlaying(voice)) return;
    v->stopped = true;
    events_.push_back({EventKind::Stop, voice, v->clip, v->settings});
}

void RecordingAudioBackend::SetVolume(VoiceId voice, float volume, bool mute) {
    Voice* v = Find(voice);
    if (!v) return;
    v->settings.volume = volume;
    v->settings.mute = mute;
    events_.push_back({EventKind::Volume, voice, v->clip, v->settings});
}

bool RecordingAudioBackend::IsPlaying(VoiceId voice) const {
    const Voice* v = FindVoice(voice);
    if (!v || v->stopped) return false;
    // A 2-second clip started at 10.0 is playing at 11.9 and finished at 12.0; a looping one plays
    // until stopped.
    return v->settings.loop || Time::timeAsDouble() - v->startedAt < v->length;
}

std::vector<RecordingAudioBackend::Event> RecordingAudioBackend::PlaysOf(std::string_view clip) const {
    std::vector<Event> plays;
    for (const Event& e : events_) {
        if (e.kind == EventKind::Play && e.clip == clip) plays.push_back(e);
    }
    return plays;
}

const RecordingAudioBackend::Voice* RecordingAudioBackend::FindVoice(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

void RecordingAudioBackend::ForgetFinishedVoices() {
    std::erase_if(voices_, [this](const auto& entry) { return !IsPlaying(entry.first); });
}

RecordingAudioBackend::Voice* RecordingAudioBackend::Find(VoiceId voice) {
    return const_cast<Voice*>(FindVoice(voice));
}

}  // namespace eng
