#pragma once

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

namespace e2e {

// Runs the built game with these arguments and environment (plus the settings every run gets);
// its exit status, or -1 when it could not be started or did not exit.
inline int RunGame(const std::vector<std::string>& args, std::vector<std::string> env) {
    // No desktop bus, no sound device, and no leak report from the X libraries' own allocations
    // (the headless runs of ctest check ours).
    env.insert(env.end(),
               {"SDL_AUDIODRIVER=dummy", "DBUS_SESSION_BUS_ADDRESS=disabled:", "ASAN_OPTIONS=detect_leaks=0",
                "HOME=" + std::filesystem::temp_directory_path().string()});
    std::vector<char*> argv, envp;
    std::string exe = NS_GAME_EXE;
    argv.push_back(exe.data());
    std::vector<std::string> owned = args;
    for (auto& a : owned)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace e2e
