/*
 * Renders small recipes to sample vectors and checks length, level, pitch and loop wrapping, then
 * writes a WAV file and reads its bytes back. Recipes go through ParseRecipe and Render, so these
 * tests also depend on the parser and its defaults, such as the rate of 22050. Peak measures
 * chosen sample ranges, which lets a test tell sounding stretches from silent ones.
 */
#include "tools/sfxgen/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tools/sfxgen/Recipe.h"
#include "tools/sfxgen/Wav.h"

namespace sfx {
namespace {

// Largest absolute sample in [from, to). The end must not exceed the vector's size, and an empty
// range gives 0.
float Peak(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    float peak = 0;
    for (std::size_t i = from; i < to; ++i)
        peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

TEST(Synth, RendersTheLengthAndScalesToThePeak) {
    auto samples = Render(ParseRecipe("tone dur=0.5 freq=440 vol=0.2"));
    // 0.5 s at the default rate of 22050 is 11025 samples, and the default peak of 0.9 replaces
    // the written volume of 0.2.
    EXPECT_EQ(samples.size(), 11025u);
    EXPECT_NEAR(Peak(samples, 0, samples.size()), 0.9f, 1e-4);

    // With peak=0 the written level stays. length=1 extends the clip to 22050 samples, so
    // everything from sample 11025 on must be silent.
    samples = Render(ParseRecipe("clip peak=0 length=1\ntone dur=0.5 freq=440 vol=0.25"));
    EXPECT_EQ(samples.size(), 22050u);
    EXPECT_NEAR(Peak(samples, 0, samples.size()), 0.25f, 0.01f);
    EXPECT_EQ(Peak(samples, 11025, samples.size()), 0.0f);
}

TEST(Synth, PitchIsTheAskedFrequency) {
    auto samples = Render(ParseRecipe("clip rate=44100\ntone dur=1 freq=440 attack=0 release=0"));
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        crossings += (samples[i - 1] < 0) != (samples[i] < 0);
    // A sine changes sign twice a period, so 440 Hz gives about 880 changes in one second. The
    // tolerance covers the two ends of the clip.
    EXPECT_NEAR(crossings, 880, 2);
}

TEST(Synth, ALoopingClipCarriesItsTailToTheStart) {
    const char* tail = "tone at=0.9 dur=0.3 freq=440 release=0";
    auto looped = Render(ParseRecipe(std::string("clip length=1 loop=1 peak=0\n") + tail));
    auto plain = Render(ParseRecipe(std::string("clip length=1 peak=0\n") + tail));
    ASSERT_EQ(looped.size(), 22050u);
    EXPECT_GT(Peak(looped, 0, 2205), 0.3f);  // the 0.2 s that run past the end
    EXPECT_EQ(Peak(plain, 0, 2205), 0.0f);
    // The wrapped tail ends at 0.2 s (sample 4410) and the tone starts at 0.9 s (sample 19845).
    // This range, 0.3 s to 0.8 s, lies in the gap between them.
    EXPECT_EQ(Peak(looped, 6615, 17640), 0.0f);
}

TEST(Wav, WritesMono16BitPcm) {
    const auto file = std::filesystem::temp_directory_path() / "sfxgen_test.wav";
    ASSERT_TRUE(WriteWav(file.string(), {0.0f, 1.0f, -1.0f}, 22050));
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);
    // A 44-byte header, then three samples of two bytes each.
    ASSERT_EQ(bytes.size(), 44u + 6u);
    auto u16 = [&](std::size_t at) {
        // The low byte comes first. The casts keep bytes of 0x80 and above from being
        // sign-extended where char is signed, which would spoil the upper bits.
        return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
    };
    auto u32 = [&](std::size_t at) { return u16(at) | u16(at + 2) << 16; };
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    // The RIFF size leaves out the first eight bytes: 50 - 8 = 42.
    EXPECT_EQ(u32(4), 42);
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(u16(20), 1);  // PCM
    EXPECT_EQ(u16(22), 1);  // mono
    EXPECT_EQ(u32(24), 22050);
    EXPECT_EQ(u16(34), 16);
    EXPECT_EQ(bytes.substr(36, 4), "data");
    EXPECT_EQ(u32(40), 6);
    EXPECT_EQ(u16(46), 32767);
    EXPECT_EQ(u16(48), 0x8001);  // -32767
    EXPECT_FALSE(WriteWav("/no/such/folder/x.wav", {0.0f}, 22050));
}

}  // namespace
}  // namespace sfx
