/*
 * Checks the audio manager against a recording backend: a sound that starts leaves a play event
 * with its clip, settings and voice, and the tests compare those events with the manager's own
 * sources. Each test starts with a fresh data folder and reloaded preferences, so switches set by
 * one test do not reach the next. The manager is created on first use, which lets a test set a
 * switch or capture the log before the clips are loaded. Reuse of sources, the limit on queued
 * sounds, muting, music changes and sounding buttons are covered.
 */
#include "game/foundation/audio/AudioManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/system/Prefs.h"
#include "engine/testing/TestApp.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/foundation/audio/AudioButton.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "tests/engine/system/SystemTestSupport.h"

namespace {

using Kind = eng::RecordingAudioBackend::EventKind;

// A manager over the build's generated clips, with the switches in a fresh data folder.
class AudioManagerTest : public eng::test::TempDataDirTest {
  protected:
    void SetUp() override {
        TempDataDirTest::SetUp();
        // Has to follow the base SetUp, which provides the temporary folder; the reload then drops
        // values still held from another one.
        eng::Prefs::Reload();
        // Installed before a test creates the manager, so that no play is missed.
        recorder_ = &eng::RecordingAudioBackend::Install();
    }
    void TearDown() override {
        TempDataDirTest::TearDown();
        // Reloads once more after the temporary folder is given up, so this test's switches do not
        // stay in memory.
        eng::Prefs::Reload();
    }

    AudioManager& Manager() {
        // The game object owns the component; manager_ only points to it.
        if (!manager_) manager_ = eng::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        return *manager_;
    }

    // Returns the play events in the order they happened. They add up from the start of the test,
    // so later checks have to expect totals or subtract an earlier count.
    std::vector<eng::RecordingAudioBackend::Event> Plays() const {
        std::vector<eng::RecordingAudioBackend::Event> plays;
        for (const auto& event : recorder_->events()) {
            if (event.kind == Kind::Play) plays.push_back(event);
        }
        return plays;
    }
    std::size_t SourceCount() const {
        // Uses the pointer directly instead of Manager(), so a test must have called Manager()
        // before.
        return manager_->gameObject().GetComponents<eng::AudioSource>().size();
    }

    // Built together with the fixture, so the app already exists when SetUp runs and is still
    // there during TearDown.
    eng::testing::TestApp app_{NS_BUILD_ASSETS};
    eng::RecordingAudioBackend* recorder_ = nullptr;
    AudioManager* manager_ = nullptr;
};

TEST_F(AudioManagerTest, LoadsEveryRegisteredClip) {
    // Must exist before the first Manager() call, because creating the manager is what loads the
    // clips.
    eng::testing::LogCapture log;
    Manager();
    EXPECT_EQ(Manager().AudioData.size(), 21u);
    EXPECT_EQ(Manager().AudioDic.size(), 21u);
    // The message for a missing clip contains this text, as the test of a sound without a clip
    // shows, so its absence means that none was missing.
    EXPECT_FALSE(log.Contains("path="));
}

TEST_F(AudioManagerTest, SoundsReachTheSourceWithTheCallersSettings) {
    // No time passes between the three calls, so no sound can finish and free its source for the
    // next.
    Manager().PlayAudio(AudioType::ButtonClick, 1, false, 1);
    Manager().PlayQueueAudio(AudioType::HitSound, 0.4f, false, 1);
    Manager().PlayAudio(AudioType::FireGun, 0.25f, true, 1.5f);
    const auto plays = Plays();
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[0].clip, "button1");
    EXPECT_FLOAT_EQ(plays[0].settings.volume, 1);
    EXPECT_EQ(plays[1].clip, "HitSound");
    EXPECT_FLOAT_EQ(plays[1].settings.volume, 0.4f);
    EXPECT_FALSE(plays[1].settings.loop);
    EXPECT_EQ(plays[2].clip, "firegun");
    EXPECT_FLOAT_EQ(plays[2].settings.volume, 0.25f);
    EXPECT_TRUE(plays[2].settings.loop);
    EXPECT_FLOAT_EQ(plays[2].settings.pitch, 1.5f);
    EXPECT_EQ(SourceCount(), 3u) << "three sounds at once need three sources";
}

TEST_F(AudioManagerTest, FinishedSourcesAreReused) {
    Manager().PlayAudio(AudioType::ButtonClick);
    // Three seconds outlast the click, which leaves its source idle for the second one.
    app_.StepSeconds(3);
    Manager().PlayAudio(AudioType::ButtonClick);
    EXPECT_EQ(Plays().size(), 2u);
    EXPECT_EQ(SourceCount(), 1u);
}

TEST_F(AudioManagerTest, SoundIdWithoutClipPlaysNothing) {
    eng::testing::LogCapture log;
    Manager().PlayAudio(AudioType::Coin);
    EXPECT_TRUE(Plays().empty());
    // The message says that there is no such sound file at the path, and then names the path
    // tried.
    EXPECT_TRUE(log.Contains("===================路径中没有此声音文件  path=audio/Coin"));
}

TEST_F(AudioManagerTest, SoundsSwitchedOffPlayNothing) {
    PlayerInfo::Instance().SetAudioOn(false);
    eng::testing::LogCapture log;
    Manager().PlayAudio(AudioType::ButtonClick);
    EXPECT_TRUE(Plays().empty());
    // A refused sound does not even create a source.
    EXPECT_EQ(SourceCount(), 0u);
    // The request is logged by name although nothing is played.
    EXPECT_TRUE(log.Contains("~~~~~~~~~~~~~~~~sound:ButtonClick"));
}

TEST_F(AudioManagerTest, MuteSoundSilencesOnlyExistingSources) {
    Manager().PlayAudio(AudioType::Gun);
    Manager().MuteSound(true);
    EXPECT_TRUE(Manager().SoundSourceList[0]->mute());
    // The first source is still busy, so this sound needs a second one, and that one starts
    // unmuted.
    Manager().PlayAudio(AudioType::Rocket);
    ASSERT_EQ(Manager().SoundSourceList.size(), 2u);
    EXPECT_FALSE(Manager().SoundSourceList[1]->mute());
}

TEST_F(AudioManagerTest, QueuedSoundsStartTwicePerSecond) {
    for (int i = 0; i < 3; ++i)
        Manager().PlayQueueAudio(AudioType::HitSound, 0.4f);
    // Two of the three requests made at the same moment are played.
    EXPECT_EQ(Plays().size(), 2u);
    // Slightly more than a second, so that the limit has surely been lifted again.
    app_.StepSeconds(1.1f);
    for (int i = 0; i < 3; ++i)
        Manager().PlayQueueAudio(AudioType::HitSound, 0.4f);
    // Six requests give four plays: two from the first burst and two from the second.
    EXPECT_EQ(Plays().size(), 4u);
}

TEST_F(AudioManagerTest, MusicReplacesTheMusicPlaying) {
    Manager().PlayMusic(AudioType::BgMusic, true, 0.5f, 1);
    Manager().PlayMusic(AudioType::BgMusic2, true, 1.5f, 1);
    const auto plays = Plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].clip, "bg1");
    EXPECT_FLOAT_EQ(plays[0].settings.volume, 0.5f);
    EXPECT_TRUE(plays[0].settings.loop);
    EXPECT_EQ(plays[1].clip, "bg2");
    EXPECT_FLOAT_EQ(plays[1].settings.volume, 1) << "sources hold volumes in [0, 1]";
    // The voice tells the two plays apart: the first must have stopped, not merely been joined by
    // the second.
    EXPECT_FALSE(recorder_->IsPlaying(plays[0].voice));
    EXPECT_TRUE(recorder_->IsPlaying(plays[1].voice));
    EXPECT_EQ(Manager().currentPlayingBGMusic, AudioType::BgMusic2);
}

TEST_F(AudioManagerTest, MusicSwitchedOffStartsWhenUnmuted) {
    PlayerInfo::Instance().SetMusicOn(false);
    Manager().PlayMusic(AudioType::BgMusic, true, 0.5f, 1);
    EXPECT_TRUE(Plays().empty());
    // With music off not even the source is created, so code that uses it must be ready for null.
    EXPECT_EQ(Manager().BGMusicSource, nullptr);

    PlayerInfo::Instance().SetMusicOn(true);
    // The call names no track; what starts comes from the manager's own state.
    Manager().MuteMusic(false);
    const auto plays = Plays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, "bg1");
    EXPECT_TRUE(plays[0].settings.loop);
    EXPECT_EQ(Manager().currentPlayingBGMusic, AudioType::BgMusic);
}

TEST_F(AudioManagerTest, UnmutingRestartsTheCurrentMusic) {
    Manager().PlayMusic(AudioType::BgMusic2, true, 1.5f, 1);
    Manager().MuteMusic(true);
    EXPECT_TRUE(Manager().BGMusicSource->mute());
    Manager().MuteMusic(false);
    const auto plays = Plays();
    // Unmuting does not just lift the mute on the source: it starts the track again, which shows
    // as a second play event.
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[1].clip, "bg2");
    // The restart uses its own volume of 0.5; the 1.5 asked for above would have been held at 1.
    EXPECT_FLOAT_EQ(plays[1].settings.volume, 0.5f);
    EXPECT_FALSE(plays[1].settings.mute);
}

// A button with a sound plays it on each click: the click sound unless the template names another.
TEST_F(AudioManagerTest, AnAudioButtonPlaysItsSoundOnEachClick) {
    Manager();
    eng::GameObject* canvas = eng::GameObject::Create("Canvas", nullptr, eng::TransformKind::Rect);
    canvas->AddComponent<eng::Canvas>();
    struct Case {
        const char* name;
        std::optional<AudioType> sound;
        const char* clip;
    };
    const Case cases[] = {{"Plain", std::nullopt, "button1"}, {"Upgrade", AudioType::upgrade, "upgrade"}};
    for (const Case& c : cases) {
        eng::GameObject* button =
            eng::GameObject::Create(c.name, &canvas->transform(), eng::TransformKind::Rect);
        button->AddComponent<eng::Image>();
        button->AddComponent<eng::Button>();
        auto* sound = button->AddComponent<AudioButton>();
        // Set before the button's first frame; the plain button keeps the default of the
        // component.
        if (c.sound) sound->audioType = *c.sound;
        app_.StepFrames(1);
        // Plays of the earlier case are still recorded, so the two clicks are counted from here.
        const std::size_t before = Plays().size();
        eng::testing::UiDriver finger;
        ASSERT_TRUE(finger.Tap(std::string("Canvas/") + c.name));
        // A frame between the taps keeps them two separate clicks.
        app_.StepFrames(1);
        ASSERT_TRUE(finger.Tap(std::string("Canvas/") + c.name));
        const auto plays = Plays();
        ASSERT_EQ(plays.size(), before + 2) << c.name;
        EXPECT_EQ(plays.back().clip, c.clip) << c.name;
        // The buttons are given no positions, so they lie on top of each other; hiding this one
        // leaves the next free to be tapped.
        button->SetActive(false);
    }
}

}  // namespace
