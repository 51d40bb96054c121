#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/ClipFormat.h"

namespace eng {

class AudioBackend;

// A sound loaded from "Audio/<name>.wav" or ".ogg" under the asset root:
// Resources::Load<AudioClip>("Audio/Broad"). The file's bytes are kept so that whichever audio
// backend plays the clip can decode it; the sound device decodes it as soon as it is loaded, so
// playing never waits on a file.
class AudioClip {
  public:
    AudioClip(std::string name, std::string bytes, ClipFormat format)
        : name_(std::move(name)), bytes_(std::move(bytes)), format_(format) {}

    // The file name without folder or extension ("Broad").
    const std::string& name() const { return name_; }
    float length() const { return format_.length; }
    const ClipFormat& format() const { return format_; }
    const std::string& bytes() const { return bytes_; }

    // Null when there is no such file or it is not a WAV or Ogg Vorbis file (that is logged).
    static std::shared_ptr<AudioClip> LoadResource(std::string_view path);

    // Decoded data kept by the backend that made it; another backend decodes again.
    std::shared_ptr<void> DecodedBy(const AudioBackend& backend) const;
    void SetDecoded(const AudioBackend& backend, std::shared_ptr<void> data) const;

  private:
    std::string name_;
    std::string bytes_;
    ClipFormat format_;
    mutable unsigned long long decodedBy_ = 0;  // serial of the backend
    mutable std::shared_ptr<void> decoded_;
};

}  // namespace eng
