#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The persistent data folder and the file operations the game needs on it. Relative paths are
// taken relative to DataDir(). Failures are logged as errors and reported by the return value.
class Files {
  public:
    // $XDG_DATA_HOME/nightswarm, else ~/.local/share/nightswarm, unless SetDataDir chose another.
    // Asking for it creates nothing: writes create the folders they need, and the game checks the
    // folder once at start with PrepareDataDir.
    static const std::filesystem::path& DataDir();
    // A relative folder is made absolute here, once, against the working folder of the moment, so
    // that paths built on DataDir() are never resolved against it a second time. An empty path goes
    // back to the default folder.
    static void SetDataDir(std::filesystem::path dir);
    // Creates the data folder and makes sure a file can be made in it; false, with the reason in
    // `problem`, when the game could save nothing there.
    static bool PrepareDataDir(std::string& problem);
    static std::filesystem::path Resolve(const std::filesystem::path& path);

    enum class ReadStatus { Read, Missing, NotAFile, TooLarge, Failed };
    struct FileRead {
        ReadStatus status = ReadStatus::Missing;
        std::string bytes;  // the whole file when Read
    };
    // The whole file when it holds at most maxBytes. A path that is no regular file (a folder, a
    // pipe) and a failed read are logged; a file over the cap is not, as its caller says what that
    // means.
    static FileRead ReadAtMost(const std::filesystem::path& path, std::uintmax_t maxBytes);
    // The whole file; nothing when it does not exist, is no regular file or cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& path);
    // Replaces the file in one step: the bytes go to a temporary file in the same folder, are
    // flushed to disk and then renamed over the target, so a crash or a full disk leaves either
    // the old file or the new one, never a part of either.
    static bool WriteAtomic(const std::filesystem::path& path, std::string_view bytes);
    // WriteAtomic that also keeps the file it replaces as `previous`. The previous copy is replaced
    // only once the new bytes are on disk, so a write that fails leaves both files as they were. A
    // crash between the two renames leaves no file at `path` and the replaced one at `previous`.
    static bool WriteAtomicKeepingPrevious(const std::filesystem::path& path, std::string_view bytes,
                                           const std::filesystem::path& previous);
    // Removes the temporary files that writes of this file left behind when the process died in the
    // middle of one; how many there were.
    static int RemoveStaleTemporaries(const std::filesystem::path& path);
    static bool Exists(const std::filesystem::path& path);
    // True when the file is gone afterwards, also when it was never there.
    static bool Remove(const std::filesystem::path& path);
    static bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    // Copies through WriteAtomic, so the target is never left half written either.
    static bool Copy(const std::filesystem::path& from, const std::filesystem::path& to);

    // Test-only: the next write fails after writing its temporary file, just before anything is
    // renamed, as a crash or power loss at that moment would.
    static void FailNextWriteBeforeRenameForTesting();
};

}  // namespace eng
