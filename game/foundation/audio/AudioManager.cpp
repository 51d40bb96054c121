/*
 * Loads a fixed set of clips and plays them through audio sources on its own object. Awake fills
 * AudioData, and Preload turns that into AudioDic, which effects and music both search through
 * ClipFor. Effects borrow an idle source from SoundSourceList, while music has one source of its
 * own, made on first use. The player's switches are asked at each play request; the mute methods
 * act on sources that already exist.
 */
#include "game/foundation/audio/AudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/system/Log.h"
#include "game/foundation/log/Log.h"
#include "game/foundation/profile/PlayerInfo.h"

namespace {

constexpr std::string_view kMissingClip = "===================路径中没有此声音文件  path=";

// The member name, or the number for a value that is no member (a typo in a template).
std::string NameOf(AudioType type) {
    const char* name = ToString(type);
    return *name ? name : std::to_string(static_cast<int>(type));
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void AudioManager::ReadFields(const eng::Fields& fields) {
    fields.Get("maxNumPreSecond", maxNumPreSecond);
}

void AudioManager::Awake() {
    // The sources are components of this object, so keeping it across scene loads also keeps the
    // music playing.
    eng::DontDestroyOnLoad(&gameObject());
    Register(AudioType::BgMusic, "Audio/bg1", AudioBaseType::BgMusic);
    Register(AudioType::BgMusic2, "Audio/bg2", AudioBaseType::BgMusic);
    Register(AudioType::ButtonClick, "Audio/button1");
    Register(AudioType::Gun, "Audio/Gun");
    Register(AudioType::Frisbee, "Audio/Frisbee");
    Register(AudioType::Molotov, "Audio/Molotov");
    Register(AudioType::Rocket, "Audio/Rocket");
    Register(AudioType::Walk, "Audio/Walk");
    Register(AudioType::HitSound, "Audio/HitSound");
    Register(AudioType::Pick, "Audio/Pick");
    Register(AudioType::lottery, "Audio/lottery");
    Register(AudioType::Burst, "Audio/Burst");
    Register(AudioType::Broad, "Audio/Broad");
    Register(AudioType::Armor, "Audio/Armor");
    Register(AudioType::Pick1, "Audio/Pick1");
    Register(AudioType::upgrade, "Audio/upgrade");
    Register(AudioType::WearUnload, "Audio/WearUnload");
    Register(AudioType::Bossdie, "Audio/Bossdie");
    Register(AudioType::Warning, "Audio/Warning");
    Register(AudioType::Skillbomb, "Audio/Skillbomb");
    Register(AudioType::FireGun, "Audio/firegun");
    // Preload walks AudioData, so it must follow the last Register; a sound added later would have
    // no clip.
    Preload();
}

void AudioManager::Register(AudioType type, std::string path, AudioBaseType kind) {
    AudioData.emplace_back(type, AudioProfile{std::move(path), kind});
}

// Every clip is loaded up front so that playing never waits on a file.
void AudioManager::Preload() {
    for (const auto& [type, profile] : AudioData) {
        std::shared_ptr<eng::AudioClip> clip = eng::Resources::Load<eng::AudioClip>(profile.soudPath);
        if (!clip) {
            Log::Error(std::string(kMissingClip) + profile.soudPath);
            // One missing file costs only its own sound: the rest still load, and a request for it
            // fails in ClipFor.
            continue;
        }
        // emplace does not replace, so a type registered twice keeps the first clip that loaded.
        AudioDic.emplace(type, std::move(clip));
    }
}

void AudioManager::Update(float dt) {
    // A fixed window, whatever was asked for when: at most maxNumPreSecond between two resets.
    currentTime += dt;
    // The window closes on the first frame at or past one second: with steps of 0.3 that is the
    // fourth, at 1.2. Requests just before and just after a reset count separately, so with a
    // limit of 2 four sounds can start close together.
    if (currentTime >= 1.0f) {
        currentNumPreSecond = 0;
        currentTime = 0;
    }
}

void AudioManager::PlayAudio(AudioType sound, float volume, bool isLoop, float pitch) {
    Log::Info([&] { return "~~~~~~~~~~~~~~~~sound:" + NameOf(sound); });
    if (!PlayerInfo::Instance().AudioOn()) return;
    eng::AudioSource& source = FreeSoundSource();
    const std::shared_ptr<eng::AudioClip>* clip = ClipFor(sound);
    if (!clip) return;
    source.SetClip(*clip);
    source.SetLoop(isLoop);
    source.SetVolume(volume);
    source.SetPitch(pitch);
    source.Play();
}

void AudioManager::PlayQueueAudio(AudioType sound, float volume, bool isLoop, float pitch) {
    if (currentNumPreSecond >= maxNumPreSecond) return;
    // Counted before PlayAudio decides, so a request that stays silent because sounds are off also
    // uses up a place.
    ++currentNumPreSecond;
    PlayAudio(sound, volume, isLoop, pitch);
}

// The list grows to the largest number of effects that have overlapped and is then reused. A
// source counts as free until it plays, so the caller must start it before asking for another. A
// looping effect holds its source until it is stopped.
eng::AudioSource& AudioManager::FreeSoundSource() {
    for (eng::AudioSource* source : SoundSourceList) {
        if (!source->isPlaying()) return *source;
    }
    return *SoundSourceList.emplace_back(gameObject().AddComponent<eng::AudioSource>());
}

// The result points into AudioDic. A std::map does not move its elements, so the pointer stays
// good as long as the entry is there.
const std::shared_ptr<eng::AudioClip>* AudioManager::ClipFor(AudioType type) const {
    const auto it = AudioDic.find(type);
    if (it != AudioDic.end()) return &it->second;
    eng::Log::Error(std::string(kMissingClip) + "audio/" + NameOf(type));
    return nullptr;
}

void AudioManager::PlayMusic(AudioType music, bool isLoop, float volume, float pitch) {
    if (!PlayerInfo::Instance().MusicOn()) return;
    if (!BGMusicSource) BGMusicSource = gameObject().AddComponent<eng::AudioSource>();
    BGMusicSource->Stop();
    const std::shared_ptr<eng::AudioClip>* clip = ClipFor(music);
    if (!clip) return;
    BGMusicSource->SetClip(*clip);
    BGMusicSource->SetLoop(isLoop);
    BGMusicSource->SetVolume(volume);
    BGMusicSource->SetPitch(pitch);
    BGMusicSource->Play();
    // Set only after a clip was found and started, so None tells MuteMusic that no music has
    // played yet.
    currentPlayingBGMusic = music;
}

void AudioManager::MuteMusic(bool isMute) {
    Log::Info([&] { return std::string("MuteMusic is :") + TrueFalse(isMute); });
    if (BGMusicSource) BGMusicSource->SetMute(isMute);
    if (isMute) return;
    if (currentPlayingBGMusic == AudioType::None) {
        // Covers a run that began with music off. PlayMusic asks the switch again, so it must
        // already be on when this is called.
        PlayMusic(AudioType::BgMusic, true, 1.5f, 1);
    } else if (BGMusicSource) {
        // Music that has played before is started again with these values, whatever volume, pitch
        // and loop PlayMusic was given.
        BGMusicSource->SetLoop(true);
        BGMusicSource->SetVolume(0.5f);
        BGMusicSource->SetPitch(1);
        BGMusicSource->Play();
    }
}

void AudioManager::MuteSound(bool isMute) {
    Log::Info([&] { return std::string("MuteSound is :") + TrueFalse(isMute); });
    // Reaches only the sources made so far; new requests are held back by the switch that
    // PlayAudio checks.
    for (eng::AudioSource* source : SoundSourceList)
        source->SetMute(isMute);
}
