#pragma once

#include <optional>
#include <string_view>

namespace eng {

enum class ClipEncoding { Wav, Ogg };

// What the engine needs to know of a sound file without decoding it: how long it plays.
struct ClipFormat {
    ClipEncoding encoding = ClipEncoding::Wav;
    int sampleRate = 0;
    int channels = 0;
    float length = 0;  // seconds
};

// Reads the header of a RIFF/WAVE (PCM or float) file; nothing when it is not one.
std::optional<ClipFormat> ReadWavFormat(std::string_view bytes);
// Reads the identification header and the last page of an Ogg Vorbis file; nothing when it is not one.
std::optional<ClipFormat> ReadOggFormat(std::string_view bytes);

}  // namespace eng
