/*
 * Writes a fixed 44-byte header followed by the samples as 16-bit integers, with Put laying out
 * each number byte by byte.
 */
#include "tools/sfxgen/Wav.h"

#include <cmath>
#include <cstdint>
#include <fstream>

namespace sfx {
namespace {

// WAV is little-endian whatever the host is.
void Put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool WriteWav(const std::string& path, const std::vector<float>& samples, int sampleRate) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36.
    Put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);  // format chunk size
    Put(out, 1, 2);   // PCM
    Put(out, 1, 2);   // mono
    Put(out, static_cast<std::uint32_t>(sampleRate), 4);
    Put(out, static_cast<std::uint32_t>(sampleRate * 2), 4);  // bytes per second
    Put(out, 2, 2);                                           // bytes per frame
    Put(out, 16, 2);                                          // bits per sample
    out.write("data", 4);
    Put(out, dataBytes, 4);
    for (float s : samples) {
        // Samples must already lie in [-1, 1], as Render's clamp ensures, or the value would not
        // fit 16 bits. 1 becomes 32767 and -1 becomes -32767.
        const auto value = static_cast<std::int16_t>(std::lround(s * 32767.0f));
        Put(out, static_cast<std::uint16_t>(value), 2);
    }
    return static_cast<bool>(out);
}

}  // namespace sfx
