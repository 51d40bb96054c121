#include "engine/system/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/system/Log.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAppFolder = "nightswarm";

struct DataDirState {
    fs::path dir;
    bool chosen = false;
    bool created = false;
};

DataDirState& State() {
    static DataDirState state;
    return state;
}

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
    return fs::current_path() / ("." + std::string(kAppFolder));
}

void LogFailure(std::string_view what, const fs::path& path, std::string_view reason) {
    Log::Error("Files: " + std::string(what) + " '" + path.string() + "' failed: " + std::string(reason));
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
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

}  // namespace

const fs::path& Files::DataDir() {
    DataDirState& state = State();
    if (!state.chosen) {
        state.dir = DefaultDataDir();
        state.chosen = true;
    }
    if (!state.created) {
        std::error_code ec;
        fs::create_directories(state.dir, ec);
        if (ec) {
            LogFailure("creating data folder", state.dir, ec.message());
        } else {
            state.created = true;
        }
    }
    return state.dir;
}

void Files::SetDataDir(fs::path dir) {
    DataDirState& state = State();
    state.chosen = !dir.empty();
    state.dir = std::move(dir);
    state.created = false;
}

fs::path Files::Resolve(const fs::path& path) {
    return path.is_absolute() ? path : DataDir() / path;
}

std::optional<std::string> Files::Read(const fs::path& path) {
    const fs::path full = Resolve(path);
    std::error_code ec;
    if (!fs::exists(full, ec)) return std::nullopt;
    std::ifstream in(full, std::ios::binary);
    if (!in.is_open()) {
        LogFailure("opening", full, std::strerror(errno));
        return std::nullopt;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        LogFailure("reading", full, "read error");
        return std::nullopt;
    }
    return bytes;
}

bool Files::WriteAtomic(const fs::path& path, std::string_view bytes) {
    const fs::path full = Resolve(path);
    const fs::path folder = full.parent_path();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        LogFailure("creating folder for", full, ec.message());
        return false;
    }

    std::string temp = (folder / ("." + full.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        LogFailure("creating temporary file for", full, std::strerror(errno));
        return false;
    }
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    const char* reason = nullptr;
    if (!written || !closed) {
        reason = std::strerror(written ? errno : writeErrno);
    } else if (FailBeforeRename()) {
        FailBeforeRename() = false;
        reason = "interrupted for a test";
    } else if (::rename(temp.c_str(), full.c_str()) != 0) {
        reason = std::strerror(errno);
    }
    if (reason) {
        ::unlink(temp.c_str());
        LogFailure("writing", full, reason);
        return false;
    }
    SyncFolder(folder);
    return true;
}

bool Files::Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(Resolve(path), ec);
}

bool Files::Remove(const fs::path& path) {
    const fs::path full = Resolve(path);
    std::error_code ec;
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
    fs::rename(fullFrom, fullTo, ec);
    if (ec) {
        LogFailure("renaming to '" + fullTo.string() + "'", fullFrom, ec.message());
        return false;
    }
    return true;
}

bool Files::Copy(const fs::path& from, const fs::path& to) {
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
