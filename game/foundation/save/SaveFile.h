#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The profile's file: int32 digest length (20), the SHA-1 digest of the secret's bytes followed
// by the payload, int32 payload length, the payload; integers little-endian. The previous good
// file is kept beside it as a backup, and a file that fails its checks is set aside, never
// overwritten, so one bad write or a damaged copy cannot take the player's progress with it.
struct SaveFile {
    static constexpr std::int32_t kDigestLength = 20;
    static constexpr std::int32_t VERSION = 1;
    // A profile takes a few kilobytes; a file past this is damage, not a profile worth reading.
    static constexpr std::size_t kMaxFileBytes = 64 << 20;

    // The payload: int32 version, int32 entry count, then each entry's name and text.
    using Entries = std::vector<std::pair<std::string, std::string>>;
    static std::string EncodeEntries(const Entries& entries);
    // The entries in file order; the version is not looked at. Throws BinaryReader::Error when
    // a count or length does not fit the payload.
    static Entries DecodeEntries(std::string_view payload);

    static std::string Pack(std::string_view payload, std::string_view secret);
    // The payload when the lengths fit the file and the digest matches; else nothing, with the
    // reason in `problem`. Bytes after the payload are ignored.
    static std::optional<std::string> Unpack(std::string_view file, std::string_view secret,
                                             std::string& problem);

    // Writes the new file beside the current one and, once it is on disk, makes the current file
    // the backup and puts the new one in its place; false (logged) when it could not be written,
    // with the file and its backup as they were.
    static bool Save(const std::filesystem::path& path, std::string_view payload, std::string_view secret);

    enum class Source { None, Main, Backup };
    struct Loaded {
        Source source = Source::None;  // None with no error: there is no file yet
        std::string payload;
        std::string error;  // why nothing could be loaded
    };
    // The file's payload; when it fails its checks (a regular file within the size cap, lengths,
    // digest, entries that read back) it is set aside and the backup is tried (and set aside in turn
    // when it fails too). A damaged file that cannot be moved aside gives an error without trying
    // the backup, as a save would overwrite it otherwise. Called once at start, it first removes
    // the temporary files of saves that were cut short.
    static Loaded Load(const std::filesystem::path& path, std::string_view secret);

    static std::filesystem::path BackupPath(const std::filesystem::path& path);
};
