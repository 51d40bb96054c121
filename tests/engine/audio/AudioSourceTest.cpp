/*
 * Drives one AudioSource against the recording backend and checks both what the source reports and
 * the events and voice settings the backend received. The fixture gives the source a half-second
 * clip that needs no file, and time passes only when a test steps the app, so the end of a sound
 * can be checked without waiting. Calls on the source become Play and Stop events, each carrying a
 * voice, and a voice's settings can still be looked up afterwards.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestApp.h"

namespace eng {
namespace {

using Kind = RecordingAudioBackend::EventKind;

class AudioSourceTest : public ::testing::Test {
  protected:
    // Members are initialised in the order they are declared, so the app exists before the
    // recorder is installed, and beep exists before the body hands it to the source.
    AudioSourceTest() : recorder(RecordingAudioBackend::Install()) {
        source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->SetClip(beep);
    }

    // The voice named by the newest event, whichever kind it is. At least one event must have been
    // recorded, since back() on an empty list is undefined.
    const RecordingAudioBackend::Voice& LastVoice() const {
        const RecordingAudioBackend::Voice* voice = recorder.FindVoice(recorder.events().back().voice);
        EXPECT_NE(voice, nullptr);
        return *voice;
    }

    testing::TestApp app{NS_BUILD_ASSETS};
    RecordingAudioBackend& recorder;
    // Half a second long; the step times in the tests below are chosen around this length.
    std::shared_ptr<AudioClip> beep =
        std::make_shared<AudioClip>("Beep", "", ClipFormat{ClipEncoding::Wav, 22050, 1, 0.5f});
    AudioSource* source = nullptr;
};

// Out-of-range values are pulled to the nearest end: -0.5 is kept as 0 and 1.5 as 1. Each case
// plays again, so the newest recorded play shows the volume that reached the backend.
TEST_F(AudioSourceTest, VolumeIsClampedToUnitRangeAlsoForThePlayedSound) {
    const struct {
        float asked, kept;
    } cases[] = {{-0.5f, 0.0f}, {0.0f, 0.0f}, {0.4f, 0.4f}, {1.0f, 1.0f}, {1.5f, 1.0f}};
    for (const auto& c : cases) {
        source->SetVolume(c.asked);
        EXPECT_FLOAT_EQ(source->volume(), c.kept) << c.asked;
        source->Play();
        EXPECT_FLOAT_EQ(recorder.PlaysOf("Beep").back().settings.volume, c.kept) << c.asked;
    }
}

TEST_F(AudioSourceTest, PlayIsRecordedAndAOneShotEndsAfterItsLength) {
    source->SetVolume(0.4f);
    source->SetPitch(1.25f);
    source->Play();

    auto plays = recorder.PlaysOf("Beep");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_FLOAT_EQ(plays[0].settings.volume, 0.4f);
    EXPECT_FALSE(plays[0].settings.loop);
    EXPECT_FLOAT_EQ(plays[0].settings.pitch, 1.25f);
    EXPECT_TRUE(source->isPlaying());
    // At 0.4 s the 0.5 s clip is still sounding; the next step brings the total to 0.6 s, past its
    // end.
    app.StepSeconds(0.4f);
    EXPECT_TRUE(source->isPlaying());
    app.StepSeconds(0.2f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopingSoundPlaysUntilStopped) {
    source->SetLoop(true);
    source->Play();
    // Six times the clip's length, so a sound that did not loop would be long over.
    app.StepSeconds(3.0f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(recorder.PlaysOf("Beep").back().settings.loop);

    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(recorder.events().back().kind, Kind::Stop);
}

TEST_F(AudioSourceTest, PlayingAgainRestartsFromTheBeginning) {
    source->Play();
    app.StepSeconds(0.3f);
    source->Play();
    // Play, Stop, Play: the second call stops the first voice and starts a new one rather than
    // rewinding it.
    ASSERT_EQ(recorder.events().size(), 3u);
    EXPECT_EQ(recorder.events()[1].kind, Kind::Stop);
    EXPECT_NE(recorder.events()[0].voice, recorder.events()[2].voice);
    app.StepSeconds(0.3f);  // past the end of the first play, not of the second
    EXPECT_TRUE(source->isPlaying());
}

// Mute and volume are separate settings of the voice, so unmuting brings back 0.7 without the
// source setting it again.
TEST_F(AudioSourceTest, MuteSilencesThePlayingSoundAndKeepsItsVolume) {
    source->SetVolume(0.7f);
    source->Play();
    source->SetMute(true);
    EXPECT_TRUE(LastVoice().settings.mute);
    EXPECT_FLOAT_EQ(LastVoice().settings.volume, 0.7f);
    EXPECT_TRUE(source->isPlaying());

    source->SetMute(false);
    EXPECT_FALSE(LastVoice().settings.mute);
    EXPECT_FLOAT_EQ(LastVoice().settings.volume, 0.7f);

    // Mute set before Play has to reach the new voice too, not just one already sounding.
    source->SetMute(true);
    source->Play();
    EXPECT_TRUE(recorder.PlaysOf("Beep").back().settings.mute);
}

TEST_F(AudioSourceTest, DisablingDestroyingOrChangingTheClipStopsTheSound) {
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    source->SetEnabled(true);

    source->Play();
    source->SetClip(std::make_shared<AudioClip>("Other", "", beep->format()));
    EXPECT_FALSE(source->isPlaying());

    source->Play();
    // The voice is noted now because the source is gone once the frame ends, and after that only
    // the recorder can be asked.
    const auto voice = recorder.events().back().voice;
    Destroy(&source->gameObject());
    // Destroy takes effect at the end of the frame, so one frame must pass before the sound is
    // checked.
    app.StepFrames(1);
    EXPECT_FALSE(recorder.IsPlaying(voice));
}

TEST_F(AudioSourceTest, ReadsItsTemplateFields) {
    // The volume of 2.5 is out of range on purpose: fields go through the same clamp as SetVolume
    // and give 1.
    const nlohmann::json json = {{"clip", "Audio/Broad"}, {"loop", true}, {"volume", 2.5},
                                 {"pitch", 1.5},          {"mute", true}, {"playOnAwake", true}};
    source->ReadFields(Fields(json, nullptr, "Speaker"));
    ASSERT_NE(source->clip(), nullptr);
    EXPECT_EQ(source->clip()->name(), "Broad");
    EXPECT_TRUE(source->loop());
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    EXPECT_FLOAT_EQ(source->pitch(), 1.5f);
    EXPECT_TRUE(source->mute());
    EXPECT_TRUE(source->playOnAwake());

    // The component was already awake before its fields were read, so playOnAwake had no chance to
    // act. Switching the object off and on enables the source again, and that starts the clip.
    source->gameObject().SetActive(false);
    source->gameObject().SetActive(true);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, MissingClipInTemplateIsLoggedAndPlaysNothing) {
    testing::LogCapture log;
    // Takes away the fixture's beep, so that Play has nothing to fall back on when the load fails.
    source->SetClip(nullptr);
    source->ReadFields(Fields(nlohmann::json{{"clip", "Audio/NoSuchClip"}}, nullptr, "Speaker"));
    EXPECT_EQ(source->clip(), nullptr);
    EXPECT_TRUE(log.Contains("Audio/NoSuchClip"));
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(recorder.events().empty());
}

}  // namespace
}  // namespace eng
