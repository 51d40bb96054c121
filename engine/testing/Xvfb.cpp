#include "engine/testing/Xvfb.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

extern char** environ;

namespace eng::testing {

namespace fs = std::filesystem;

Xvfb::~Xvfb() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}

std::string Xvfb::Start() {
    for (int n = 71; n < 120; ++n) {
        if (fs::exists("/tmp/.X11-unix/X" + std::to_string(n)) ||
            fs::exists("/tmp/.X" + std::to_string(n) + "-lock"))
            continue;
        display_ = ":" + std::to_string(n);
        std::vector<std::string> args = {"Xvfb", display_, "-screen", "0", "720x1280x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawnp(&pid_, "Xvfb", &quiet, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&quiet);
        if (spawned != 0) {
            pid_ = -1;
            return "Xvfb could not be started (is the xvfb package installed? scripts/install-deps.sh)";
        }
        const fs::path socket = "/tmp/.X11-unix/X" + std::to_string(n);
        for (int wait = 0; wait < 100; ++wait) {
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = -1;
                break;  // it died: try the next display
            }
            // The socket may be another test's server on the same number; ours then exits.
            if (fs::exists(socket)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                if (waitpid(pid_, nullptr, WNOHANG) == 0) return {};
                pid_ = -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (pid_ > 0) return "Xvfb started but did not open its display within 5 s";
    }
    return "no free X display number for Xvfb";
}

}  // namespace eng::testing
