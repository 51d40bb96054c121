#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/system/Log.h"

namespace eng {
namespace {

constexpr int kInitialChannels = 16;

int MixerVolume(float volume, bool mute) {
    return mute ? 0 : static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

// ALSA prints each step of a device open that fails on stderr (eight lines on a machine without
// a sound card), while SDL's error already says why and the game reports it in one line. While
// the device opens, the ALSA library that SDL has loaded is told to keep quiet, then given its
// own reporting back. It is only looked up, never loaded: without ALSA nothing changes.
class QuietAlsa {
  public:
    QuietAlsa() : library_(::dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD)) {
        if (!library_) return;
        setHandler_ = reinterpret_cast<SetHandler>(::dlsym(library_, "snd_lib_error_set_handler"));
        if (setHandler_) setHandler_(&Silent);
    }
    ~QuietAlsa() {
        if (setHandler_) setHandler_(nullptr);  // ALSA's own handler again
        if (library_) ::dlclose(library_);
    }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

  private:
    using Handler = void (*)(const char* file, int line, const char* function, int error, const char* format,
                             ...);
    using SetHandler = int (*)(Handler);
    static void Silent(const char*, int, const char*, int, const char*, ...) {}

    void* library_;
    SetHandler setHandler_ = nullptr;
};

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    const bool opened = [] {
        QuietAlsa quiet;
        return Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    }();
    if (!opened) {
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend());
}

MixerAudioBackend::MixerAudioBackend() {
    channelVoice_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kInitialChannels)), 0);
}

MixerAudioBackend::~MixerAudioBackend() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioBackend::Prepare(const AudioClip& clip) {
    if (clip.DecodedBy(*this)) return;
    const std::string& bytes = clip.bytes();
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!chunk) {
        Log::Error("audio clip \"" + clip.name() + "\" cannot be decoded: " + Mix_GetError());
        return;
    }
    clip.SetDecoded(*this, std::shared_ptr<Mix_Chunk>(chunk, Mix_FreeChunk));
}

AudioBackend::VoiceId MixerAudioBackend::Play(const AudioClip& clip, const PlaySettings& settings) {
    Prepare(clip);
    auto chunk = std::static_pointer_cast<Mix_Chunk>(clip.DecodedBy(*this));
    if (!chunk) return 0;
    const int channel = FreeChannel();
    if (channel < 0) return 0;
    // The volume goes on the channel before it starts, so a muted sound never blips.
    Mix_Volume(channel, MixerVolume(settings.volume, settings.mute));
    if (Mix_PlayChannel(channel, chunk.get(), settings.loop ? -1 : 0) < 0) {
        Log::Error("audio clip \"" + clip.name() + "\" cannot be played: " + Mix_GetError());
        return 0;
    }
    const VoiceId voice = NewVoiceId();
    channelVoice_[static_cast<std::size_t>(channel)] = voice;
    return voice;
}

void MixerAudioBackend::Stop(VoiceId voice) {
    if (int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume, bool mute) {
    if (int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume, mute));
}

bool MixerAudioBackend::IsPlaying(VoiceId voice) const {
    return ChannelOf(voice) >= 0;
}

int MixerAudioBackend::ChannelOf(VoiceId voice) const {
    if (voice == 0) return -1;
    for (std::size_t c = 0; c < channelVoice_.size(); ++c) {
        if (channelVoice_[c] == voice) return Mix_Playing(static_cast<int>(c)) ? static_cast<int>(c) : -1;
    }
    return -1;
}

int MixerAudioBackend::FreeChannel() {
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) {
        // Every channel is busy: double them rather than cut a sound off.
        channel = static_cast<int>(channelVoice_.size());
        channelVoice_.resize(static_cast<std::size_t>(Mix_AllocateChannels(channel * 2)), 0);
        if (channel >= static_cast<int>(channelVoice_.size())) return -1;
    }
    return channel;
}

}  // namespace eng
