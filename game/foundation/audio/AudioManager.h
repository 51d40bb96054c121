#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/foundation/audio/AudioType.h"
#include "game/foundation/util/SceneSingleton.h"

namespace eng {
class AudioClip;
class AudioSource;
}  // namespace eng

// One registered sound: where its clip is and what it is for.
struct AudioProfile {
    std::string soudPath;
    AudioBaseType type = AudioBaseType::Sound;
};

// The game's sounds: every clip loaded when the manager wakes, one source for the background
// music and as many reusable sources for effects as play at once. Lives in the first scene and
// stays for the whole run. Template field: "maxNumPreSecond" (queued sounds per second, default 2).
class AudioManager : public SceneSingleton<AudioManager> {
  public:
    void ReadFields(const eng::Fields& fields) override;
    void Awake() override;
    void Update(float dt) override;

    // A sound effect, unless sounds are switched off.
    void PlayAudio(AudioType sound, float volume = 1, bool isLoop = false, float pitch = 1);
    // PlayAudio for sounds that may be asked for many times at once (monster hits): at most
    // maxNumPreSecond of them start in each one-second window, the rest are dropped.
    void PlayQueueAudio(AudioType sound, float volume = 1, bool isLoop = false, float pitch = 1);
    // Replaces the background music, unless music is switched off (then what plays goes on).
    void PlayMusic(AudioType music, bool isLoop, float volume, float pitch = 1);
    // Silences or restores what already plays; the settings dialog calls them with its switches.
    void MuteMusic(bool isMute);
    void MuteSound(bool isMute);

    // The registry in registration order, and the clips that loaded for it.
    std::vector<std::pair<AudioType, AudioProfile>> AudioData;
    std::map<AudioType, std::shared_ptr<eng::AudioClip>> AudioDic;
    eng::AudioSource* BGMusicSource = nullptr;  // both kinds of source live on this object
    std::vector<eng::AudioSource*> SoundSourceList;
    AudioType currentPlayingBGMusic = AudioType::None;

    int maxNumPreSecond = 2;
    int currentNumPreSecond = 0;
    float currentTime = 0;

  private:
    void Register(AudioType type, std::string path, AudioBaseType kind = AudioBaseType::Sound);
    void Preload();
    eng::AudioSource& FreeSoundSource();
    // The clip of a sound id; null (logged) when it has none.
    const std::shared_ptr<eng::AudioClip>* ClipFor(AudioType type) const;
};
