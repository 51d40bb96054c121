/*
 * Loads sounds by resource name and checks the three outcomes: a shared clip, null for a name that
 * finds nothing, and null with a log line for a file that can't be decoded.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/resources/Resources.h"
#include "engine/testing/TestApp.h"

namespace eng {
namespace {

TEST(AudioClip, LoadsAGeneratedClipFromTheBuildAssetsOnce) {
    testing::TestApp app{NS_BUILD_ASSETS};
    auto clip = Resources::Load<AudioClip>("Audio/Broad");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "Broad");
    EXPECT_GT(clip->length(), 0.1f);
    EXPECT_LT(clip->length(), 1.0f);
    // The same pointer again, so a second load shares the clip and does not decode the file anew.
    EXPECT_EQ(Resources::Load<AudioClip>("Audio/Broad"), clip);
}

TEST(AudioClip, MissingClipGivesNull) {
    testing::TestApp app{NS_BUILD_ASSETS};
    EXPECT_EQ(Resources::Load<AudioClip>("Audio/NoSuchClip"), nullptr);
    // A name that climbs out of the assets folder gives null just as an absent one does.
    EXPECT_EQ(Resources::Load<AudioClip>("../assets/Audio/Broad"), nullptr);
}

TEST(AudioClip, FileThatIsNotASoundGivesNullAndIsLogged) {
    const auto root = std::filesystem::temp_directory_path() / "ns_audio_clip_test";
    std::filesystem::create_directories(root / "Audio");
    std::ofstream(root / "Audio" / "Broken.wav") << "not a sound at all";
    // Starts with the real Ogg page marker, so a reader that looked only at the first four bytes
    // would accept it.
    std::ofstream(root / "Audio" / "Broken2.ogg") << "OggS but nothing else";
    testing::TestApp app{root};
    testing::LogCapture log;
    EXPECT_EQ(Resources::Load<AudioClip>("Audio/Broken"), nullptr);
    EXPECT_EQ(Resources::Load<AudioClip>("Audio/Broken2"), nullptr);
    EXPECT_TRUE(log.Contains("\"Audio/Broken\" is not a readable WAV file"));
    EXPECT_TRUE(log.Contains("\"Audio/Broken2\" is not a readable Ogg Vorbis file"));
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace eng
