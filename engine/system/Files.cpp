/*
 * Reads, replaces, renames and removes files, taking relative paths from one process-wide data
 * folder. Resolve turns callers' paths into full ones, and the private helpers work on those. Both
 * atomic writes and Copy end in Replace, which fills a temporary file, flushes it and renames it
 * over the target. RemoveStaleTemporaries finds leftovers by the naming scheme that Replace uses.
 */
#include "engine/system/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

#include "engine/system/Log.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAppFolder = "nightswarm";

// mkstemp replaces these six characters; a temporary file is "." + the file's name + "." + them.
constexpr std::string_view kTemporarySuffix = "XXXXXX";

// While chosen is false, dir means nothing yet; DataDir fills it in on the first request.
struct DataDirState {
    fs::path dir;
    bool chosen = false;
};

DataDirState& State() {
    static DataDirState state;
    return state;
}

// One-shot: Replace clears it when it takes effect. A write that fails earlier leaves it set for
// the next one.
bool& FailBeforeRename() {
    static bool fail = false;
    return fail;
}

fs::path DefaultDataDir() {
    // The XDG rules say a relative XDG_DATA_HOME is to be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute()) {
        return fs::path(xdg) / kAppFolder;
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return fs::path(home) / ".local" / "share" / kAppFolder;
    }
    // Last resort without a usable home: a hidden folder in the working folder.
    return fs::current_path() / ("." + std::string(kAppFolder));
}

void LogFailure(std::string_view what, const fs::path& path, std::string_view reason) {
    Log::Error("Files: " + std::string(what) + " '" + path.string() + "' failed: " + std::string(reason));
}

// For "prefs.json" this gives ".prefs.json.", and mkstemp then makes a name such as
// ".prefs.json.a1B2c3".
std::string TemporaryPrefix(const fs::path& full) {
    return "." + full.filename().string() + ".";
}

// With the 12-character prefix ".prefs.json." only names of exactly 18 characters match, the last
// six being letters or digits. The length is compared first, so the offset into the name stays in
// range.
bool IsStaleTemporaryOf(const std::string& prefix, const std::string& name) {
    return name.size() == prefix.size() + kTemporarySuffix.size() && name.starts_with(prefix) &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0; });
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // write may accept fewer bytes than asked: if 4 of 10 are taken, the loop goes round again
        // with the other 6.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Makes the rename itself survive a power loss. Not reported when it fails: the new file is in
// place and readable either way.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Reads an open file of at most maxBytes.
Files::FileRead ReadOpenFile(int fd, const fs::path& full, std::uintmax_t maxBytes) {
    using Status = Files::ReadStatus;
    struct stat info {};
    // Asks about the open descriptor, not the path, so the checks concern the very file that is
    // read even if the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0) {
        LogFailure("reading", full, std::strerror(errno));
        return {Status::Failed, {}};
    }
    if (!S_ISREG(info.st_mode)) {
        LogFailure("reading", full, "it is not a regular file");
        return {Status::NotAFile, {}};
    }
    // Refuses a large file before reading any of it; a size of exactly maxBytes is still accepted.
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return {Status::TooLarge, {}};
    std::string bytes;
    // Only saves reallocations. The loop reads to the end of the file, whatever size was measured.
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            LogFailure("reading", full, std::strerror(errno));
            return {Status::Failed, {}};
        }
        if (n == 0) break;
        // The file may have grown since it was measured.
        if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) return {Status::TooLarge, {}};
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    return {Status::Read, std::move(bytes)};
}

// Writes the bytes to a new temporary file beside `full` and flushes them to disk; then, when
// `previous` is given, moves the file in place there; then renames the temporary file over it.
bool Replace(const fs::path& full, std::string_view bytes, const fs::path* previous) {
    const fs::path folder = full.parent_path();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        LogFailure("creating folder for", full, ec.message());
        return false;
    }

    // The same folder also means the same file system, which rename needs. mkstemp overwrites the
    // X characters in place, so temp holds the real name afterwards. The file it creates is
    // accessible to the owner only, and the target takes on those permissions.
    std::string temp = (folder / (TemporaryPrefix(full) + std::string(kTemporarySuffix))).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        LogFailure("creating temporary file for", full, std::strerror(errno));
        return false;
    }
    // Flushed before any rename; otherwise the new name could reach the disk ahead of the
    // contents, and a power loss would leave an empty or partial file.
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // Saved now because close may overwrite errno.
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    // The steps below stop at the first failure, and a non-empty reason is what marks the write as
    // failed. The old file is moved to previous only once the new bytes are flushed and closed;
    // when there is no old file yet, that step is skipped and the write goes on.
    std::string reason;
    if (!written || !closed) {
        reason = std::strerror(written ? errno : writeErrno);
    } else if (FailBeforeRename()) {
        FailBeforeRename() = false;
        reason = "interrupted for a test";
    } else if (previous && fs::is_regular_file(full, ec) && ::rename(full.c_str(), previous->c_str()) != 0) {
        reason = "keeping the replaced file as '" + previous->string() + "': " + std::strerror(errno);
    } else if (::rename(temp.c_str(), full.c_str()) != 0) {
        reason = std::strerror(errno);
    }
    if (!reason.empty()) {
        ::unlink(temp.c_str());
        LogFailure("writing", full, reason);
        return false;
    }
    SyncFolder(folder);
    return true;
}

}  // namespace

// The reference is to the shared state, so a later SetDataDir shows through it; copy the path to
// keep the old value.
const fs::path& Files::DataDir() {
    DataDirState& state = State();
    if (!state.chosen) {
        state.dir = DefaultDataDir();
        state.chosen = true;
    }
    return state.dir;
}

void Files::SetDataDir(fs::path dir) {
    DataDirState& state = State();
    // Must be read before dir is moved from below. For an empty path it becomes false, which makes
    // DataDir work out the default again.
    state.chosen = !dir.empty();
    std::error_code ec;
    fs::path absolute = state.chosen ? fs::absolute(dir, ec) : fs::path();
    // If the absolute path cannot be formed, the folder is used as given.
    state.dir = ec ? std::move(dir) : std::move(absolute);
}

bool Files::PrepareDataDir(std::string& problem) {
    const fs::path& dir = DataDir();
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir)) {
        problem = "the data folder '" + dir.string() + "' cannot be created: " +
                  (ec ? ec.message() : std::string("something else is in its place"));
        return false;
    }
    // Creating a real file finds obstacles that permission bits alone do not show, such as a
    // read-only file system.
    std::string probe = (dir / (".write-check." + std::string(kTemporarySuffix))).string();
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) {
        problem = "the data folder '" + dir.string() + "' cannot be written: " + std::strerror(errno);
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

fs::path Files::Resolve(const fs::path& path) {
    return path.is_absolute() ? path : DataDir() / path;
}

Files::FileRead Files::ReadAtMost(const fs::path& path, std::uintmax_t maxBytes) {
    const fs::path full = Resolve(path);
    // Not blocking, so a pipe in the file's place cannot stall the game; files ignore the flag.
    const int fd = ::open(full.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // ENOTDIR means that a parent in the path is not a folder, so the file cannot exist
        // either. Both cases are ordinary, for example on a first run, and are not logged.
        if (errno == ENOENT || errno == ENOTDIR) return {ReadStatus::Missing, {}};
        LogFailure("opening", full, std::strerror(errno));
        return {ReadStatus::Failed, {}};
    }
    // ReadOpenFile leaves the descriptor open on each of its returns; it is closed once, here.
    FileRead read = ReadOpenFile(fd, full, maxBytes);
    ::close(fd);
    return read;
}

std::optional<std::string> Files::Read(const fs::path& path) {
    // The largest value amounts to no cap. Callers that must tell a missing file from a failed
    // read need ReadAtMost.
    FileRead read = ReadAtMost(path, std::numeric_limits<std::uintmax_t>::max());
    if (read.status != ReadStatus::Read) return std::nullopt;
    return std::move(read.bytes);
}

bool Files::WriteAtomic(const fs::path& path, std::string_view bytes) {
    return Replace(Resolve(path), bytes, nullptr);
}

bool Files::WriteAtomicKeepingPrevious(const fs::path& path, std::string_view bytes,
                                       const fs::path& previous) {
    // A relative previous is taken from the data folder, not from the folder of path. Both must be
    // on one file system for the rename to work.
    const fs::path fullPrevious = Resolve(previous);
    return Replace(Resolve(path), bytes, &fullPrevious);
}

// The temporary file of a write in progress matches too, so call this only while nothing is
// writing the file.
int Files::RemoveStaleTemporaries(const fs::path& path) {
    const fs::path full = Resolve(path);
    const std::string prefix = TemporaryPrefix(full);
    // Collected first and removed after the walk, as it is unspecified whether an iterator notices
    // entries deleted under it.
    std::vector<fs::path> stale;
    std::error_code ec;
    for (fs::directory_iterator it(full.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        if (IsStaleTemporaryOf(prefix, it->path().filename().string())) stale.push_back(it->path());
    }
    int removed = 0;
    for (const fs::path& file : stale)
        removed += Remove(file) ? 1 : 0;
    if (removed > 0) {
        Log::Info("Files: removed " + std::to_string(removed) +
                  " temporary files that interrupted writes of '" + full.string() + "' left behind");
    }
    return removed;
}

// True for a folder as well; an error while looking counts as absent.
bool Files::Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(Resolve(path), ec);
}

bool Files::Remove(const fs::path& path) {
    const fs::path full = Resolve(path);
    std::error_code ec;
    // The return value is false for a file that was never there, so only ec tells a failure.
    fs::remove(full, ec);
    if (ec) {
        LogFailure("removing", full, ec.message());
        return false;
    }
    return true;
}

bool Files::Rename(const fs::path& from, const fs::path& to) {
    const fs::path fullFrom = Resolve(from);
    const fs::path fullTo = Resolve(to);
    std::error_code ec;
    // An existing file at the target is replaced.
    fs::rename(fullFrom, fullTo, ec);
    if (ec) {
        LogFailure("renaming to '" + fullTo.string() + "'", fullFrom, ec.message());
        return false;
    }
    return true;
}

bool Files::Copy(const fs::path& from, const fs::path& to) {
    // Holds the whole file in memory. Read does not log a missing source, hence the message below.
    const std::optional<std::string> bytes = Read(from);
    if (!bytes) {
        LogFailure("copying", Resolve(from), "cannot read the source");
        return false;
    }
    return WriteAtomic(to, *bytes);
}

void Files::FailNextWriteBeforeRenameForTesting() {
    FailBeforeRename() = true;
}

}  // namespace eng
