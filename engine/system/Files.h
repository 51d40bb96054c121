#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The persistent data folder and the file operations the game needs on it. Relative paths are
// taken relative to DataDir(). Failures are logged as errors and reported by the return value.
class Files {
  public:
    // $XDG_DATA_HOME/nightswarm, else ~/.local/share/nightswarm, unless SetDataDir chose another;
    // created when first asked for.
    static const std::filesystem::path& DataDir();
    // An empty path goes back to the default folder.
    static void SetDataDir(std::filesystem::path dir);
    static std::filesystem::path Resolve(const std::filesystem::path& path);

    // The whole file; nothing when it does not exist or cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& path);
    // Replaces the file in one step: the bytes go to a temporary file in the same folder, are
    // flushed to disk and then renamed over the target, so a crash or a full disk leaves either
    // the old file or the new one, never a part of either.
    static bool WriteAtomic(const std::filesystem::path& path, std::string_view bytes);
    static bool Exists(const std::filesystem::path& path);
    // True when the file is gone afterwards, also when it was never there.
    static bool Remove(const std::filesystem::path& path);
    static bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    // Copies through WriteAtomic, so the target is never left half written either.
    static bool Copy(const std::filesystem::path& from, const std::filesystem::path& to);

    // Test-only: the next WriteAtomic fails after writing its temporary file, just before the
    // rename, as a crash or power loss at that moment would.
    static void FailNextWriteBeforeRenameForTesting();
};

}  // namespace eng
