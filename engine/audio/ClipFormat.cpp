#include "engine/audio/ClipFormat.h"

#include <cstdint>

namespace eng {
namespace {

std::uint64_t ReadLittleEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

bool Fits(std::string_view bytes, std::size_t at, std::size_t count) {
    return at <= bytes.size() && count <= bytes.size() - at;
}

}  // namespace

std::optional<ClipFormat> ReadWavFormat(std::string_view bytes) {
    if (!Fits(bytes, 0, 12) || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return std::nullopt;
    int channels = 0, sampleRate = 0, blockAlign = 0;
    std::size_t at = 12;
    while (Fits(bytes, at, 8)) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint64_t size = ReadLittleEndian(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (id == "fmt " && Fits(bytes, body, 16)) {
            channels = static_cast<int>(ReadLittleEndian(bytes, body + 2, 2));
            sampleRate = static_cast<int>(ReadLittleEndian(bytes, body + 4, 4));
            blockAlign = static_cast<int>(ReadLittleEndian(bytes, body + 12, 2));
        } else if (id == "data") {
            if (channels <= 0 || sampleRate <= 0 || blockAlign <= 0) return std::nullopt;
            // A data chunk that claims more than the file holds was cut short: play what is there.
            const std::uint64_t available = bytes.size() - body;
            const std::uint64_t frames = (size < available ? size : available) / blockAlign;
            return ClipFormat{ClipEncoding::Wav, sampleRate, channels,
                              static_cast<float>(static_cast<double>(frames) / sampleRate)};
        }
        at = body + size + (size & 1);  // chunks are padded to an even size
        if (at < body) break;           // a size so large it wrapped around
    }
    return std::nullopt;
}

std::optional<ClipFormat> ReadOggFormat(std::string_view bytes) {
    // First page: 27 header bytes, the segment table, then the identification packet
    // (type 1, "vorbis", version, channels, sample rate).
    if (!Fits(bytes, 0, 27) || bytes.substr(0, 4) != "OggS") return std::nullopt;
    const std::size_t packet = 27 + static_cast<unsigned char>(bytes[26]);
    if (!Fits(bytes, packet, 16) || bytes[packet] != 1 || bytes.substr(packet + 1, 6) != "vorbis") {
        return std::nullopt;
    }
    const int channels = static_cast<unsigned char>(bytes[packet + 11]);
    const int sampleRate = static_cast<int>(ReadLittleEndian(bytes, packet + 12, 4));
    if (channels <= 0 || sampleRate <= 0) return std::nullopt;
    // The granule position of the last page is the number of samples per channel.
    const std::size_t last = bytes.rfind("OggS");
    if (!Fits(bytes, last, 14)) return std::nullopt;
    const std::uint64_t samples = ReadLittleEndian(bytes, last + 6, 8);
    return ClipFormat{ClipEncoding::Ogg, sampleRate, channels,
                      static_cast<float>(static_cast<double>(samples) / sampleRate)};
}

}  // namespace eng
