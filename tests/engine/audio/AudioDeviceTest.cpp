/*
 * Opens the audio system under chosen SDL drivers and checks which backend ends up current: the
 * recording one, which only notes what is played, or the mixer on a real device. The driver is
 * read from SDL_AUDIODRIVER, so a test sets that variable before it calls OpenAudio. A null
 * RecordingAudioBackend::Current() afterwards is how the tests tell that a device did open. Stderr
 * is captured at descriptor level as well as through the log, because the sound libraries write
 * there directly.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestApp.h"

namespace eng {
namespace {

class AudioDeviceTest : public ::testing::Test {
  protected:
    // The body runs before app is destroyed, so audio closes while the application still exists.
    // Unsetting the variable keeps one test's driver from leaking into the next.
    ~AudioDeviceTest() override {
        CloseAudio();
        unsetenv("SDL_AUDIODRIVER");
    }
    testing::TestApp app{NS_BUILD_ASSETS};
};

// What the process writes on stderr itself, past the log (the sound libraries print there).
class StderrCapture {
  public:
    StderrCapture() : file_(std::tmpfile()) {
        // Text buffered before the capture has to go to the real stderr first, or it would land in
        // the temporary file and count as captured.
        std::fflush(stderr);
        saved_ = ::dup(2);
        ::dup2(::fileno(file_), 2);
    }
    ~StderrCapture() {
        // The flush sends the last captured text to the file before descriptor 2 points back at
        // the saved one.
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
        std::fclose(file_);
    }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // May be called while the capture is still on; it flushes first, then reads the file from its
    // start.
    std::string Text() const {
        std::fflush(stderr);
        std::rewind(file_);
        std::string text;
        for (int c; (c = std::fgetc(file_)) != EOF;)
            text.push_back(static_cast<char>(c));
        return text;
    }

  private:
    std::FILE* file_;
    int saved_ = -1;
};

TEST_F(AudioDeviceTest, WithoutADeviceTheGamePlaysSilentlyAfterOneLogLine) {
    // An unknown driver, and ALSA on a machine without a sound card (where ALSA has much to say).
    for (const char* driver : {"no_such_driver", "alsa"}) {
        SCOPED_TRACE(driver);
        setenv("SDL_AUDIODRIVER", driver, 1);
        testing::LogCapture log;
        std::string printed;
        {
            StderrCapture stderrText;
            OpenAudio(false);
            printed = stderrText.Text();
        }
        if (!RecordingAudioBackend::Current()) {
            CloseAudio();
            std::printf("skipped for %s: this machine has a sound device\n", driver);
            continue;
        }
        EXPECT_EQ(printed, "");
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
        EXPECT_TRUE(log.Contains("no sound device"));

        auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->SetClip(Resources::Load<AudioClip>("Audio/Broad"));
        source->Play();
        // The play is recorded although nothing is heard, so game code behaves the same without a
        // device.
        EXPECT_EQ(RecordingAudioBackend::Current()->PlaysOf("Broad").size(), 1u);
        CloseAudio();
    }
}

TEST_F(AudioDeviceTest, HeadlessNeverOpensTheDevice) {
    testing::LogCapture log;
    OpenAudio(true);
    EXPECT_NE(RecordingAudioBackend::Current(), nullptr);
    EXPECT_TRUE(log.lines().empty());
}

// SDL's dummy driver is a real device that discards what it plays, so this runs the mixer path.
TEST_F(AudioDeviceTest, MixerPlaysAndStopsAClip) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    OpenAudio(false);
    ASSERT_EQ(RecordingAudioBackend::Current(), nullptr) << "the dummy device did not open";

    auto* music = GameObject::Create("Music")->AddComponent<AudioSource>();
    music->SetClip(Resources::Load<AudioClip>("Audio/bg1"));
    ASSERT_NE(music->clip(), nullptr);
    music->SetLoop(true);
    music->Play();
    EXPECT_TRUE(music->isPlaying());
    // A muted sound is still playing; Stop is what ends it.
    music->SetMute(true);
    EXPECT_TRUE(music->isPlaying());
    music->Stop();
    EXPECT_FALSE(music->isPlaying());

    // More sounds at once than the mixer starts with channels for.
    std::vector<AudioSource*> sources;
    // The clip is shared and the sources are not, so forty voices are needed at once and none may
    // be dropped or cut off to make room for another.
    for (int i = 0; i < 40; ++i) {
        sources.push_back(GameObject::Create("Shot")->AddComponent<AudioSource>());
        sources.back()->SetClip(music->clip());
        sources.back()->Play();
    }
    for (AudioSource* s : sources)
        EXPECT_TRUE(s->isPlaying());
}

}  // namespace
}  // namespace eng
