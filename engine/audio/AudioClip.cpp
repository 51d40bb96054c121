/*
 * Turns a sound file into a clip: finds it, reads it whole, parses its header for the format and
 * has the current backend prepare it. Decoded data is tagged with its maker's serial, so a
 * different backend gets null and must decode again.
 */
#include "engine/audio/AudioClip.h"

#include <fstream>
#include <sstream>

#include "engine/audio/AudioBackend.h"
#include "engine/resources/Resources.h"
#include "engine/system/Log.h"

namespace eng {

std::shared_ptr<void> AudioClip::DecodedBy(const AudioBackend& backend) const {
    return decodedBy_ == backend.serial() ? decoded_ : nullptr;
}

void AudioClip::SetDecoded(const AudioBackend& backend, std::shared_ptr<void> data) const {
    decodedBy_ = backend.serial();
    decoded_ = std::move(data);
}

std::shared_ptr<AudioClip> AudioClip::LoadResource(std::string_view path) {
    auto file = Resources::FindFile(path, {".wav", ".ogg"});
    if (!file) return nullptr;
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    std::string bytes = content.str();
    const bool isOgg = file->extension() == ".ogg";
    auto format = isOgg ? ReadOggFormat(bytes) : ReadWavFormat(bytes);
    // A file that could not be opened fails the first test. An empty one passes it but has no
    // format, because both readers ask for a full header.
    if (!in || !format) {
        Log::Error("audio clip \"" + std::string(path) + "\" is not a readable " +
                   (isOgg ? "Ogg Vorbis" : "WAV") + " file");
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>(file->stem().string(), std::move(bytes), *format);
    AudioBackend::Current().Prepare(*clip);
    return clip;
}

}  // namespace eng
