#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace e2e {

// Starts the built game with these arguments and environment (plus the settings every run gets),
// its standard output into `output` when one is given; its process id, or -1 when it could not
// be started.
inline pid_t StartGame(const std::vector<std::string>& args, std::vector<std::string> env,
                       const std::filesystem::path& output = {}) {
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
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!output.empty())
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    const bool started = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    return started ? pid : -1;
}

// Its exit status once it ends, or -1 when it was not started or did not exit.
inline int WaitGame(pid_t pid) {
    if (pid < 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline int RunGame(const std::vector<std::string>& args, std::vector<std::string> env) {
    return WaitGame(StartGame(args, std::move(env)));
}

}  // namespace e2e
