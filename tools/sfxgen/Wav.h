#pragma once

#include <string>
#include <vector>

namespace sfx {

// Writes mono 16-bit PCM WAV. Returns false when the file cannot be written.
bool WriteWav(const std::string& path, const std::vector<float>& samples, int sampleRate);

}  // namespace sfx
