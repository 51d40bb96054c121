/*
 * Launches an Xvfb process, waits on a pipe for the display number and keeps the pid so that the
 * destructor can stop the server. Start returns its failures as text, and display() is filled in
 * only when that text is empty.
 */
#include "engine/testing/Xvfb.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace eng::testing {

Xvfb::~Xvfb() {
    // A pid of -1 must not reach kill, which would signal every process the caller may signal;
    // waitpid then reaps the server so that no zombie stays.
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}

std::string Xvfb::Start() {
    // The server picks a free display itself and writes its number to our pipe: tests that start
    // servers at the same moment never race for one number.
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return "no pipe for Xvfb";
    constexpr int kChildFd = 3;
    std::vector<std::string> args = {
        "Xvfb", "-displayfd", std::to_string(kChildFd), "-screen", "0", "720x1280x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], kChildFd);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    const int spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With our write end closed, read can report end of file if the server exits early.
    close(pipeFds[1]);
    if (spawned != 0) {
        // A failed spawn may leave pid_ unspecified, and the destructor relies on -1.
        pid_ = -1;
        close(pipeFds[0]);
        return "Xvfb could not be started (is the xvfb package installed? scripts/install-deps.sh)";
    }

    std::string number;
    pollfd readable{pipeFds[0], POLLIN, 0};
    // The number may arrive in pieces, so reading goes on to the newline; each wait lasts up to 10
    // s.
    while (number.find('\n') == std::string::npos && poll(&readable, 1, 10000) > 0) {
        char buffer[16];
        const ssize_t got = read(pipeFds[0], buffer, sizeof buffer);
        if (got <= 0) break;
        number.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipeFds[0]);
    if (number.find('\n') == std::string::npos) return "Xvfb started but named no display within 10 s";
    // "99" and a newline become ":99".
    display_ = ":" + number.substr(0, number.find('\n'));
    return {};
}

}  // namespace eng::testing
