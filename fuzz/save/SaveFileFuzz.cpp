// The save-file reader on arbitrary bytes: as a whole file (lengths and digest) and as a payload
// (entry count and strings). Whatever the bytes, reading ends in a payload or a reported problem,
// and a payload that reads back as entries is written again to the same entries.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/system/Log.h"
#include "game/foundation/save/BinaryStream.h"
#include "game/foundation/save/SaveFile.h"

namespace {
constexpr std::string_view kSalt = "FixtureSalt0123456789abcdefghijklmnopqrstuvw";

void CheckPayload(std::string_view payload) {
    SaveFile::Entries entries;
    try {
        entries = SaveFile::DecodeEntries(payload);
    } catch (const BinaryReader::Error&) {
        return;
    }
    if (SaveFile::DecodeEntries(SaveFile::EncodeEntries(entries)) != entries) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (eng::Log::SetSink([](eng::LogLevel, std::string_view) {}), true);
    (void)quiet;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    std::string problem;
    if (const auto payload = SaveFile::Unpack(bytes, kSalt, problem)) {
        CheckPayload(*payload);
    } else if (problem.empty()) {
        std::abort();  // a rejected file always says why
    }
    // Most inputs fail the digest; the payload reader gets them unguarded as well.
    CheckPayload(bytes);
    // And as a file whose digest matches, so the reader's path past the digest is reached too.
    const std::string signedFile = SaveFile::Pack(bytes, kSalt);
    const auto repacked = SaveFile::Unpack(signedFile, kSalt, problem);
    if (!repacked || *repacked != bytes) std::abort();
    return 0;
}
