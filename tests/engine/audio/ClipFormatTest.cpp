/*
 * Builds small WAV and Ogg Vorbis files in memory, byte by byte, and checks the format and length
 * read from them. The helpers nest: LittleEndian writes the numbers, Chunk and OggPage wrap a body
 * in its header, and Wav and VorbisId fill in the format fields. Input that is cut short, out of
 * order or of another kind must give an empty optional, except for a WAV whose sample data merely
 * ends early.
 */
#include "engine/audio/ClipFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace eng {
namespace {

// Lowest byte first: 22050 is 0x5622, so four bytes come out as 22 56 00 00. Higher bytes that do
// not fit in the count are dropped.
std::string LittleEndian(std::uint64_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

// RIFF chunks start at even offsets, so an odd body gets a padding byte that its size field does
// not count. "abc" is stored with size 3 but takes 12 bytes with its header.
std::string Chunk(const std::string& id, const std::string& body) {
    std::string chunk = id + LittleEndian(body.size(), 4) + body;
    if (body.size() % 2) chunk += '\0';
    return chunk;
}

// A 16-bit PCM WAV whose data chunk claims `claimedFrames` and holds `frames`.
std::string Wav(int rate, int channels, std::uint64_t claimedFrames, std::uint64_t frames,
                const std::string& before = "") {
    // Bytes per frame: one 16-bit sample for each channel, so 4 for stereo.
    const int blockAlign = 2 * channels;
    std::string fmt = LittleEndian(1, 2) + LittleEndian(channels, 2) + LittleEndian(rate, 4) +
                      LittleEndian(rate * blockAlign, 4) + LittleEndian(blockAlign, 2) + LittleEndian(16, 2);
    // Put together by hand because Chunk would write the true size, and the claimed one must be
    // free to differ.
    std::string data =
        "data" + LittleEndian(claimedFrames * blockAlign, 4) + std::string(frames * blockAlign, '\0');
    std::string body = "WAVE" + before + Chunk("fmt ", fmt) + data;
    return "RIFF" + LittleEndian(body.size(), 4) + body;
}

// Makes a page with one packet in one segment. The packet's size goes into a single byte, and 255
// there would mean that the packet continues, so packets must stay shorter than that.
std::string OggPage(std::uint64_t granule, const std::string& packet) {
    return "OggS" + std::string(1, '\0') + std::string(1, '\2') + LittleEndian(granule, 8) +
           LittleEndian(7, 4) + LittleEndian(0, 4) + LittleEndian(0, 4) + std::string(1, '\1') +
           std::string(1, static_cast<char>(packet.size())) + packet;
}

std::string VorbisId(int channels, int rate) {
    return std::string(1, '\1') + "vorbis" + LittleEndian(0, 4) +
           std::string(1, static_cast<char>(channels)) + LittleEndian(rate, 4) + std::string(14, '\0');
}

TEST(ClipFormat, WavLengthComesFromItsDataChunk) {
    // The length is frames held over rate: 11025 / 22050 gives 0.5 s. The cut file claims 22050
    // frames but holds 2205, so it lasts 0.1 s and not 1 s.
    const struct {
        const char* what;
        std::string bytes;
        float length;
    } cases[] = {
        {"mono", Wav(22050, 1, 11025, 11025), 0.5f},
        {"stereo", Wav(44100, 2, 88200, 88200), 2.0f},
        {"odd-sized chunk before fmt", Wav(22050, 1, 22050, 22050, Chunk("LIST", "abc")), 1.0f},
        {"data cut short", Wav(22050, 1, 22050, 2205), 0.1f},
    };
    for (const auto& c : cases) {
        auto format = ReadWavFormat(c.bytes);
        ASSERT_TRUE(format.has_value()) << c.what;
        EXPECT_NEAR(format->length, c.length, 1e-4) << c.what;
    }
}

TEST(ClipFormat, RejectsWhatIsNotAWav) {
    const std::string good = Wav(22050, 1, 100, 100);
    // The cut at 30 bytes leaves 10 of the 16 format bytes. In the last case the chunk body starts
    // at offset 20, and adding 0xFFFFFFF0 in 32 bits would wrap round to 4, back inside the file.
    const std::string cases[] = {
        "",
        "RIFF1234WAVX",
        good.substr(0, 30),                    // cut inside the format chunk
        "RIFF" + LittleEndian(4, 4) + "WAVE",  // no chunks
        "RIFF" + LittleEndian(16, 4) + "WAVE" + "data" + LittleEndian(4, 4) + "abcd",   // data before fmt
        "RIFF" + LittleEndian(16, 4) + "WAVE" + "junk" + LittleEndian(0xFFFFFFF0u, 4),  // huge chunk size
    };
    for (const auto& bytes : cases)
        EXPECT_FALSE(ReadWavFormat(bytes).has_value()) << bytes.size();
}

TEST(ClipFormat, OggLengthIsTheLastGranuleOverTheRate) {
    // Only the last page's granule counts: 44100 / 22050 is 2 s, and the 1000 before it is passed
    // over.
    const std::string ogg = OggPage(0, VorbisId(2, 22050)) + OggPage(1000, "x") + OggPage(44100, "y");
    auto format = ReadOggFormat(ogg);
    ASSERT_TRUE(format.has_value());
    EXPECT_EQ(format->encoding, ClipEncoding::Ogg);
    EXPECT_EQ(format->channels, 2);
    EXPECT_FLOAT_EQ(format->length, 2.0f);

    EXPECT_FALSE(ReadOggFormat(OggPage(0, "\1opus_no")).has_value());
    // A rate of zero has to be refused, since the length is a division by it.
    EXPECT_FALSE(ReadOggFormat(OggPage(0, VorbisId(1, 0))).has_value());
    EXPECT_FALSE(ReadOggFormat(ogg.substr(0, 20)).has_value());
}

}  // namespace
}  // namespace eng
